#pragma once
// Lists that may hold a whole point file (up to 99 998 lines): filled in one pass, the
// chosen items moved in one batch, and a pace for the progress shown meanwhile, so that
// the time follows the lines, not layout and painting per line.
#include <chrono>
#include <string>
#include <vector>

class QListWidget;

namespace zv::ui {

// Appends the lines to the list in one pass. Every row is laid out as the first one
// (uniform item sizes): the lines of these lists are single rows of one font, and laying
// out each on its own takes a third of the time of a long list.
void appendLines(QListWidget* list, const std::vector<std::string>& utf8Lines);

// Moves the chosen items of `from` (selected and selectable) to the end of `to`, in their
// order, as plain items; neighbouring items leave `from` in one removal, so the time
// follows the runs chosen rather than the length of the list. Returns how many moved.
int moveChosenItems(QListWidget* from, QListWidget* to);

// When a long loop shows its progress: at its first and last step, and in between at most
// once per interval. Painting a bar for each of 100 000 records costs more than reading
// them, and the eye sees no more than a few changes a second.
class ProgressPace {
public:
    explicit ProgressPace(std::chrono::milliseconds interval = std::chrono::milliseconds(200)) : interval_(interval) {}
    bool due(long step, long last)
    {
        const auto now = std::chrono::steady_clock::now();
        if (shown_ && step != last && now - lastShown_ < interval_)
            return false;
        shown_ = true;
        lastShown_ = now;
        return true;
    }

private:
    std::chrono::steady_clock::duration interval_;
    std::chrono::steady_clock::time_point lastShown_{};
    bool shown_ = false;
};

}  // namespace zv::ui
