// Systems of linear equations: the data file's layout and what reads back from it, the
// report of square and least-squares systems and its pages, the faults, the entry window
// and the step window's calculate step.
#include "HostileFiles.h"
#include "PlaneSiteFixture.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/plane/bas_MatrixKeisan.h"
#include "Zorvatrine/plane/frmMatrixData.h"
#include "Zorvatrine/plane/StepMembers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::plane {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;
namespace mk = bas_MatrixKeisan;

class MatrixFiles : public testing::PlaneSiteTest {
protected:
    // Writes under the fixed work name 作業, which then stands in the second header line. Each
    // equation holds n coefficients and then the constant term, on the same side of the equals
    // sign: {1, 1, -3} with n = 2 means X1 + X2 - 3 = 0.
    void write(int n, const std::vector<mk::Equation>& eq) { mk::WriteDataFile(folder(), "作業", n, eq); }
};

TEST_F(MatrixFiles, LinesPerEquationAndTheHeader)
{
    // The counts fit n / 10 rounded half to even, plus one: 15 gives 1.5, rounded to 2, hence 3
    // lines, while 25 gives 2.5, also rounded to 2, hence 3 again. With ten values to a line, 15
    // unknowns and their constant have a line to spare and 25 have none.
    struct Case {
        int n, k;
    } cases[] = {{1, 1}, {5, 1}, {6, 2}, {9, 2}, {10, 2}, {15, 3}, {25, 3}, {35, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(mk::LinesPerEquation(c.n), c.k) << c.n;
    write(2, {{1, 1, -3}, {1, -1, -1}});
    const auto got = lines(mk::DataFileName);
    ASSERT_EQ(got.size(), 5u + 2 * 2);
    EXPECT_EQ(got[0], "                    ※※  多元一次方程式 データ作成  ※※           [ MatrixData.dat ]");
    EXPECT_EQ(got[1], "作業名 ： 作業");
    EXPECT_EQ(got[2], "未知数 =, 2, 式の数 =, 2,");
    // A row is a 5-column equation number and ten 10-column fields, 105 columns in all. The 8
    // blanks fill up the field of -3 and the 70 stand for the seven unused fields.
    EXPECT_EQ(got[5], "1    1         1         -3" + std::string(8 + 70, ' '));
    EXPECT_EQ(got[5].size(), 105u);
    EXPECT_EQ(got[6], "");
}

TEST_F(MatrixFiles, EveryTypedValueReadsBackAsTyped)
{
    // Some of these test the width of the ten-column field: .123456789 and -.12345678 fill it to
    // the last column, so a leading zero would cost a digit.
    const char* typed[] = {".123456789", "0.12345678", "-.12345678", "1234567890", "-123456789", "1e-5",
                           "0.0001234", "3", "-0.5", "12345.6789"};
    mk::Equation e;
    for (const char* t : typed)
        e.push_back(zv::text::Val(t));
    // Eleven values: ten coefficients of n = 10 and the constant term on the second line.
    e.push_back(0);
    write(10, {e});
    const auto got = lines(mk::DataFileName);
    EXPECT_EQ(got[5].substr(5, 10), ".123456789");
    // The constant 0 goes out as a blank field, which leaves the whole second line blank; it must
    // still read back as 0.
    EXPECT_EQ(got[6], "     " + std::string(100, ' '));
    const auto s = mk::ReadDataFile(folder());
    ASSERT_EQ(s.n, 10);
    ASSERT_EQ(s.equations.size(), 1u);
    // The comparison is exact, without a tolerance: the file must give back the same double that
    // Val made from the typed text.
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(s.equations[0][i], zv::text::Val(typed[i])) << typed[i];
    EXPECT_EQ(s.equations[0][10], 0);
}

TEST_F(MatrixFiles, TwentyFiveUnknownsPutTheConstantInTheThirdLine)
{
    mk::Equation e(26, 0.0);
    for (int j = 0; j < 25; ++j)
        e[static_cast<size_t>(j)] = j + 1;
    e[25] = -7;
    write(25, {e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e});
    const auto got = lines(mk::DataFileName);
    // Indexes 5 to 7 hold the first equation as ten, ten and six values. The third line starts
    // with coefficient 21, and the constant follows coefficient 25 directly in the sixth field.
    EXPECT_EQ(got[7].substr(5, 60), "21        22        23        24        25        -7        ");
    const auto s = mk::ReadDataFile(folder());
    EXPECT_EQ(s.equations[24][24], 25);
    EXPECT_EQ(s.equations[24][25], -7);
}

TEST_F(MatrixFiles, SquareAndLeastSquaresReports)
{
    // X1 + X2 = 3 and X1 - X2 = 1 give X1 = 2 and X2 = 1. With as many equations as unknowns, the
    // report lists the solutions alone, without residuals or closing lines.
    write(2, {{1, 1, -3}, {1, -1, -1}});
    mk::MatrixKeisan(folder());
    auto got = lines(mk::ReportFileName);
    EXPECT_THAT(got, ElementsAre("", std::string(100, ' ') + "Page   1", "",
                                 std::string(52, ' ') + "方  程  式  の  解", "", "",
                                 std::string(50, ' ') + "Ｘ  1 =       2.000000",
                                 std::string(50, ' ') + "Ｘ  2 =       1.000000"));
    // Three equations for one unknown ask for X = 1, 2 and 3. Least squares gives the mean, 2, and
    // the residuals are 2 - 1 = 1, 2 - 2 = 0 and 2 - 3 = -1.
    write(1, {{1, -1}, {1, -2}, {1, -3}});
    mk::MatrixKeisan(folder());
    got = lines(mk::ReportFileName);
    // One opening line, five heading lines, three rows of residuals and two closing lines. The
    // exact count also shows that the second run replaced the first report instead of adding to
    // it.
    ASSERT_EQ(got.size(), 1u + 5 + 3 + 2);
    EXPECT_EQ(got[3], std::string(36, ' ') + "多  元  一  次  方  程  式  の  残  差  及  び  解");
    EXPECT_EQ(got[6], std::string(34, ' ') + "Ｖ  1 =       1.000000" + std::string(10, ' ') + "Ｘ  1 =       2.000000");
    EXPECT_EQ(got[7], std::string(34, ' ') + "Ｖ  2 =       0.000000");
    EXPECT_EQ(got[8], std::string(34, ' ') + "Ｖ  3 =      -1.000000");
    EXPECT_EQ(got[10], std::string(36, ' ') + "Ｍ0 =       2.000000");
}

TEST_F(MatrixFiles, FortyEightRowsFillAPage)
{
    std::vector<mk::Equation> eq;
    for (int i = 1; i <= 48; ++i)
        eq.push_back({1, -static_cast<double>(i)});
    write(1, eq);
    mk::MatrixKeisan(folder());
    const auto got = lines(mk::ReportFileName);
    // The 48th row is still followed by a new page, where the closing lines stand.
    ASSERT_EQ(got.size(), 1u + 5 + 48 + 1 + 5 + 2);
    // The first page takes indexes 0 to 53, being 1 + 5 + 48 lines, so the form feed stands alone
    // at 54 and the second heading starts at 55.
    EXPECT_EQ(got[54], "\f");
    EXPECT_EQ(got[55], std::string(100, ' ') + "Page   2");
    EXPECT_THAT(got.back(), HasSubstr("Ｍ0 ="));
}

TEST_F(MatrixFiles, FaultsLeaveNoReport)
{
    write(2, {{1, 2, -3}, {2, 4, -1}, {3, 6, 0}});   // the second column twice the first
    // With proportional columns only X1 + 2 * X2 can be determined, not each unknown by itself, so
    // the run has to raise.
    EXPECT_THROW(mk::MatrixKeisan(folder()), zv::text::RuntimeError);
    EXPECT_FALSE(exists(mk::ReportFileName));
    // A field that is not a number.
    auto text = lines(mk::DataFileName);
    // Column 5 begins the first coefficient. Three letters overwrite three characters there, so
    // the fields behind it keep their columns.
    text[5].replace(5, 3, "abc");
    {
        zv::text::TextWriter out(folder() / mk::DataFileName);
        for (const auto& l : text)
            out.line(l);
    }
    EXPECT_THROW(mk::ReadDataFile(folder()), zv::text::RuntimeError);
}

TEST_F(MatrixFiles, DamagedDataFilesReadOrRaise)
{
    write(2, {{1, 1, -3}, {1, -1, -1}});
    const std::string good = zv::testing_support::fileBytes(folder() / mk::DataFileName);
    // The summary holds n and every value in order, so that two readings can be compared as one
    // string.
    const auto read = [this] {
        const auto s = mk::ReadDataFile(folder());
        std::string summary = std::to_string(s.n);
        for (const auto& e : s.equations)
            for (double v : e)
                summary += "," + zv::text::writeNumber(v);
        return summary;
    };
    zv::testing_support::expectTextReaderSound(folder() / mk::DataFileName, good, read);
    zv::testing_support::expectRowsRefusedNamingTheLine(folder() / mk::DataFileName, good, read);
}

TEST_F(MatrixFiles, DamagedRowsAreRefusedNamingTheLine)
{
    // Twelve unknowns: each equation takes two lines, the constant on the second.
    std::vector<mk::Equation> eq(2, mk::Equation(13, 1.5));
    eq[1][12] = -2.25;
    write(12, eq);
    const auto good = lines(mk::DataFileName);
    ASSERT_EQ(good.size(), 5u + 3 + 3);
    struct Case {
        const char* name;
        std::vector<std::string> text;
        std::string line;   // the line the refusal names
    };
    auto with = [&](size_t at, const std::string& line) {
        auto t = good;
        t[at] = line;
        return t;
    };
    auto cut = [&](size_t count) { return std::vector<std::string>(good.begin(), good.begin() + static_cast<long>(count)); };
    // Index 9 is the second line of the second equation. Its first field, 1.5 and a blank, is
    // overwritten by four characters, so only the value is damaged and not the columns.
    std::string trailing = good[9];
    trailing.replace(5, 4, "1x2 ");
    const std::vector<Case> cases = {
        {"a value with trailing letters", with(9, trailing), "10 行目"},
        {"a value that is not finite", with(5, "1    NaN"), "6 行目"},
        {"no count of equations", with(2, "未知数 =, 12, 式の数 =,"), "3 行目"},
        {"a count of none", with(2, "未知数 =, 0, 式の数 =, 2,"), "3 行目"},
        {"a count that is no number", with(2, "未知数 =, 1x2, 式の数 =, 2,"), "3 行目"},
        {"cut inside the second equation", cut(9), "9 行目"},
        {"cut before the equations", cut(4), "4 行目"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            zv::text::TextWriter out(folder() / mk::DataFileName);
            for (const auto& l : c.text)
                out.line(l);
        }
        // The text of the exception matters here, which EXPECT_THROW would not check. A case that
        // raises nothing is recorded as a failure and the loop goes on.
        try {
            mk::ReadDataFile(folder());
            ADD_FAILURE() << "read without a word";
        } catch (const zv::text::RuntimeError& e) {
            EXPECT_THAT(e.description(), HasSubstr(std::string(mk::DataFileName) + " の " + c.line));
        }
    }
}

TEST_F(MatrixFiles, EntryWindowTakesTheValuesInTurn)
{
    zv::site::gs().WorkName = "仕事";
    frmMatrixData w;
    w.showModeless();
    EXPECT_FALSE(w.cmdWrite->isEnabled());
    ScopedDialogs dialogs;
    // A box has to be scripted before the step that brings it up. As setText moves no focus, the
    // handler that checks the count is called directly.
    dialogs->expectMessage(Answer::OK, "エラー", "Data Over Flow  Max = 1000");
    w.txtNretu->setText("1000");
    w.txtNretu_LostFocus();
    dialogs->verifyAllUsed();
    w.txtNretu->setText("2");
    w.txtNretu_LostFocus();
    // The equations typed with Enter alone, down to 書き込み, which Enter presses.
    keyboard::clickInto(w.txtMgyou);
    keyboard::retypeInto(w.txtMgyou, "2");
    keyboard::pressEnter();
    EXPECT_FALSE(w.Frame3->isHidden());
    EXPECT_EQ(w.lblA->text().toStdString(), "(1,1) =");
    for (const char* v : {"1", "1"}) {
        keyboard::retypeInto(w.txtA, v);
        keyboard::pressEnter();
    }
    EXPECT_FALSE(w.Frame4->isHidden());
    EXPECT_EQ(w.lblL->text().toStdString(), "L1 = ");
    keyboard::retypeInto(w.txtL, "-3");
    keyboard::pressEnter();
    EXPECT_EQ(w.lblA->text().toStdString(), "(2,1) =");
    for (const char* v : {"1", "-1"}) {
        keyboard::retypeInto(w.txtA, v);
        keyboard::pressEnter();
    }
    keyboard::retypeInto(w.txtL, "-1");
    keyboard::pressEnter();
    // The last constant of the last equation enables the button and moves the focus to it, so one
    // more Enter writes the file and closes the window.
    EXPECT_TRUE(w.cmdWrite->isEnabled());
    EXPECT_TRUE(keyboard::hasFocus(w.cmdWrite));
    keyboard::pressEnter();
    EXPECT_FALSE(w.isLoaded());
    const auto s = mk::ReadDataFile(folder());
    EXPECT_THAT(s.equations, ElementsAre(mk::Equation{1, 1, -3}, mk::Equation{1, -1, -1}));
    // Fewer equations than unknowns: the box, and the entry is not blocked.
    frmMatrixData again;
    again.showModeless();
    dialogs->expectMessage(Answer::OK, "エラー", "未知数が多いか、方程式が少なすぎます。");
    again.txtNretu->setText("3");
    again.txtNretu_LostFocus();
    again.txtMgyou->setText("2");
    again.txtMgyou_LostFocus();
    dialogs->verifyAllUsed();
}

// Counts, coefficients and constants typed as no number of their box are refused naming
// the box (the coefficient by its row and column) and the entry stays where it was;
// full-width digits, point and minus are stored as their ASCII reading.
TEST_F(MatrixFiles, TypedValuesFollowTheEntryRule)
{
    frmMatrixData w;
    w.showModeless();
    w.activateWindow();
    // The box must already have the focus, so each call also proves that the entry has moved on to
    // it. Exactly one message may appear, even though Enter and a loss of focus could both set off
    // the check.
    const auto refused = [&](QLineEdit* box, const char* typed, const std::string& named) {
        ASSERT_TRUE(keyboard::hasFocus(box)) << typed;
        keyboard::retypeInto(box, typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(named + "の 「" + typed + "」"));
        keyboard::pressEnter();
        EXPECT_EQ(dialogs->records().size(), 1u) << typed;
        EXPECT_TRUE(keyboard::hasFocus(box)) << typed;
        EXPECT_EQ(box->text().toStdString(), typed);
    };
    keyboard::clickInto(w.txtNretu);
    refused(w.txtNretu, "2,5", "「未知数の数」");
    refused(w.txtNretu, "2.5", "「未知数の数」");
    keyboard::enterInto(w.txtNretu, "２");
    refused(w.txtMgyou, "2a", "「方程式の数」");
    keyboard::enterInto(w.txtMgyou, "2");
    // txtA serves all the coefficients, so the name in the message has to follow the position:
    // first (1,1), then (1,2) once 1.5 has been accepted.
    refused(w.txtA, "1,5", "「係数 (1,1)」");
    keyboard::enterInto(w.txtA, "１．５");
    refused(w.txtA, "1e3", "「係数 (1,2)」");
    keyboard::enterInto(w.txtA, "－．２５");
    refused(w.txtL, "3-1", "「定数項 L1」");
    keyboard::enterInto(w.txtL, "-3");
    for (const char* v : {"1", "-1"})
        keyboard::enterInto(w.txtA, v);
    refused(w.txtL, "1.2.3", "「定数項 L2」");
    keyboard::enterInto(w.txtL, "-1");
    EXPECT_FALSE(exists(mk::DataFileName));
    ASSERT_TRUE(keyboard::hasFocus(w.cmdWrite));
    keyboard::pressEnter();
    const auto s = mk::ReadDataFile(folder());
    EXPECT_THAT(s.equations, ElementsAre(mk::Equation{1.5, -0.25, -3}, mk::Equation{1, -1, -1}));
    EXPECT_EQ(lines(mk::DataFileName)[5].substr(0, 25), "1    1.5       -.25      ");
}

TEST_F(MatrixFiles, StepWindowCalculatesAndRefusesDependentColumns)
{
    ASSERT_FALSE(stepMembers().empty());
    ASSERT_EQ(std::string(stepMembers()[0].window), "frmMatrix");
    geodesy::frmFourStep w(stepMembers()[0], nullptr);
    w.showModeless();
    EXPECT_EQ(w.caption(), "多元一次方程式");
    EXPECT_EQ(w.cmdKeisan->text().toStdString(), "多元一次方程式の解");
    ScopedDialogs dialogs;
    // Without a data file the click ends in a message under the window's own title, while a fault
    // raised in the calculation comes under ｴﾗｰ.
    dialogs->expectMessage(Answer::OK, "多元一次方程式", HasSubstr("データファイルがありません。"));
    w.cmdKeisan->click();
    write(2, {{1, 1, -3}, {1, -1, -1}});
    dialogs->expectMessage(Answer::OK, "多元一次方程式", "**  計算 終了  **");
    w.cmdKeisan->click();
    EXPECT_TRUE(exists(mk::ReportFileName));
    const auto report = lines(mk::ReportFileName);
    // Dependent columns stop the run with its box; the report of the run before stays.
    write(2, {{1, 2, -3}, {2, 4, -1}});
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰが発生しました。"));
    w.cmdKeisan->click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(lines(mk::ReportFileName), report);
}

}  // namespace
}  // namespace zv::zorvatrine::plane
