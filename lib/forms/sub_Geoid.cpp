/*
 * Loads a geoid model into the caller's grid, turning a failed read into a message box and a false
 * return; the shared AbortFlag carries the same outcome.
 */
#include "forms/sub_Geoid.h"

#include <exception>

#include "site/Globals.h"
#include "ui/DialogService.h"

namespace zv::forms::sub_Geoid {

bool LoadModel(const std::string& path, GeoidGrid& grid)
{
    // Cleared first, so that a 1 left by an earlier failure cannot outlast a successful read.
    site::gs().AbortFlag = 0;
    try {
        geoid::ReadModel(path, grid);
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

}  // namespace zv::forms::sub_Geoid
