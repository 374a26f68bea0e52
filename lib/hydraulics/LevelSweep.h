#pragma once
// What the storage programs share: each level is a sweep over every section of the
// site's results in file order, measuring the part of each section below a height; and
// the lowest level of their curves is one level step below the last level with storage.
//
// Method, validity and accuracy: each section's part below the height by river/sub_K_Area
// (the ground line as straight segments between the area-range points, closed by walls
// there; exact for that line, to rounding); the storage between sections is the callers'
// (stated in their headers).
#include "river/sub_K_Area.h"
#include "text/RuntimeError.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv::hydraulics::level_sweep {

struct Box {
    std::string title;
    std::string text;   // lines joined by "\n"; shown with a stop icon
};

struct Outcome {
    std::optional<Box> box;               // a stop the user can fix
    std::optional<text::RuntimeError> error;    // the common error box
    bool failed() const { return box || error; }
};

// Thrown inside a run for a stop the user can fix.
struct Stop {
    Box box;
};

struct SweptSection {
    std::string name;
    double TD = 0;       // added distance as read
    double z = 0;        // lowest bed between the area-range points, 2 decimals
    double H = 0;        // the height the section was measured at
    river::sub_K_Area::WettedSection wet;   // unrounded; zeros when H is not above z
};

// Reads every section of the site's results, asks `height` for the height of each
// (given its added distance) and hands the measured section to `each`. A section without
// two area-range points throws Stop with the area-range message; one that cannot be
// read, or has more points than the walled section holds, raises RuntimeError.
void Sweep(const std::filesystem::path& siteFolder, const std::function<double(double TD)>& height,
           const std::function<void(const SweptSection&)>& each);

// One level step below the last of `levels` (by the step between the last two), or
// nothing when fewer than two levels hold storage and the step is unknown.
std::optional<double> StepBelow(const std::vector<double>& levels);

// The lines of a book or of the curve, gathered while a run goes and written once it has
// ended, so that a refused run leaves no file behind.
class PendingFile {
public:
    void line(std::string_view text = {}) { lines_.emplace_back(text); }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// Ends a run: writes each file under its name; after a refused run writes none of them
// and removes an older `curveFile`, which would belong to no book (the calculation window
// removed the books before the run). A fault while writing becomes the outcome's error
// unless it has one already.
void Finish(const std::filesystem::path& siteFolder, bool refused, const char* curveFile,
            const std::vector<std::pair<const char*, const PendingFile*>>& files, Outcome& out);

}  // namespace zv::hydraulics::level_sweep
