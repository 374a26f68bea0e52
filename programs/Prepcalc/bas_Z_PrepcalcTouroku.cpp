#include "bas_Z_PrepcalcTouroku.h"

#include <string>

#include "CalcFields.h"
#include "PrepcalcState.h"
#include "forms/sub_Str_Scan.h"
#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

namespace zv::prepcalc {

namespace {

int32_t numberOf(const CalcFields& w, std::string_view name) { return text::CLng(text::Val(w.text(name))); }

bool aboveCapacity(int64_t number)
{
    const auto& g = site::gs();
    if (number <= g.Trvmax - 1)
        return false;
    ui::MsgBox("登録点数をオーバーしました。 Max = " + std::to_string(g.Trvmax - 1), ui::Icon::Critical,
               ui::Buttons::OK, "座標ファイル");
    site::gs().AbortFlag = 1;
    return true;
}

site::TrvRecord pointRecord(int32_t number, std::string name, double X, double Y, int16_t code)
{
    site::TrvRecord r;
    r.No = number;
    r.Name = std::move(name);
    r.X = X;
    r.Y = Y;
    r.H = 0;
    r.Code = code;
    return r;
}

// One point of the window by its field names; false when the capacity stopped it.
bool registerFields(const CalcFields& w, const char* no, const char* name, const char* X, const char* Y,
                    std::vector<site::TrvRecord>& written)
{
    const int32_t number = numberOf(w, no);
    auto record = pointRecord(number, bas_Z_PrepcalcTouroku::StoredName(w.text(name), number),
                              text::Val(w.text(X)), text::Val(w.text(Y)), bas_Z_PrepcalcTouroku::SingleCode);
    if (aboveCapacity(number))
        return false;
    site::gs().TrvRecord = record;
    bas_Z_PrepcalcTouroku::PutPoint(record);
    written.push_back(record);
    return true;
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

std::string StoredName(std::string_view typed, int32_t number)
{
    std::string name = text::cutToWidth(text::trimmed(std::string(typed)), site::TrvNameBytes);
    if (text::trimmed(name).empty())
        name = std::to_string(number);
    return name;
}

int32_t PutPoint(const site::TrvRecord& record)
{
    auto& g = site::gs();
    if (record.No == 0)
        return g.TrvLastNo;
    site::TrvFile file = site::TrvFile::openCurrent();
    g.TrvLastNo = site::registerPoints(file, record.No, {record});
    return g.TrvLastNo;
}

std::vector<site::TrvRecord> Register(CalcFields& window, PrepcalcState& state)
{
    std::vector<site::TrvRecord> written;
    try {
        if (RegistersOne(state.CalcKind)) {
            registerFields(window, "txtPNo", "txtPName", "txtPX", "txtPY", written);
        } else if (RegistersTwo(state.CalcKind)) {
            if (numberOf(window, "txtPNo1") > 0 &&
                !registerFields(window, "txtPNo1", "txtPName1", "txtPX1", "txtPY1", written))
                return written;
            if (numberOf(window, "txtPNo2") > 0)
                registerFields(window, "txtPNo2", "txtPName2", "txtPX2", "txtPY2", written);
        }
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        site::gs().AbortFlag = 1;
    }
    return written;
}

}  // namespace bas_Z_PrepcalcTouroku

namespace bas_Z_PrepcalcTouroku_Pitch {

bool RegistersList(int kind) { return kind == 11 || (kind >= 17 && kind <= 21); }

std::vector<site::TrvRecord> RegisterList(CalcFields& window, PrepcalcState& state,
                                          const std::vector<calc::PlanePoint>& points)
{
    std::vector<site::TrvRecord> written;
    if (!RegistersList(state.CalcKind))
        return written;
    try {
        const int32_t first = numberOf(window, "txtPNo");
        std::string name = text::cutToWidth(window.text("txtPName"), site::TrvNameBytes);
        if (text::trimmed(name).empty())
            name = std::to_string(first);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int64_t number = static_cast<int64_t>(first) + static_cast<int64_t>(i);
            if (aboveCapacity(number))
                break;
            auto record = pointRecord(static_cast<int32_t>(number), name, points[i].X, points[i].Y,
                                      bas_Z_PrepcalcTouroku::SeriesCode);
            site::gs().TrvRecord = record;
            bas_Z_PrepcalcTouroku::PutPoint(record);
            written.push_back(record);
            state.NextPointName = name;
            if (i + 1 < points.size())
                forms::sub_Str_Scan::Str_Scan(std::string(name), 1, name);
        }
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        site::gs().AbortFlag = 1;
    }
    return written;
}

}  // namespace bas_Z_PrepcalcTouroku_Pitch
}  // namespace zv::prepcalc
