/*
 * Turns one entered break line into a block of tagged records, appends it to the site's break-line
 * file, and opens that file for reading. Both directions take the path from the same function, so
 * they reach the same file.
 */
#include "contour/BreakLineFile.h"

#include "parcel/ParcelFileWriter.h"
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
    const std::string no = std::to_string(lineNo);
    parcel::ParcelBlock block{no, no, "2", "", {}};
    // Entry order is kept, because readers join the points in the order of their records.
    for (const auto& p : points) block.points.push_back({p.number, p.name});
    return parcel::parcelBlockLines(block);
}

void appendBreakLine(const std::filesystem::path& siteFolder, int lineNo, const std::vector<BreakLinePoint>& points) {
    text::TextWriter out(breakLineFilePath(siteFolder), text::TextWriter::Mode::Append);
    for (const auto& line : breakLineBlock(lineNo, points)) out.line(line);
    out.close();
}

}  // namespace zv::contour
