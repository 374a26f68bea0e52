#include "exchange/SimaSectionRecords.h"

#include "calc/FittedNumber.h"
#include "calc/fun_Dbl_Format2.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::exchange {

namespace {

int nameWidth(SimaSectionLayout layout) { return static_cast<int>(layout); }
std::string name(SimaSectionLayout layout, std::string_view text) { return text::fun_Str_Format::Str_Format(text, nameWidth(layout), 0); }

// A number in its field. A text wider than the field is cut to its leftmost columns:
// refused, naming the point and the field, when the cut reads as another number (digits
// lost, or asterisks); a cut that only drops trailing zeros keeps the number and is
// written, for the drawings' own range checks to judge.
std::string number(std::optional<double> value, int width, std::string_view point, const char* field)
{
    if (!value)
        return text::Space(width);
    const std::string fitted = calc::fun_Dbl_Format2::Dbl_Format2(*value, width, 3);
    if (fitted.find('*') == std::string::npos &&
        text::Val(fitted) == text::Val(calc::fun_Dbl_Format2::Dbl_Format2(*value, 64, 3)))
        return fitted;
    // The field cannot hold it: fittedNumber refuses it.
    const std::string name = text::trimmed(point);
    return calc::fittedNumber(*value, width, 3, name.empty() ? std::string("名前のない点") : "点「" + name + "」", field);
}

}  // namespace

std::string simaRiverProfileComment(std::string_view riverName)
{
    return "Z00,/ 河川縦断 " + std::string(riverName) + " /,";
}

std::string simaH00Line(std::string_view lineName) { return "H00,," + std::string(lineName) + ","; }
std::string simaI00Line(std::string_view lineName) { return "I00,," + std::string(lineName) + ","; }

std::string simaH01Line(SimaSectionLayout layout, std::string_view pointName, double added, std::optional<double> height,
                        std::optional<double> second, int kind)
{
    return "H01," + name(layout, pointName) + "," + number(added, 12, pointName, "追加距離") + "," +
           number(height, 10, pointName, "標高") + "," + number(second, 10, pointName, "計画高") + "," +
           std::to_string(kind) + ",";
}

std::string simaI01Line(SimaSectionLayout layout, std::string_view station, double added, double ground, double pile)
{
    return "I01," + name(layout, station) + "," + number(added, 12, station, "追加距離") + "," +
           number(ground, 10, station, "地盤高") + "," + number(pile, 10, station, "杭高") + ",";
}

std::string simaI02Line(SimaSectionLayout layout, std::string_view pointName, double offset, double height)
{
    return "I02," + name(layout, pointName) + "," + number(offset, 12, pointName, "離れ") + "," +
           number(height, 10, pointName, "標高") + ",";
}

std::vector<std::string> simaPileLines(SimaSectionLayout layout, std::string_view pointName, double offset,
                                       double ground, std::string_view pileName, double pileHead,
                                       std::string_view returnName)
{
    return {simaI02Line(layout, pointName, offset, ground), simaI02Line(layout, pileName, offset, pileHead),
            simaI02Line(layout, returnName, offset, ground)};
}

const char* simaRoutePileName(double offset) { return std::fabs(offset) < 0.0001 ? SimaCentrePile : SimaDirectionPile; }

void skipToSimaSections(text::RowReader& in)
{
    if (in.empty())
        throw in.emptyFile();
    // The data closes with I99, also when it holds no station.
    std::string tag;
    while (tag != "I01" && tag != "I99") {
        if (in.atEnd())
            throw in.endsInside("横断データ");
        tag = text::trimmed(in.row().raw(0));
    }
    if (tag == "I01")
        in.unread();
}

SimaSectionStation readSimaSectionStation(text::RowReader& in, std::size_t headItems, int maxPoints)
{
    // After the I99 that closes the data no station follows: more stations asked than the
    // data holds.
    if (in.atEnd() || text::trimmed(in.peek()).rfind("I01", 0) != 0)
        throw in.endsInside("横断データ");
    SimaSectionStation st{in.row(headItems, "横断データ"), {}, false};
    while (!in.atEnd()) {
        const text::LineItems items = in.row();
        const std::string tag = text::trimmed(items.raw(0));
        if (tag == "I01") {
            in.unread();
            return st;
        }
        if (tag == "I99") {
            st.last = true;
            return st;
        }
        if (tag != "I02")
            continue;
        if (maxPoints > 0 && static_cast<int>(st.points.size()) >= maxPoints)
            throw text::limitReachedAt(items.fileName(), items.lineNumber(),
                                       "1 測点の横断の点は " + std::to_string(maxPoints) + " 点まで");
        items.require(4);
        st.points.push_back({items.text(1), items.plainNumber(2), items.plainNumber(3)});
    }
    throw in.endsInside("横断データ");
}

}  // namespace zv::exchange
