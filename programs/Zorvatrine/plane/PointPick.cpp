/*
 * Reads a picked point afresh from the current site's file and returns it ready for a calculator,
 * or shows a box and returns nothing.
 */
#include "PointPick.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

namespace zv::zorvatrine::plane {

std::optional<HeldPoint> readPickedPoint(int32_t number)
{
    zv::site::TrvRecord record;
    try {
        auto file = zv::site::TrvFile::openCurrent(false);
        record = file.read(number);
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
        // Cleared after the box, so a failed read leaves no abort flag set for later work.
        zv::site::gs().AbortFlag = 0;
        return std::nullopt;
    }
    if (record.empty()) {
        zv::ui::MsgBox("登録されていません。", zv::ui::Icon::Critical, zv::ui::Buttons::OK, "エラー");
        return std::nullopt;
    }
    return holdPoint(record);
}

}  // namespace zv::zorvatrine::plane
