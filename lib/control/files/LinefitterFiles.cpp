#include "control/files/LinefitterFiles.h"

#include "calc/fun_Str_Format.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::control {

std::vector<LinefitterRow> readLinefitterRows(const std::filesystem::path& siteFolder) {
    auto in = text::ItemReader::fromFile(text::sitePath(siteFolder, kLinefitterDataFile));
    for (int i = 0; i < 3; ++i) in.lineInput();
    std::vector<LinefitterRow> rows;
    while (!in.eof()) {
        LinefitterRow row;
        row.sequence = in.item();
        row.pointNumber = static_cast<int16_t>(in.integer());
        row.name = in.item();
        in.lineInput();  // the empty fourth field and anything after it
        rows.push_back(std::move(row));
    }
    return rows;
}

FittedLine readFittedLine(const std::filesystem::path& siteFolder) {
    auto in = text::ItemReader::fromFile(text::sitePath(siteFolder, kLinefitterLineFile));
    FittedLine line;
    line.X1 = in.number();
    line.Y1 = in.number();
    line.X2 = in.number();
    line.Y2 = in.number();
    return line;
}

std::vector<std::string> linefitterDataLines(const std::string& workName, const std::vector<LinefitterPoint>& points) {
    std::vector<std::string> lines{
        "            ※※  回帰直線 データ作成  ※※           [ LinefitterData.dat ]",
        "作業名 ： " + workName,
        "       登録No  点名",
    };
    int k = 1;
    for (const LinefitterPoint& p : points)
        lines.push_back(text::padLeft(std::to_string(k++), 5) + "," + text::padLeft(std::to_string(p.pointNumber), 7) +
                        ", " + calc::fun_Str_Format::Str_Format(p.name, 15, 0) + ",");
    return lines;
}

void writeLinefitterData(const std::filesystem::path& siteFolder, const std::string& workName,
                         const std::vector<LinefitterPoint>& points) {
    text::atomicWriteLines(text::sitePath(siteFolder, kLinefitterDataFile), linefitterDataLines(workName, points));
}

text::FileBytes fittedLineFile(const std::filesystem::path& siteFolder, const FittedLine& line) {
    return {text::sitePath(siteFolder, kLinefitterLineFile),
            text::linesBytes({text::writeItems({line.X1, line.Y1, line.X2, line.Y2})})};
}

void writeFittedLine(const std::filesystem::path& siteFolder, const FittedLine& line) {
    const text::FileBytes f = fittedLineFile(siteFolder, line);
    text::atomicWrite(f.file, f.bytes);
}

}  // namespace zv::control
