#include "contour/ContourRunFile.h"

#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

namespace zv::contour {

ContourRun readContourRun(const std::filesystem::path& siteFolder) {
    // One row: the method and the dialect, whole numbers on the one line.
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, kContourRunFile));
    const text::LineItems row = in.row(2, "計算の設定");
    ContourRun run;
    run.method = static_cast<int16_t>(row.integer(0));
    run.dialect = static_cast<int16_t>(row.integer(1));
    return run;
}

}  // namespace zv::contour
