#include "contour/BreakLineFile.h"

#include "calc/fun_Str_Format.h"
#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::contour {

std::filesystem::path breakLineFilePath(const std::filesystem::path& siteFolder) {
    return text::sitePath(siteFolder, kBreakLineFile);
}

parcel::ParcelReader openBreakLineFile(const std::filesystem::path& siteFolder) {
    return parcel::ParcelReader::fromFile(breakLineFilePath(siteFolder));
}

std::vector<std::string> breakLineBlock(int lineNo, const std::vector<BreakLinePoint>& points) {
    using calc::fun_Str_Format::Str_Format;
    const std::string no = std::to_string(lineNo);
    std::vector<std::string> lines;
    lines.push_back("D00," + Str_Format(no, 5, 1) + "," + Str_Format(no, 15, 0) + ",2,");
    for (const auto& p : points) lines.push_back("B01," + Str_Format(p.number, 5, 1) + "," + Str_Format(p.name, 15, 0) + ",");
    lines.push_back("D99,");
    return lines;
}

void appendBreakLine(const std::filesystem::path& siteFolder, int lineNo, const std::vector<BreakLinePoint>& points) {
    text::TextWriter out(breakLineFilePath(siteFolder), text::TextWriter::Mode::Append);
    for (const auto& line : breakLineBlock(lineNo, points)) out.line(line);
    out.close();
}

}  // namespace zv::contour
