#include "ui/ProgressPace.h"

namespace zv::ui {

ProgressPace::ProgressPace(std::function<void(int)> show, Clock clock)
    : show_(std::move(show)), clock_(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); }))
{
}

void ProgressPace::operator()(int value)
{
    last_ = value;
    const auto now = clock_();
    if (started_ && now - shownAt_ < Interval) {
        pending_ = true;
        return;
    }
    started_ = true;
    pending_ = false;
    shownAt_ = now;
    show_(value);
}

void ProgressPace::finish()
{
    if (!pending_)
        return;
    pending_ = false;
    shownAt_ = clock_();
    show_(last_);
}

}  // namespace zv::ui
