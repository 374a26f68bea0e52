/*
 * Writes the points that a calculation window shows, or a computed series of points, into the
 * site's point file. Register reads them from the window's named boxes, RegisterSeries takes them
 * as coordinates, and both leave the writing to the point store with the same point code. The
 * returned records tell the caller what was written, and nameAfter uses the last of them to
 * propose the next name.
 */
#include "bas_L_PrepcalcTouroku.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/PointStore.h"
#include "site/sub_Str_Scan.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

#include <QLineEdit>
#include <QWidget>

namespace zv::replotting::bas_L_PrepcalcTouroku {

namespace {

std::string box(QWidget* w, const std::string& name)
{
    const QLineEdit* b = w->findChild<QLineEdit*>(QString::fromStdString(name));
    // A missing box reads as blank text, which registerBoxes takes as number 0 and skips.
    return b ? b->text().toStdString() : std::string();
}

// Point k of the window (boxes txtPNok, txtPNamek, txtPXk, txtPYk); false when the
// capacity stopped it. A number below 1 is no point to register.
bool registerBoxes(QWidget* w, int k, std::vector<site::TrvRecord>& written)
{
    const std::string s = std::to_string(k);
    const int32_t no = text::CLng(text::Val(box(w, "txtPNo" + s)));
    // Skipping returns true, because a blank first point must not keep the second from being
    // registered.
    if (no < 1) return true;
    return site::registerPoint(no, box(w, "txtPName" + s), text::Val(box(w, "txtPX" + s)),
                               text::Val(box(w, "txtPY" + s)), PointCode, written);
}

}  // namespace

std::vector<site::TrvRecord> Register(QWidget* window, int16_t plotTool)
{
    // Declared outside the try block, so points written before an error are still returned.
    std::vector<site::TrvRecord> written;
    if (!window) return written;
    try {
        switch (plotTool) {
        case 113: case 120: case 121: case 122:
            // The second point is tried only when the first did not hit the capacity.
            if (registerBoxes(window, 1, written)) registerBoxes(window, 2, written);
            break;
        case 123:
            // Through the fixed point only the second row (the point on side Pn-1-Pn) is shown.
            registerBoxes(window, 2, written);
            break;
        default:
            break;
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    return written;
}

std::vector<site::TrvRecord> RegisterSeries(int32_t first, std::string_view typedName,
                                            const std::vector<calc::PlanePoint>& points)
{
    if (first < 1) return {};
    std::string last;
    // No handler here, unlike Register: a RuntimeError goes on to the caller. The text left in
    // last is not used.
    return site::registerPointList(first, typedName, points, PointCode, last);
}

std::string nameAfter(const std::vector<site::TrvRecord>& written, const std::string& current)
{
    if (written.empty()) return current;
    // Preset to the last name, so that it stands if Str_Scan leaves next unchanged.
    std::string next = written.back().Name;
    site::sub_Str_Scan::Str_Scan(written.back().Name, 1, next);
    return next;
}

void NothingToRegister()
{
    ui::MsgBox("登録する点がありません。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
}

}  // namespace zv::replotting::bas_L_PrepcalcTouroku
