#include "site/PointStore.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_Str_Scan.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

namespace zv::site {

namespace {

TrvRecord pointRecord(int32_t number, std::string name, double X, double Y, int16_t code)
{
    TrvRecord r;
    r.No = number;
    r.Name = std::move(name);
    r.X = X;
    r.Y = Y;
    r.H = 0;
    r.Code = code;
    return r;
}

}  // namespace

std::string storedPointName(std::string_view typed, int32_t number)
{
    std::string name = text::cutToWidth(text::trimmed(std::string(typed)), TrvNameBytes);
    if (text::trimmed(name).empty())
        name = std::to_string(number);
    return name;
}

bool pointNumberFits(int64_t number)
{
    auto& g = gs();
    if (number <= g.Trvmax - 1)
        return true;
    ui::MsgBox("登録点数をオーバーしました。 Max = " + std::to_string(g.Trvmax - 1), ui::Icon::Critical,
               ui::Buttons::OK, "座標ファイル");
    g.AbortFlag = 1;
    return false;
}

int32_t storePoint(const TrvRecord& record)
{
    auto& g = gs();
    if (record.No == 0)
        return g.TrvLastNo;
    TrvFile file = TrvFile::openCurrent();
    g.TrvLastNo = registerPoints(file, record.No, {record});
    return g.TrvLastNo;
}

bool registerPoint(int32_t number, std::string_view typedName, double X, double Y, int16_t code,
                   std::vector<TrvRecord>& written)
{
    auto record = pointRecord(number, storedPointName(typedName, number), X, Y, code);
    if (!pointNumberFits(number))
        return false;
    gs().TrvRecord = record;
    storePoint(record);
    written.push_back(record);
    return true;
}

std::vector<TrvRecord> registerPointList(int32_t first, std::string_view typedName,
                                         const std::vector<calc::PlanePoint>& points, int16_t code,
                                         std::string& lastName)
{
    std::vector<TrvRecord> written;
    try {
        // The name as registration stores it: no blanks around it.
        std::string name = storedPointName(typedName, first);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int64_t number = static_cast<int64_t>(first) + static_cast<int64_t>(i);
            if (!pointNumberFits(number))
                break;
            auto record = pointRecord(static_cast<int32_t>(number), name, points[i].X, points[i].Y, code);
            gs().TrvRecord = record;
            storePoint(record);
            written.push_back(record);
            lastName = name;
            if (i + 1 < points.size())
                sub_Str_Scan::Str_Scan(std::string(name), 1, name);
        }
    } catch (...) {
        bas_GenbaKanri::ShowError();
        gs().AbortFlag = 1;
    }
    return written;
}

}  // namespace zv::site
