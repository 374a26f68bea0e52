// The progress window of the least-squares solve: what it shows while the solve runs,
// and that it is gone however the solve ends.
#include "site/forms/frmProgressBar.h"
#include "site/Globals.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QProgressBar>

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::site::forms {
namespace {

using ::testing::HasSubstr;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;

// What the progress window looked like when it was shown and when it went.
struct Shown {
    // The first five fields are filled on the Show event and lastValue on the Hide event, so -1
    // there means that no Hide was seen.
    std::string caption;
    QPoint pos;
    bool barVisible = false;
    int min = 0, max = 0;
    int lastValue = -1;  // the bar's value when the window was hidden
};

// Filters the events of the whole application, because solveWithProgress makes its window
// internally and hands out no pointer to it. It must exist before the solve starts, since earlier
// events are not replayed.
class ProgressRecorder : public QObject {
public:
    ProgressRecorder() { qApp->installEventFilter(this); }
    ~ProgressRecorder() override { qApp->removeEventFilter(this); }
    std::vector<Shown> windows;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Events of every object in the program arrive here; the cast lets through just those of
        // the progress window.
        auto* w = dynamic_cast<frmProgressBar*>(object);
        if (!w)
            return false;
        // Each Show adds an entry and a later Hide completes the newest one, so the length of the
        // list tells how often a window was shown.
        if (event->type() == QEvent::Show)
            windows.push_back({w->caption(), w->pos(), !w->ProgressBar1->isHidden(), w->Min(), w->Max()});
        if (event->type() == QEvent::Hide && !windows.empty())
            windows.back().lastValue = w->Value();
        // False passes the event on to the window, which therefore behaves as it does without the
        // recorder.
        return false;
    }
};

// Looks for a visible window; one that is merely hidden does not count as left.
bool progressWindowLeft()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<frmProgressBar*>(w) && w->isVisible())
            return true;
    return false;
}

class ProgressBarTest : public ::testing::Test {
protected:
    // The solve leaves its verdict in gs().AbortFlag, which outlives a test, so the state is reset
    // on both sides.
    void SetUp() override { resetState(); }
    void TearDown() override { resetState(); }
};

TEST_F(ProgressBarTest, WindowHasItsDesignedShapeAndStaysOnTop)
{
    frmProgressBar window;
    window.showModeless();
    EXPECT_EQ(window.caption(), "");
    EXPECT_EQ(window.ProgressBar1->objectName().toStdString(), "ProgressBar1");
    // At 15 twips to the pixel: 120/15 = 8, 180/15 = 12, 4995/15 = 333 and 255/15 = 17.
    EXPECT_EQ(window.ProgressBar1->geometry(), QRect(8, 12, 333, 17));  // 120, 180, 4995 x 255 twips
    EXPECT_EQ(window.Width(), 5340);
    const Qt::WindowFlags flags = window.windowFlags();
    // Qt's window types share bits, so the type is compared whole under the mask; the hints below
    // are separate bits and can be tested singly.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);  // no task-bar entry
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());  // fixed border
    window.unload();
}

struct SolveCase {
    const char* name;
    Eigen::MatrixXd A;
    // L and P hold one value for each row of A.
    Eigen::VectorXd L, P;
    // The expected results. An empty sqrtQ means that the case does not check it.
    Eigen::VectorXd X, V, sqrtQ;
    double pvv;
    int maximum;
};
// Found by googletest through the namespace of the type; a failure then prints the case name
// instead of raw bytes.
void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }

class SolveWithProgressTest : public ProgressBarTest, public ::testing::WithParamInterface<SolveCase> {};

TEST_P(SolveWithProgressTest, RunsTheBarToItsMaximumAndUnloadsTheWindow)
{
    const SolveCase& c = GetParam();
    ProgressRecorder recorder;
    // The weights come first, then L, then A. P and L have the same type, so swapping them would
    // still compile.
    const auto result = solveWithProgress(c.P, c.L, c.A);

    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->X.isApprox(c.X, 1e-12)) << result->X.transpose();
    // Compared by absolute size because two cases expect V to be all zeros, where the relative
    // tolerance of isApprox would shrink to nothing.
    EXPECT_LT((result->V - c.V).cwiseAbs().maxCoeff(), 1e-12) << result->V.transpose();
    EXPECT_NEAR(result->pvv, c.pvv, 1e-12);
    if (c.sqrtQ.size() > 0) {
        EXPECT_TRUE(result->sqrtQ.isApprox(c.sqrtQ, 1e-12)) << result->sqrtQ.transpose();
    }
    EXPECT_EQ(gs().AbortFlag, 0);

    // Asserted rather than expected, because the next line indexes the list.
    ASSERT_EQ(recorder.windows.size(), 1u);
    const Shown& w = recorder.windows[0];
    EXPECT_EQ(w.caption, "マトリックス 計算中");
    EXPECT_EQ(w.pos, QPoint(ui::twipsToPixels(3050), ui::twipsToPixels(1060)));
    EXPECT_TRUE(w.barVisible);
    EXPECT_EQ(w.min, 1);
    EXPECT_EQ(w.max, c.maximum);
    // The bar must have reached its end by the time the window is hidden, not stop short of it.
    EXPECT_EQ(w.lastValue, c.maximum);
    EXPECT_FALSE(progressWindowLeft());
}

