#include "control/files/ApproxHeightFile.h"

#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <string>

namespace zv::control {

void writeApproxHeightState(const std::filesystem::path& siteFolder, int state) {
    text::atomicWriteLines(siteFolder / kApproxHeightFile, {std::to_string(state)});
}

int readApproxHeightState(const std::filesystem::path& siteFolder) {
    const auto file = text::findFile(siteFolder, kApproxHeightFile);
    if (!file) throw text::fileNotFound(kApproxHeightFile);
    auto in = text::RowReader::fromFile(*file);
    return in.row(1, "状態").integer(0);
}

}  // namespace zv::control
