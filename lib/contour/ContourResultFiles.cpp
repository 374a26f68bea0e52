#include "contour/ContourResultFiles.h"

#include "calc/fun_Dbl_Format2.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::contour {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;

std::string rightAligned(const std::string& s, size_t width)
{
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

std::string levelLabel(double level) { return rightAligned(Dbl_Format2(level, 6, 1), 6); }

// The link records from the reader's position to the end: D00 (four items), B01 (three)
// and D99 (one); any other item is passed over.
std::vector<ContourSima::Line> readLinks(text::ItemReader& in, int16_t dialect, size_t pointCount)
{
    std::vector<ContourSima::Line> lines;
    bool open = false;
    while (!in.eof()) {
        const std::string tag = text::trimmed(in.item());
        if (tag == "D00") {
            ContourSima::Line line;
            if (dialect == kDialectLabelFirst) {
                line.level = in.number();
                line.number = text::CLng(in.number());
            } else {
                line.number = text::CLng(in.number());
                line.level = in.number();
            }
            in.item();
            in.item();
            lines.push_back(std::move(line));
            open = true;
        } else if (tag == "B01") {
            const int32_t p = text::CLng(in.number());
            in.item();
            in.item();
            if (!open || p < 1 || static_cast<size_t>(p) > pointCount)
                throw RuntimeError::of(err::Subscript);
            lines.back().points.push_back(p);
        } else if (tag == "D99") {
            in.item();
            open = false;
        }
    }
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
    return "A01," + no + "," + no + "," + Dbl_Format2(point.X, 10, 2) + "," + Dbl_Format2(point.Y, 10, 2) + "," +
           Dbl_Format2(point.level, 7, 2) + ",";
}

std::vector<std::string> contourLineBlock(const ContourLine& line, int32_t lineNo, int16_t dialect)
{
    std::vector<std::string> out;
    out.reserve(line.points.size() + 2);
    const std::string no = std::to_string(lineNo);
    if (dialect == kDialectLabelFirst)
        out.push_back("D00," + levelLabel(line.level) + "," + no + ",2,");
    else
        out.push_back("D00," + no + "," + levelLabel(line.level) + ",2,");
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
    text::atomicWriteLines(text::sitePath(siteFolder, contourSimaName(n)), contourSimaLines(workName, result, dialect));
    text::atomicWriteLines(text::sitePath(siteFolder, contourLinkName(n)), contourLinkSection(result.lines, dialect));
    if (method == kNetMethod) {
        std::vector<std::string> ordered;
        ordered.reserve(result.points.size());
        for (const auto& p : result.points)
            ordered.push_back(text::writeItems({p.X, p.Y, p.level}));
        text::atomicWriteLines(text::sitePath(siteFolder, kOrderedPointFile), ordered);
    }
    text::atomicWriteLines(text::sitePath(siteFolder, indexIntervalName(n)), {text::writeNumber(5 * interval)});
    // Last: the view and the export trust it to name a complete result.
    writeContourRun(siteFolder, {method, dialect});
}

double readIndexInterval(const std::filesystem::path& siteFolder, int fileNo)
{
    auto in = text::ItemReader::fromFile(text::sitePath(siteFolder, indexIntervalName(fileNo)));
    return in.number();
}

ContourSima readContourSima(const std::filesystem::path& siteFolder, int fileNo, int16_t dialect)
{
    auto in = text::ItemReader::fromFile(text::sitePath(siteFolder, contourSimaName(fileNo)));
    ContourSima sima;
    in.item();   // G00
    in.item();   // 01
    sima.workName = in.item();
    in.lineInput();
    while (text::trimmed(in.item()) != "A00") {
    }
    in.item();
    for (;;) {
        const std::string tag = text::trimmed(in.item());
        if (tag == "A99")
            break;
        if (tag != "A01")
            continue;
        in.item();   // number
        in.item();   // name
        LevelPoint p;
        p.X = in.number();
        p.Y = in.number();
        p.level = in.number();
        sima.points.push_back(p);
    }
    sima.lines = readLinks(in, dialect, sima.points.size());
    return sima;
}

std::vector<ContourSima::Line> readContourLinks(const std::filesystem::path& siteFolder, int fileNo, int16_t dialect,
                                                size_t pointCount)
{
    auto in = text::ItemReader::fromFile(text::sitePath(siteFolder, contourLinkName(fileNo)));
    return readLinks(in, dialect, pointCount);
}

}  // namespace zv::contour
