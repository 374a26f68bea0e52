#pragma once
// The run behind the start button of the water-level calculation windows (reservoir
// capacity, dam sediment): the sections counted, the earlier books removed, the progress
// shown level by level, and the run's stop or error told.
#include "hydraulics/LevelSweep.h"

#include <filesystem>
#include <functional>
#include <initializer_list>

class QLineEdit;
class QProgressBar;

namespace zv::ui {
class Form;
}

namespace zv::hydraulics::forms {

// What a run does with an earlier book it cannot remove.
enum class StaleBook {
    Overwrite,   // it goes on: the run replaces the book whole
    Stop,        // it stops with the file's error
};

using LevelSweepCalculation = std::function<hydraulics::level_sweep::Outcome(
    const std::filesystem::path& siteFolder, int sections, const std::function<void(int)>& progress)>;

// Without section results on the site, the box that names them. Otherwise the work name
// of `workName` becomes the site's, and on a copy of the site the earlier `books` are
// removed and `calculate` runs while `bar` runs over the `levelCount` levels (from two
// on); the run's box and error are shown. What the run made, and the removal of the
// earlier books, reach the site only when it went through. A finished run closes
// `window` and then says so under `title`; a stopped one leaves it open for another try,
// with the books of the run before as they were.
void runLevelSweep(ui::Form* window, QLineEdit* workName, QProgressBar* bar, int levelCount,
                   std::initializer_list<const char*> books, StaleBook stale, const char* title,
                   const LevelSweepCalculation& calculate);

}  // namespace zv::hydraulics::forms
