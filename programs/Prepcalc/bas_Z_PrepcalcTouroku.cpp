/*
 * Reads point numbers, names and coordinates out of the calculation window's text boxes and passes
 * them to site::registerPoint or site::registerPointList, as state.CalcKind decides. The
 * one-point, two-point and list kinds do not overlap, and kinds 2, 22 and 23 belong to none of
 * them, so they write nothing. A fault while the boxes are read is shown and sets AbortFlag, which
 * the caller must look at, since the returned records alone do not tell a stop from a success.
 */
#include "bas_Z_PrepcalcTouroku.h"

#include "CalcFields.h"
#include "PrepcalcState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/PointStore.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

#include <string>

namespace zv::prepcalc {

namespace {

// CLng can raise on a number too large for 32 bits, so callers run this inside a try.
int32_t numberOf(const CalcFields& w, std::string_view name) { return text::CLng(text::Val(w.text(name))); }

// One point of the window by its field names; false when the capacity stopped it.
bool registerFields(const CalcFields& w, const char* no, const char* name, const char* X, const char* Y,
                    std::vector<site::TrvRecord>& written)
{
    // The coordinates come from the text of the boxes, so a point is registered with the digits
    // shown there.
    return site::registerPoint(numberOf(w, no), w.text(name), text::Val(w.text(X)), text::Val(w.text(Y)),
                               bas_Z_PrepcalcTouroku::SingleCode, written);
}

}  // namespace

namespace bas_Z_PrepcalcTouroku {

bool RegistersOne(int kind)
{
    switch (kind) {
    case 1: case 3: case 4: case 5: case 6: case 7: case 12: case 13: case 14: return true;
    default: return false;
    }
}

bool RegistersTwo(int kind)
{
    switch (kind) {
    case 8: case 9: case 10: case 15: case 16: return true;
    default: return false;
    }
}

std::vector<site::TrvRecord> Register(CalcFields& window, PrepcalcState& state)
{
    std::vector<site::TrvRecord> written;
    try {
        if (RegistersOne(state.CalcKind)) {
            registerFields(window, "txtPNo", "txtPName", "txtPX", "txtPY", written);
        } else if (RegistersTwo(state.CalcKind)) {
            // A number of 0 or below skips that point alone: with 0 and 15 in the two boxes only
            // point 15 is written. When the capacity stops the first point, the second is not
            // tried.
            if (numberOf(window, "txtPNo1") > 0 &&
                !registerFields(window, "txtPNo1", "txtPName1", "txtPX1", "txtPY1", written))
                return written;
            if (numberOf(window, "txtPNo2") > 0)
                registerFields(window, "txtPNo2", "txtPName2", "txtPX2", "txtPY2", written);
        }
    } catch (...) {
        // A point written before the fault stays in the returned list.
        site::bas_GenbaKanri::ShowError();
        site::gs().AbortFlag = 1;
    }
    return written;
}

void NothingToRegister()
{
    ui::MsgBox("登録する点がありません。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
}

}  // namespace bas_Z_PrepcalcTouroku

namespace bas_Z_PrepcalcTouroku_Pitch {

bool RegistersList(int kind) { return kind == 11 || (kind >= 17 && kind <= 21); }

std::vector<site::TrvRecord> RegisterList(CalcFields& window, PrepcalcState& state,
                                          const std::vector<calc::PlanePoint>& points)
{
    std::vector<site::TrvRecord> written;
    // Both early returns come before registerPointList, so NextPointName keeps its value when
    // nothing is registered.
    if (!RegistersList(state.CalcKind))
        return written;
    int32_t first = 0;
    try {
        first = numberOf(window, "txtPNo");
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        site::gs().AbortFlag = 1;
        return written;
    }
    written = site::registerPointList(first, window.text("txtPName"), points, bas_Z_PrepcalcTouroku::SeriesCode,
                                      state.NextPointName);
    return written;
}

}  // namespace bas_Z_PrepcalcTouroku_Pitch
}  // namespace zv::prepcalc
