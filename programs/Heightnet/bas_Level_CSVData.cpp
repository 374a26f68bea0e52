#include "bas_Level_CSVData.h"

#include "calc/FittedNumber.h"
#include "calc/fun_Dbl_Format2.h"
#include "control/files/LevelDataFile.h"
#include "HeightnetState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/FittedItem.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"
#include "ui/DialogService.h"

#include <cmath>
#include <cstdlib>

namespace zv::heightnet::bas_Level_CSVData {

namespace {

constexpr int kTitleLines = 5;
constexpr size_t kColumns = 16;

// A field (columns from 1) of a row of the CSV file: an empty number field counts as 0;
// anything else must be a plain number as a whole, or the row is refused naming the file
// and the line.
double number(const text::LineItems& f, int column) { return f.plainNumberOr(static_cast<size_t>(column - 1), 0); }

// True for a row of nothing but empty cells (a blank line of the sheet).
bool allBlank(const text::LineItems& f)
{
    for (const auto& item : f.items())
        if (!text::trimmed(item).empty())
            return false;
    return true;
}

// The sheet writes every row with its 16 cells, the empty ones too (a comma at the end
// stands before an empty last cell): a row with fewer was cut short, and its missing cells
// would read as 0 (a point line as a route line, a second run as 0) without a word.
void requireColumns(const std::string& line, const text::LineItems& f)
{
    const size_t count = text::inputItemCount(line);
    if (count < kColumns)
        throw f.error("（項目が " + std::to_string(kColumns) + " 個のはずが " + std::to_string(count) + " 個です）");
}

// A text field; one holding control bytes is refused naming the file and the line.
// The levelling data splits its rows at their commas: a name holding one (a quoted cell
// of the sheet) or a quote is refused too, naming the file and the line.
std::string text(const text::LineItems& f, int column)
{
    const size_t at = static_cast<size_t>(column - 1);
    if (at < f.size())
        f.name(at);
    const std::string cell = f.raw(at);
    text::fittedItem(cell, std::string(f.fileName()) + " の " + std::to_string(f.lineNumber()) + " 行目",
                     column == 5 ? "測点名" : column == 1 ? "観測者" : std::to_string(column) + " 列目");
    return cell;
}

// A value in its column of the levelling data; one wider than the column would be cut to
// other digits and is refused, naming the file, the line, the point and the field.
std::string fmt(const text::LineItems& v, const std::string& pointName, std::string_view field, double value, int width,
                int decimals)
{
    return calc::fittedNumber(value, width, decimals,
                              std::string(v.fileName()) + " の " + std::to_string(v.lineNumber()) + " 行目、測点「" +
                                  text::trimmed(pointName) + "」",
                              field);
}

// A date as the section line prints it into the levelling data: one the data's reader
// would refuse (a month of 13, 30 February, a year beyond four places) is refused here
// already, naming the CSV file and the values line, so that it never reaches the data.
void requireDate(const text::LineItems& v, const std::string& printed, const std::string& what)
{
    const std::string date = text::trimmed(printed);
    bool held = false;
    try {
        held = control::levelDateHeld(text::plainNumberItem(date, v.fileName(), v.lineNumber(), 0));
    } catch (const text::RuntimeError&) {
        // Too wide for its field: the data would hold no date the calendar knows.
    }
    if (!held)
        throw v.error("（" + what + "「" + date + "」が読めません）");
}

}  // namespace

std::string routeNameOfCell(const std::string& cell)
{
    std::string name = text::trimmed(cell);
    if (name.size() >= 2 && name.back() == ')') {
        std::string inner = name.substr(0, name.size() - 1);
        if (!inner.empty() && inner.front() == '(')
            inner.erase(0, 1);
        inner = text::trimmed(inner);
        if (!inner.empty())
            return inner;
    }
    return name;
}

CsvRoutes readCsvRoutes(const std::string& path, int kind, int firstLineNo)
{
    auto in = text::RowReader::fromFile(path);
    if (in.empty())
        throw in.emptyFile();
    for (int i = 0; i < kTitleLines; ++i)
        in.wholeLine("見出し");
    CsvRoutes out;
    int lineNo = firstLineNo;
    int routeCount = 1;
    while (!in.atEnd()) {
        const std::string line = in.wholeLine();
        const text::LineItems f(line, in.fileName(), in.line());
        // A row of empty cells is a blank line of the sheet, however many cells it keeps,
        // unless it ends the file: then the file was cut inside a row.
        if (allBlank(f) && !(in.atEnd() && !line.empty()))
            continue;
        requireColumns(line, f);
        if (text::trimmed(text(f, 5)).empty())
            continue;
        const double mark = number(f, 16);
        if (std::fabs(mark) < 0.000001) {
            if (routeCount == 1)
                out.csvYear = number(f, 4);
            out.lines.push_back(control::levelRouteLine(lineNo++, routeNameOfCell(text(f, 5))));
            out.lines.push_back(control::levelColumnTitleLine(lineNo++));
            ++routeCount;
            continue;
        }
        const std::string pointName = text(f, 5);
        // A point's record continues on the next line, its values line: read as a row of
        // its own, and a file that ends before it is refused naming the line.
        // An empty values line is the end point's.
        const std::string values = in.wholeLine("観測値の行");
        const text::LineItems v(values, in.fileName(), in.line());
        if (!values.empty())
            requireColumns(values, v);
        const double monthDay = number(v, 4), distance = number(v, 6), dh1 = number(v, 8), dh2 = number(v, 9),
                     rod = number(v, 11);
        if (std::fabs(dh1) + (distance + monthDay) + std::fabs(dh2) + std::fabs(rod) < 0.000001) {
            out.lines.push_back(control::levelEndPointLine(lineNo++, pointName));
            continue;
        }
        control::LevelSectionText s;
        const std::string point = "測点 " + text::trimmed(pointName) + " の";
        s.obsDate = calc::fun_Dbl_Format2::Dbl_Format2(monthDay * 0.01 + out.csvYear, 9, 4);
        requireDate(v, s.obsDate, point + "観測日");
        s.pointName = pointName;
        s.distance = fmt(v, pointName, "距離", distance, 8, 3);
        s.dh1 = fmt(v, pointName, "比高（1）", dh1, 10, 4);
        s.dh2 = fmt(v, pointName, "比高（2）", -dh2, 10, 4);
        if (kind >= 2) {
            s.rodCorr = fmt(v, pointName, "標尺補正", rod, 6, 1);
            const double lat = number(v, 13);
            if (lat >= 0.0001)
                s.latitude = fmt(v, pointName, "緯度", lat, 7, 1);
        }
        if (kind >= 3) {
            s.oldDate = calc::fun_Dbl_Format2::Dbl_Format2(number(v, 14), 10, 4);
            requireDate(v, s.oldDate, point + "旧観測日");
            s.oldDh = fmt(v, pointName, "旧比高", number(v, 15), 10, 4);
        }
        s.observer = text(v, 1);
        out.lines.push_back(control::levelSectionLine(lineNo++, s));
    }
    return out;
}

void ImportCsv(int& lineNo, const std::string& path, int kind, HeightnetState& state, bool afterEndLine)
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    try {
        CsvRoutes routes = readCsvRoutes(path, kind, lineNo);
        if (afterEndLine)
            control::appendLevelDataAfterEndLine(g.GenbaFolder, routes.lines);
        else
            control::appendLevelData(g.GenbaFolder, routes.lines);
        state.CsvYear = routes.csvYear;
        lineNo += static_cast<int>(routes.lines.size());
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        return;
    }
    ui::MsgBox("ＣＳＶデータより観測データが作成されました。", ui::Icon::Information, ui::Buttons::OK, "観測データ作成");
}

}  // namespace zv::heightnet::bas_Level_CSVData
