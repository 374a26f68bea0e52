#include "ui/ProgressPace.h"

#include <gtest/gtest.h>
#include <vector>

using namespace zv::ui;
using namespace std::chrono_literals;

namespace {

// A pace on a hand-driven clock that records the values it shows.
struct PacedBar {
    std::chrono::steady_clock::time_point now{};
    std::vector<int> shown;
    ProgressPace pace{[this](int v) { shown.push_back(v); }, [this] { return now; }};
};

}  // namespace

TEST(ProgressPace, ShowsTheFirstValueAndThenAtMostOneAQuarterSecond)
{
    PacedBar bar;
    // A hundred thousand records read in a second, one every 10 microseconds.
    for (int n = 1; n <= 100000; ++n) {
        bar.pace(n);
        bar.now += 10us;
    }
    bar.pace.finish();
    // 1 at once, then each value a quarter second after the one before, and the last.
    EXPECT_EQ(bar.shown, (std::vector<int>{1, 25001, 50001, 75001, 100000}));
}

TEST(ProgressPace, FinishShowsTheLastValueOnlyWhenItWasHeldBack)
{
    struct Case {
        std::vector<std::chrono::milliseconds> gaps;  // time before each value 1, 2, ...
        std::vector<int> shown;
    };
    const Case cases[] = {
        {{}, {}},                                  // nothing passed: nothing to show
        {{0ms}, {1}},                              // one value: shown, finish adds nothing
        {{0ms, 10ms}, {1, 2}},                     // the held value comes with finish
        {{0ms, 250ms}, {1, 2}},                    // a full interval: shown at once
        {{0ms, 100ms, 100ms, 100ms}, {1, 4}},      // 2 too soon; 3 at 200 ms too; 4 at 300 ms
    };
    for (const Case& c : cases) {
        PacedBar bar;
        int n = 0;
        for (const auto gap : c.gaps) {
            bar.now += gap;
            bar.pace(++n);
        }
        bar.pace.finish();
        EXPECT_EQ(bar.shown, c.shown) << c.gaps.size() << " values";
    }
}
