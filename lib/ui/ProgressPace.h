#pragma once
// Paces a progress display over a long loop. Repainting a bar for each of a hundred
// thousand records costs more than the records themselves, so a value is passed on only
// when a quarter of a second has gone since the last one shown; the first value is shown
// at once (so the bar appears) and finish() shows the last one.
#include <chrono>
#include <functional>

namespace zv::ui {

class ProgressPace {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds Interval{250};

    // `show` paints a value; `clock` is the time source (the steady clock when empty).
    explicit ProgressPace(std::function<void(int)> show, Clock clock = {});

    void operator()(int value);
    // Shows the last value passed, when it has not been shown yet.
    void finish();

private:
    std::function<void(int)> show_;
    Clock clock_;
    std::chrono::steady_clock::time_point shownAt_{};
    bool started_ = false;
    bool pending_ = false;
    int last_ = 0;
};

}  // namespace zv::ui
