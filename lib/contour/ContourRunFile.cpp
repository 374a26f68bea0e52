#include "contour/ContourRunFile.h"

#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::contour {

ContourRun readContourRun(const std::filesystem::path& siteFolder) {
    auto in = text::ItemReader::fromFile(text::sitePath(siteFolder, kContourRunFile));
    ContourRun run;
    run.method = static_cast<int16_t>(in.integer());
    run.dialect = static_cast<int16_t>(in.integer());
    return run;
}

}  // namespace zv::contour