Eigen::VectorXd vec(std::initializer_list<double> v)
{
    Eigen::VectorXd out(static_cast<Eigen::Index>(v.size()));
    Eigen::Index i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

// Ten consistent observations of three unknowns (1, 2, 3): residuals 0.
SolveCase tenByThree()
{
    Eigen::MatrixXd A(10, 3);
    // Filled row by row, three coefficients to an observation. The last row 1, 1, 4 gives 1 + 2 +
    // 12 = 15, so its L is -15 and its residual 0.
    A << 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 2, -1, 0, 0, 3, -1, 1, 1, 4;
    const Eigen::VectorXd X = vec({1, 2, 3});
    return {"TenObservationsThreeUnknowns", A, -(A * X), Eigen::VectorXd::Ones(10), X,
            Eigen::VectorXd::Zero(10), {}, 0.0, 9 + 12 + 10 + 2};
}

// With u unknowns and n observations the expected maximum is u*u + 4u + n + 2: 10 for MeanOfThree,
// 16 for SquareSystem and 33 for the ten by three case. The residuals are A*X + L, so MeanOfThree
// gives 2-1, 2-2 and 2-3, and their squares add up to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveWithProgressTest,
    ::testing::Values(
        // Three measurements 1, 2, 3 of one quantity.
        SolveCase{"MeanOfThree", Eigen::MatrixXd::Ones(3, 1), vec({-1, -2, -3}), vec({1, 1, 1}), vec({2}),
                  vec({1, 0, -1}), vec({std::sqrt(1.0 / 3.0)}), 2.0, 1 + 4 + 3 + 2},
        // x + y = 3, x - y = 1.
        SolveCase{"SquareSystem", (Eigen::MatrixXd(2, 2) << 1, 1, 1, -1).finished(), vec({-3, -1}), vec({1, 1}),
                  vec({2, 1}), vec({0, 0}), vec({std::sqrt(0.5), std::sqrt(0.5)}), 0.0, 4 + 8 + 2 + 2},
        tenByThree()),
    [](const ::testing::TestParamInfo<SolveCase>& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    Eigen::MatrixXd A;
    int errorNumber;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class SolveFailureTest : public ProgressBarTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SolveFailureTest, ShowsTheCommonErrorBoxAndLeavesNoWindow)
{
    const FailureCase& c = GetParam();
    const Eigen::Index n = c.A.rows();
    ScopedDialogs dialogs;
    // Scripted before the call, because the box opens while solveWithProgress is still running.
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ",
                           HasSubstr("ｴﾗｰ番号  " + std::to_string(c.errorNumber) + "  ｴﾗｰが発生しました。"));
    ProgressRecorder recorder;

    const auto result = solveWithProgress(Eigen::VectorXd::Ones(n), Eigen::VectorXd::LinSpaced(n, -1, -n), c.A);

    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(gs().AbortFlag, 1);
    ASSERT_EQ(dialogs->records().size(), 1u);
    EXPECT_EQ(dialogs->records()[0].icon, Icon::Critical);
    ASSERT_EQ(recorder.windows.size(), 1u);
    EXPECT_NE(recorder.windows[0].lastValue, -1);  // shown, then hidden
    EXPECT_FALSE(progressWindowLeft());
}

// With unit weights the normal matrix of the singular case is 3, 0 / 0, 0, so elimination meets a
// zero as its second pivot.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveFailureTest,
    ::testing::Values(
        // The second unknown appears in no observation: its pivot is exactly zero.
        FailureCase{"SingularNormalMatrix", (Eigen::MatrixXd(3, 2) << 1, 0, 1, 0, 1, 0).finished(), 11},
        FailureCase{"TooManyUnknowns", Eigen::MatrixXd::Ones(1, 2401), 9}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zv::site::forms
