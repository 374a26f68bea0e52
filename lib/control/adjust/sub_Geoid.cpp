/*
 * Puts the geoid model reader and the path file reader behind one error path: a failure of either
 * shows the same message box and leaves AbortFlag at 1, which callers test before they ask for
 * heights.
 */
#include "control/adjust/sub_Geoid.h"

#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

#include <exception>

namespace zv::control::sub_Geoid {

bool LoadModel(const std::string& path, GeoidGrid& grid)
{
    // Cleared before the read, so that a 1 left by an earlier failure does not outlast a
    // successful load.
    site::gs().AbortFlag = 0;
    try {
        control::geoid::ReadModel(path, grid);
        return true;
    } catch (const std::exception&) {
        // Whatever went wrong, the user's remedy is the same: set the model again.
        ShowModelError();
        return false;
    }
}

void ShowModelError()
{
    ui::MsgBox("1. ジオイド・モデルが設定されていない。\n"
               "2. ジオイド・モデルの参照場所が違う。\n"
               "3. ジオイド・モデルの内容が違う。\n"
               "4. その他。\n"
               "\n"
               "Zorvatrineメイン画面の\n"
               "「メニューバー」「設定」「ジオイド・モデルの設定」で再設定してください。",
               ui::Icon::Critical, ui::Buttons::OK, "ジオイド・モデルの設定 エラー");
    site::gs().AbortFlag = 1;
}

void ReadGeoidPath()
{
    auto& g = site::gs();
    // Starts from the present settings because all four items are copied back below even when the
    // read fails.
    site::GeoidSetting geoid{g.GeoidFile1, g.GeoidFile2, g.GeoidFile3, g.GeoidVersion};
    bool read = false;
    try {
        read = site::readGeoidPathFileInto(geoid);
    } catch (const text::RuntimeError&) {
        read = false;
    }
    g.GeoidFile1 = geoid.GeoidFile1;
    g.GeoidFile2 = geoid.GeoidFile2;
    g.GeoidFile3 = geoid.GeoidFile3;
    g.GeoidVersion = geoid.GeoidVersion;
    if (!read)
        ShowModelError();
}

}  // namespace zv::control::sub_Geoid
