/*
 * Reads and writes the two files of the regression: the list of chosen points and the ends of the
 * fitted line. Each write first builds the complete content in memory, then replaces the file
 * atomically, so a refused point leaves the existing data file as it was. The readers go by item
 * position, which the line builders here must keep.
 */
#include "control/files/LinefitterFiles.h"

#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::control {

std::vector<LinefitterRow> readLinefitterRows(const std::filesystem::path& siteFolder) {
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, kLinefitterDataFile));
    if (in.empty()) throw in.emptyFile();
    // The header lines are skipped by count, whatever they hold, so linefitterDataLines must keep
    // exactly three.
    for (int i = 0; i < 3; ++i) in.wholeLine("見出し");
    // A file of headers alone is refused, so the returned list is never empty. Writing an empty
    // point list gives such a file.
    if (in.atEnd()) throw in.endsInside("点のデータ");
    std::vector<LinefitterRow> rows;
    while (!in.atEnd()) {
        // The sequence, the registered number and the name; the empty fourth field and
        // anything after it are passed over.
        const text::LineItems items = in.row(3);
        LinefitterRow row;
        row.sequence = items.text(0);
        row.pointNumber = static_cast<int16_t>(items.integer(1));   // within 16 bits, or refused
        row.name = items.name(2);
        rows.push_back(std::move(row));
    }
    return rows;
}

FittedLine readFittedLine(const std::filesystem::path& siteFolder) {
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, kLinefitterLineFile));
    const text::LineItems items = in.row(4, "直線の座標");
    // Filled by position: the items must stand as X1, Y1, X2, Y2, the order fittedLineFile writes.
    return {items.plainNumber(0), items.plainNumber(1), items.plainNumber(2), items.plainNumber(3)};
}

std::vector<std::string> linefitterDataLines(const std::string& workName, const std::vector<LinefitterPoint>& points) {
    std::vector<std::string> lines{
        "            ※※  回帰直線 データ作成  ※※           [ LinefitterData.dat ]",
        "作業名 ： " + workName,
        "       登録No  点名",
    };
    int k = 1;
    // One point over the limit stops the whole list: 32767 passes, 32768 throws, and no lines are
    // returned.
    for (const LinefitterPoint& p : points) {
        // The readers take the point number as a 16-bit integer: a larger one would stop
        // every reading of the file, so it is refused here, naming the point.
        if (p.pointNumber > 32767)
            throw text::RuntimeError(text::err::Overflow, "点「" + text::trimmed(p.name) + "」（" + std::to_string(p.pointNumber) +
                                                              " 番）は点番号が 32767 を超えるので、回帰データに書けません。");
        // Sequence 1 and point 12 start the row as "    1,     12, "; the comma after the name
        // makes the empty fourth field.
        lines.push_back(text::padLeft(std::to_string(k++), 5) + "," + text::padLeft(std::to_string(p.pointNumber), 7) +
                        ", " + text::fun_Str_Format::Str_Format(p.name, 15, 0) + ",");
    }
    return lines;
}

void writeLinefitterData(const std::filesystem::path& siteFolder, const std::string& workName,
                         const std::vector<LinefitterPoint>& points) {
    text::atomicWriteLines(text::sitePath(siteFolder, kLinefitterDataFile), linefitterDataLines(workName, points));
}

text::FileBytes fittedLineFile(const std::filesystem::path& siteFolder, const FittedLine& line) {
    // Only builds the path and bytes; nothing is written until the caller does so.
    return {text::sitePath(siteFolder, kLinefitterLineFile),
            text::linesBytes({text::writeItems({line.X1, line.Y1, line.X2, line.Y2})})};
}

void writeFittedLine(const std::filesystem::path& siteFolder, const FittedLine& line) {
    // Uses the same bytes as a joint replacement would, so both ways give an identical line file.
    const text::FileBytes f = fittedLineFile(siteFolder, line);
    text::atomicWrite(f.file, f.bytes);
}

}  // namespace zv::control
