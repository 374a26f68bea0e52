#include "contour/ContourResultFiles.h"

#include "calc/FittedNumber.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::contour {

namespace {


std::string rightAligned(const std::string& s, size_t width)
{
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// The label of a line's level in its 6 columns; a level they cannot hold is refused
// naming the line.
std::string levelLabel(double level, int32_t lineNo)
{
    return rightAligned(calc::fittedNumber(level, 6, 1, "等高線（" + std::to_string(lineNo) + " 本目）", "標高"), 6);
}

// The next row of `in` with its items counted as `Input #` counts them, refused unless it
// holds `count`.
void requireItems(const text::LineItems& row, const std::string& line, std::size_t count)
{
    if (const std::size_t n = text::inputItemCount(line); n < count)
        throw row.error("（項目が " + std::to_string(count) + " 個のはずが " + std::to_string(n) + " 個です）");
}

// The link records from the reader's position to the end, one a line: D00 (four items),
// B01 (three) and D99 (one); a line of another tag is passed over. A record cut short,
// a D00 before the D99 of the line before and a file that ends inside a line's block are
// refused naming the file and line.
std::vector<ContourSima::Line> readLinks(text::RowReader& in, int16_t dialect, size_t pointCount)
{
    std::vector<ContourSima::Line> lines;
    bool open = false;
    while (!in.atEnd()) {
        const std::string line = in.peek();
        const text::LineItems row = in.row();
        const std::string tag = text::trimmed(row.raw(0));
        if (tag == "Z00") {
            // The section's title: a head cut after its tag has lost what followed it.
            if (row.size() < 2)
                throw row.error("（Z00 の表題がありません）");
        } else if (tag == "D00") {
            requireItems(row, line, 5);
            // A line's block closes with D99 before the next opens.
            if (open)
                throw row.error("（D99 のない結線の後に D00 があります）");
            ContourSima::Line l;
            // The level is its label's leading number, as the label is written.
            if (dialect == kDialectLabelFirst) {
                l.level = row.number(1);
                l.number = static_cast<int32_t>(row.longInteger(2));
            } else {
                l.number = static_cast<int32_t>(row.longInteger(1));
                l.level = row.number(2);
            }
            lines.push_back(std::move(l));
            open = true;
        } else if (tag == "B01") {
            requireItems(row, line, 4);
            const long p = row.longInteger(1);
            if (!open)
                throw row.error("（B01 の前に D00 がありません）");
            if (p < 1 || static_cast<size_t>(p) > pointCount)
                throw text::limitReachedAt(in.fileName(), in.line(),
                                           "結線の点番号は 1 から " + std::to_string(pointCount) + " まで");
            lines.back().points.push_back(static_cast<int32_t>(p));
        } else if (tag == "D99") {
            open = false;
        } else if (!tag.empty()) {
            // The section holds nothing but its title and the lines' records: a record of
            // another tag is the stub of one cut short ("D9", "D0"), and the lines after it
            // are lost.
            throw row.error("（結線データの行ではありません）");
        }
    }
    // A file that ends inside a line's block has lost the rest of its points.
    if (open)
        throw in.endsInside("結線データ");
    return lines;
}

}  // namespace

std::string contourSimaName(int fileNo) { return "Contour_" + std::to_string(fileNo) + ".sim"; }
std::string contourLinkName(int fileNo) { return "GR_Contour_" + std::to_string(fileNo) + ".txt"; }
std::string indexIntervalName(int fileNo) { return "Keikyoku_" + std::to_string(fileNo) + ".dat"; }

int contourFileNo(int16_t method) { return method == kNetMethod ? 2 : 1; }

std::string contourPointRecord(int32_t number, const LevelPoint& point)
{
    const std::string no = std::to_string(number);
    // Cut to their columns, a coordinate or level would be read back as another number.
    const std::string subject = "等高線の点（" + no + " 番）";
    return "A01," + no + "," + no + "," + calc::fittedNumber(point.X, 10, 2, subject, "Ｘ座標") + "," +
           calc::fittedNumber(point.Y, 10, 2, subject, "Ｙ座標") + "," + calc::fittedNumber(point.level, 7, 2, subject, "標高") +
           ",";
}

std::vector<std::string> contourLineBlock(const ContourLine& line, int32_t lineNo, int16_t dialect)
{
    std::vector<std::string> out;
    out.reserve(line.points.size() + 2);
    const std::string no = std::to_string(lineNo);
    if (dialect == kDialectLabelFirst)
        out.push_back("D00," + levelLabel(line.level, lineNo) + "," + no + ",2,");
    else
        out.push_back("D00," + no + "," + levelLabel(line.level, lineNo) + ",2,");
    for (const int32_t p : line.points) {
        const std::string ref = rightAligned(std::to_string(p), 6);
        out.push_back("B01," + ref + "," + ref + ",");
    }
    out.push_back("D99,");
    return out;
}

std::vector<std::string> contourLinkSection(const std::vector<ContourLine>& lines, int16_t dialect)
{
    std::vector<std::string> out{"Z00,** 等高線結線データ **,"};
    int32_t lineNo = 1;
    for (const auto& line : lines) {
        const auto block = contourLineBlock(line, lineNo++, dialect);
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

std::vector<std::string> contourSimaLines(const std::string& workName, const ContourResult& result, int16_t dialect)
{
    std::vector<std::string> out{"G00,01," + workName + ",", "Z00,** 等高線データ **,", "A00,"};
    out.reserve(result.points.size() + 8);
    int32_t number = 1;
    for (const auto& p : result.points)
        out.push_back(contourPointRecord(number++, p));
    out.push_back("A99,");
    const auto links = contourLinkSection(result.lines, dialect);
    out.insert(out.end(), links.begin(), links.end());
    return out;
}

void writeContourRun(const std::filesystem::path& siteFolder, const ContourRun& run)
{
    text::atomicWriteLines(text::sitePath(siteFolder, kContourRunFile),
                           {text::writeItems({static_cast<int>(run.method), static_cast<int>(run.dialect)})});
}

void writeContourResult(const std::filesystem::path& siteFolder, int16_t method, int16_t dialect,
                        const std::string& workName, double interval, const ContourResult& result)
{
    const int n = contourFileNo(method);
    // The files of one result replace those before together: a full disk at any of them
    // leaves every one of the result before, never new points beside old links or an
    // interval of another run. The run file, which the view and the export trust to name
    // a complete result, goes with them.
    std::vector<text::FileBytes> files{
        {text::sitePath(siteFolder, contourSimaName(n)), text::linesBytes(contourSimaLines(workName, result, dialect))},
        {text::sitePath(siteFolder, contourLinkName(n)), text::linesBytes(contourLinkSection(result.lines, dialect))}};
    if (method == kNetMethod) {
        std::vector<std::string> ordered;
        ordered.reserve(result.points.size());
        for (const auto& p : result.points)
            ordered.push_back(text::writeItems({p.X, p.Y, p.level}));
        files.push_back({text::sitePath(siteFolder, kOrderedPointFile), text::linesBytes(ordered)});
    }
    files.push_back({text::sitePath(siteFolder, indexIntervalName(n)), text::linesBytes({text::writeNumber(5 * interval)})});
    files.push_back({text::sitePath(siteFolder, kContourRunFile),
                     text::linesBytes({text::writeItems({static_cast<int>(method), static_cast<int>(dialect)})})});
    text::atomicWriteAll(files);
}

double readIndexInterval(const std::filesystem::path& siteFolder, int fileNo)
{
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, indexIntervalName(fileNo)));
    return in.row(1, "主曲線間隔").plainNumber(0);
}

ContourSima readContourSima(const std::filesystem::path& siteFolder, int fileNo, int16_t dialect)
{
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, contourSimaName(fileNo)));
    ContourSima sima;
    const text::LineItems head = in.row(3, "見出し");   // G00, 01, the work name
    (void)head.name(2);
    sima.workName = head.raw(2);
    // The point records follow the line "A00," and end at "A99,"; each A01 holds its
    // number, name and the three coordinates on its own line.
    while (text::trimmed(in.row(1, "座標データ").raw(0)) != "A00") {
    }
    for (;;) {
        const std::string line = in.peek();
        const text::LineItems row = in.row(1, "座標データ");
        const std::string tag = text::trimmed(row.raw(0));
        if (tag == "A99")
            break;
        if (tag != "A01")
            continue;
        requireItems(row, line, 6);
        LevelPoint p;
        p.X = row.plainNumber(3);
        p.Y = row.plainNumber(4);
        p.level = row.plainNumber(5);
        sima.points.push_back(p);
    }
    // The link section follows, opened by its Z00 title even when it holds no line.
    if (in.atEnd())
        throw in.endsInside("結線データ");
    sima.lines = readLinks(in, dialect, sima.points.size());
    return sima;
}

std::vector<ContourSima::Line> readContourLinks(const std::filesystem::path& siteFolder, int fileNo, int16_t dialect,
                                                size_t pointCount)
{
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, contourLinkName(fileNo)));
    return readLinks(in, dialect, pointCount);
}

}  // namespace zv::contour
