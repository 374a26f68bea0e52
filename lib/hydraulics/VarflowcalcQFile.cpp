/*
 * Formats the discharge table, writes it and reads it back. The writer turns rows into bytes,
 * hands them over in one write per call and keeps the row count from which later rows and the end
 * line take their numbers. The reader loads the whole file on construction, then splits one line
 * into items per call. Both sides rely on the same item order (number, station, added distance,
 * discharge, roughness), so a change to the row format must be made in both.
 */
#include "hydraulics/VarflowcalcQFile.h"

#include "calc/FittedNumber.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::hydraulics::VarflowcalcQFile {

namespace {
std::string number5(int n)
{
    // The size is unsigned, so it is compared before subtracting: 5 - 6 would wrap to a huge count
    // of blanks. 42 gets three blanks before it, and 123456 is kept whole.
    std::string s = std::to_string(n);
    return std::string(s.size() < 5 ? 5 - s.size() : 0, ' ') + s;
}
}  // namespace

std::vector<std::string> headerLines(const std::string& workName)
{
    return {std::string(11, ' ') + "※※  不等流 流量データ作成  ※※       [ Varflowcalc_Q.dat ]",
            "作業名 ： " + workName, "    0, 測点         追加距離      流 量   粗度係数"};
}

std::string rowLine(int number, const std::string& station, double TD, double Q, double n)
{
    // Read back by their commas: a number its field would cut is refused naming the station.
    // (The roughness keeps its 3 decimals: 0.0125 is stored as 0.013.)
    const std::string who = "測点「" + text::trimmed(station) + "」";
    // A station "No1,5" would read back as "No1" with 5 as its added distance.
    if (station.find(',') != std::string::npos)
        throw text::RuntimeError(text::err::InvalidCall, who + "の名前にカンマがあり、書けません。");
    return number5(number) + ", " + text::fun_Str_Format::Str_Format(station, 10, 0) + "," +
           calc::numberInField(TD, 10, 3, who, "追加距離") + "," + calc::numberInField(Q, 10, 3, who, "流量") + "," +
           calc::numberInField(n, 10, 3, who, "粗度係数") + ",";
}

// After three rows the number is 4. The empty item behind the number is what Reader::next sees as
// a missing station.
std::string endLine(int rows) { return number5(rows == 0 ? 0 : rows + 1) + ",,,,,,,** DATA END **,"; }

Writer::Writer(const std::filesystem::path& siteFolder, std::string workName)
    : folder_(siteFolder), workName_(std::move(workName))
{
}

std::string Writer::rowBytes(const std::vector<Row>& rows, int before) const
{
    std::vector<std::string> lines;
    // The header lines go into the same bytes as the first rows, so one append writes both or
    // neither.
    if (before == 0 && !rows.empty())
        lines = headerLines(workName_);
    int number = before;
    for (const Row& r : rows)
        lines.push_back(rowLine(++number, r.station, r.TD, r.Q, r.n));
    return text::linesBytes(lines);
}

void Writer::row(const std::string& station, double TD, double Q, double n) { addRows({{station, TD, Q, n}}); }

void Writer::addRows(const std::vector<Row>& rows)
{
    if (rows.empty())
        return;
    text::atomicAppend(text::sitePath(folder_, kFileName), rowBytes(rows, rows_));
    // Counted only once the append has returned: if it throws, the next attempt uses the same row
    // numbers again.
    rows_ += static_cast<int>(rows.size());
}

void Writer::replace(const std::vector<Row>& rows)
{
    // Numbering restarts at 1 whatever `rows_` holds, because the old content is replaced.
    std::string bytes = rowBytes(rows, 0);
    bytes += text::linesBytes({endLine(static_cast<int>(rows.size()))});
    text::atomicWrite(text::sitePath(folder_, kFileName), bytes);
    rows_ = static_cast<int>(rows.size());
    ended_ = true;
}

void Writer::end()
{
    if (ended_)
        return;
    text::atomicAppend(text::sitePath(folder_, kFileName), text::linesBytes({endLine(rows_)}));
    ended_ = true;
}

Reader::Reader(const std::filesystem::path& siteFolder)
{
    const auto found = text::findFile(siteFolder, kFileName);
    if (!found)
        throw text::RuntimeError(text::err::FileNotFound, std::string("ファイルが見つかりません。 (") + kFileName + ")");
    lines_ = text::readTextLines(*found);
    next_ = 3;
}

Row Reader::next()
{
    if (next_ >= lines_.size())
        // Named at the last line, where the file ends before its end line.
        throw text::badLine(kFileName, lines_.empty() ? 1 : lines_.size(),
                            "（流量データの途中でファイルが終わっています）");
    // `next_` counts from 0 while messages name lines from 1, hence the + 1.
    const text::LineItems items(lines_[next_], kFileName, next_ + 1);
    // Moved on before the checks, so from here the line being read is `lines_[next_ - 1]`.
    ++next_;
    Row r;
    r.station = items.size() > 1 ? items.name(1) : std::string();
    // Only the end line has no station: a row cut after its number is no end of the data.
    if (r.station.empty()) {
        if (lines_[next_ - 1].find("** DATA END **") == std::string::npos)
            throw items.error(items.size() < 5 ? "（項目が 5 個のはずが " + std::to_string(items.size()) + " 個です）"
                                               : std::string("（測点名が空です）"));
        return r;
    }
    items.require(5);
    // The entry window writes plain numbers: one with letters after it is refused.
    r.TD = items.plainNumber(2);
    r.Q = items.plainNumber(3);
    r.n = items.plainNumber(4);
    return r;
}

int Reader::countRows()
{
    // Counts from the current position and then returns to it, so the same rows can be read
    // afterwards. Each row is parsed in full, so a malformed one already raises here.
    const std::size_t start = next_;
    int n = 0;
    while (!next().station.empty())
        ++n;
    next_ = start;
    return n;
}

}  // namespace zv::hydraulics::VarflowcalcQFile
