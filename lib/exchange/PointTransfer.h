#pragma once
// Copying registered points from one site's point file into another's, renumbered
// without gaps from a target number.
#include "site/TrvFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace zv::exchange {

// What the transfer shows of one site.
struct SiteFigures {
    int32_t capacity = 0;   // item 3 of the identity file
    int32_t lastNo = 0;     // header of the point file
    int32_t firstNo = 0;    // number of the first registered record (0 when none)
    int32_t count = 0;      // registered records among 1 .. lastNo
};
// Reads the identity file and the point file of `siteFolder` (ending with "/"). Throws
// RuntimeError when either is missing or damaged.
SiteFigures readSiteFigures(const std::filesystem::path& siteFolder, const std::function<void()>& progress = {});

// Copies the registered records first .. last of `from` to `to` at target, target + 1,
// ... (empty records take no number), stopping where the next number would reach the
// receiving capacity; name, coordinates and code unchanged. The receiving last number
// is raised to the last record written, also when an error stops the copy (and the
// error is then raised again). Returns the last number written (target - 1 when none).
int32_t transferPoints(site::TrvFile& from, int32_t first, int32_t last, site::TrvFile& to, int32_t target,
                       const std::function<void()>& progress = {});

}  // namespace zv::exchange
