// The four-point intersection: where lines meet and where they do not, the names it
// proposes, the report's pages, and the window's registration into the point file.
#include "FaultInjection.h"
#include "PointWindowsFixture.h"
#include "ui/testing/Keyboard.h"
#include "Zorvatrine/plane/bas_4Ten_Gyaku.h"
#include "Zorvatrine/plane/frm4Ten_Kouten.h"
#include "Zorvatrine/plane/Kouten4.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::plane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

// All points built here carry number 1 and empty strings, so Intersect can tell the cases below
// apart only by their coordinates.
HeldPoint at(double x, double y) { return HeldPoint{1, "", "", x, y}; }

TEST(Kouten4, WhereTheLinesMeet)
{
    // X and Y are compared only when meet is true; in the other rows their zeros are filler. The
    // limit itself is still accepted: 999999 meets, while the fourth row fails because y = 0 and
    // the line from (0, 1) to (1e6, 1.5), with slope 5e-7, cross at X = -1 / 5e-7 = -2e6.
    struct Case {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        bool meet;
        double X, Y;
    } cases[] = {
        {0, 0, 10, 10, 0, 10, 10, 0, true, 5, 5},
        {-1, -1, 1, 1, -1, 1, 1, -1, true, 0, 0},              // a true intersection at the origin
        {0, 0, 10, 10, 0, 5, 10, 15, false, 0, 0},             // parallel
        {3, 0, 3, 10, 7, 0, 7, 10, false, 0, 0},               // both of constant X
        {0, 0, 1, 0, 0, 1, 1e6, 1.5, false, 0, 0},             // X at -2e6: beyond the limit
        {0, 0, 0, 1, 999999, 1, 999999, 2, false, 0, 0},       // both of constant X far out
        {0, 0, 1, 1, 999999, 0, 999999, 5, true, 999999, 999999},  // on the limit
        {0, 0, 10, 10, 0, 10, 0, 10, false, 0, 0},             // one point picked twice
        {4, 4, 4, 4, 0, 10, 10, 0, false, 0, 0},               // ... as the first line
    };
    for (const auto& c : cases) {
        const auto p = Kouten4::Intersect(at(c.x1, c.y1), at(c.x2, c.y2), at(c.x3, c.y3), at(c.x4, c.y4));
        // An assertion, because the coordinates below mean nothing once the outcome itself is
        // wrong. The message gives the first point of each line to identify the row.
        ASSERT_EQ(p.has_value(), c.meet) << c.x1 << "," << c.y1 << " " << c.x3 << "," << c.y3;
        if (p) {
            EXPECT_NEAR(p->X, c.X, 1e-6);
            EXPECT_NEAR(p->Y, c.Y, 1e-6);
        }
    }
}

TEST(Kouten4, ProposedAndStoredNames)
{
    // Only the last run of digits is counted up, and the text after it stays: K3B7 becomes K3B8,
    // not K4B7. A name without digits, or a blank one, proposes nothing.
    struct Case {
        const char* last;
        const char* next;
    } cases[] = {{"A10B      ", "A11B"}, {"K3B7      ", "K3B8"}, {"126       ", "127"}, {"ABC       ", ""},
                 {"          ", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Kouten4::NextName(c.last), c.next) << c.last;
    // A blank name falls back to the point's number, which keeps a registered point from being
    // nameless.
    EXPECT_EQ(Kouten4::StoredName("   ", 126), "126");
    EXPECT_EQ(zv::text::trimmed(Kouten4::StoredName("  交点Ａ  ", 5)), "交点Ａ");
    // Seventeen letters are cut to the field's 15 without an error. The window is stricter and
    // refuses a typed name that is too long before it gets this far.
    EXPECT_EQ(Kouten4::StoredName("ABCDEFGHIJKLMNOPQ", 5), "ABCDEFGHIJKLMNO");
    // The last argument is the number of decimals the coordinates are rounded to before they are
    // stored. A half goes away from zero: -2.0000005 becomes -2.000001.
    const auto r = Kouten4::Record(7, "P", {1.23456789, -2.0000005}, 6);
    EXPECT_DOUBLE_EQ(r.X, 1.234568);
    EXPECT_DOUBLE_EQ(r.Y, -2.000001);
    EXPECT_EQ(r.Code, 12);
    EXPECT_EQ(r.H, 0);
}

class Kouten4Report : public testing::PlaneSiteTest {};

TEST_F(Kouten4Report, NineEntriesToAPage)
{
    // One state is passed through all ten calls; it carries the page number and the fill from one
    // entry to the next, and so decides where page 2 begins.
    ReportState state;
    const Kouten4::EntryPoint p[4] = {{1, "A         ", 1, 2}, {2, "B         ", 3, 4}, {3, "C         ", 5, 6},
                                      {4, "D         ", 7, 8}};
    const Kouten4::EntryPoint k{12, "K1        ", 1234.5, -0.25};
    for (int i = 0; i < 10; ++i)
        Kouten4::AppendEntry(folder() / Kouten4::ReportName, state, p, k);
    const auto got = lines(Kouten4::ReportName);
    // One empty line, six heading lines and nine entries of five lines fill indexes 0 to 51. The
    // form feed is 52, the second heading 53 to 58 and the tenth entry 59 to 63.
    ASSERT_EQ(got.size(), 1u + 6 + 9 * 5 + 1 + 6 + 5);
    EXPECT_EQ(got[0], "");
    EXPECT_EQ(got[1], std::string(100, ' ') + "Page   1");
    EXPECT_EQ(got[2], std::string(98, ' ') + "世界測地系");
    EXPECT_EQ(got[3], std::string(46, ' ') + "４  点  交  点  座  標  計  算");
    EXPECT_EQ(got[5], "          登録No   点 名             Ｘ座標       Ｙ座標    登録No   点 名             Ｘ座標"
                      "       Ｙ座標");
    EXPECT_EQ(got[6], std::string(40, ' ') + "m" + std::string(12, ' ') + "m" + std::string(36, ' ') + "m" +
                          std::string(12, ' ') + "m");
    // Each line of the survey takes one half of the page: p[0] stands above p[1] on the left, and
    // p[2] above p[3] on the right. The first row therefore shows points 1 and 3.
    EXPECT_EQ(got[7], "              1  ( A          )        1.000        2.000       3  ( C          )        5.000"
                      "        6.000");
    EXPECT_EQ(got[8].substr(9, 6), "     2");
    // Thousands are set off by a blank rather than a comma, and the report rounds to three
    // decimals: 1234.5 prints as 1 234.500.
    EXPECT_EQ(got[9], std::string(52, ' ') + "[交点]     12  ( K1         )    1 234.500       -0.250");
    EXPECT_EQ(got[10], "");
    // The tenth entry starts page 2 after a form feed, without the leading empty line.
    EXPECT_EQ(got[52], "\f");
    EXPECT_EQ(got[53], std::string(100, ' ') + "Page   2");
    EXPECT_EQ(got[55], std::string(46, ' ') + "４  点  交  点  座  標  計  算");
    // After ten entries PageNo is already the number the next page will get, and LineCount counts
    // the entries on the current page, not its text lines.
    EXPECT_EQ(state.PageNo, 3);
    EXPECT_EQ(state.LineCount, 1);
}

class Kouten4Window : public testing::PointWindowsTest {
protected:
    void SetUp() override
    {
        PointWindowsTest::SetUp();
        // Points 1-2 lie on y = x and 3-4 on y = 10 - x, which cross at (5, 5). Points 5-6 lie on
        // y = x + 5, parallel to the first line. The next free number is 7.
        registerPoint(1, "A1", 0, 0);
        registerPoint(2, "A2", 10, 10);
        registerPoint(3, "B1", 0, 10);
        registerPoint(4, "B2", 10, 0);
        registerPoint(5, "C1", 0, 5);
        registerPoint(6, "C2", 10, 15);
    }
    static std::string text(QLineEdit* box) { return box->text().toStdString(); }
    // The order matters: a and b make the first line, c and d the second. The fourth pick sets off
    // the calculation, so a message expected from it must be announced before this call.
    void pickFour(frm4Ten_Kouten& w, int a, int b, int c, int d)
    {
        for (int n : {a, b, c, d})
            pick(*w.points, n);
    }
    // Opens the point file anew on each call, so the tests see what the window left on disk and
    // not what its list or boxes show.
    zv::site::TrvRecord stored(int32_t no)
    {
        auto file = zv::site::TrvFile::openCurrent(false);
        return file.read(no);
    }
    int32_t lastNo()
    {
        auto file = zv::site::TrvFile::openCurrent(false);
        return file.lastNo();
    }
};

TEST_F(Kouten4Window, IntersectsRegistersAndProposesTheNextName)
{
    frm4Ten_Kouten w;
    open(w);
    EXPECT_EQ(w.caption(), "４点交点計算");
    EXPECT_EQ(w.Option3->objectName().toStdString(), "Option3");
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    pickFour(w, 1, 2, 3, 4);
    EXPECT_EQ(text(w.txtPX), "          5.000");
    EXPECT_EQ(text(w.txtPY), "          5.000");
    EXPECT_EQ(text(w.txtPNo), "7");
    // The file's last point is named C2, but no name is proposed from it before this window has
    // registered a point of its own.
    EXPECT_EQ(text(w.txtPName), "");
    // The step is back at the first pick, so another four points can follow without a reset.
    EXPECT_EQ(w.PickStep, 1);

    w.txtPName->setText("A10B");
    w.cmdToroku->click();
    auto r = stored(7);
    EXPECT_EQ(zv::text::trimmed(r.Name), "A10B");
    EXPECT_EQ(r.Code, 12);
    EXPECT_DOUBLE_EQ(r.X, 5);
    EXPECT_EQ(lastNo(), 7);
    // Registering empties the picked numbers but keeps the intersection: the next registration, at
    // 8, works without new picks.
    EXPECT_EQ(text(w.txtNo[1]), "");
    EXPECT_TRUE(w.cmdPrint->isEnabled());

    // The same coordinates again, under a blank name: it is named by its number.
    w.txtPNo->setText("8");
    w.txtPName->setText("  ");
    w.cmdToroku->click();
    EXPECT_EQ(zv::text::trimmed(stored(8).Name), "8");

    pickFour(w, 1, 2, 3, 4);
    // The previous point was stored as "8", its number, and that name is counted up like any
    // other. The box holds the proposal padded with blanks.
    EXPECT_EQ(text(w.txtPName), "9              ");
    w.txtPName->setText("A10B");
    w.cmdToroku->click();   // registered at 9 as A10B
    pickFour(w, 1, 2, 3, 4);
    EXPECT_EQ(zv::text::trimmed(text(w.txtPName)), "A11B");

    const auto got = lines(Kouten4::ReportName);
    // Seven lines come before the first entry, then five for each of the three registrations. The
    // intersection is the third line of its entry, hence indexes 9 and 14.
    ASSERT_EQ(got.size(), 7u + 3 * 5);
    EXPECT_EQ(got[9], std::string(52, ' ') + "[交点]      7  ( A10B       )        5.000        5.000");
    EXPECT_EQ(got[14].substr(52), "[交点]      8  ( 8          )        5.000        5.000");
}

// A point and its report entry go together: an entry a full disk stops puts the slot and
// the last number back, says so once and keeps the fields for another try.
TEST_F(Kouten4Window, AReportEntryThatCannotBeWrittenTakesItsPointBack)
{
    frm4Ten_Kouten w;
    open(w);
    pickFour(w, 1, 2, 3, 4);
    w.txtPName->setText("A10B");
    // Taken after the picks and before the click, so the byte comparison below covers the slot and
    // the last number together.
    const std::string points = zv::testing_support::fileBytes(folder() / zv::site::TrvFileName);
    {
        // The enclosing block limits the small disk to the first click; the second one needs room
        // for its entry again.
        zv::testing_support::SmallDisk disk(folder(), 0);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ::testing::_, ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
        w.cmdToroku->click();
        dialogs->verifyAllUsed();
    }
    EXPECT_EQ(zv::testing_support::fileBytes(folder() / zv::site::TrvFileName), points);
    EXPECT_EQ(lastNo(), 6);
    EXPECT_FALSE(exists(Kouten4::ReportName));
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    // The proposed number is still 7, so the second click retries the same point without anything
    // being typed again.
    EXPECT_EQ(text(w.txtPNo), "7");

    w.cmdToroku->click();
    EXPECT_EQ(zv::text::trimmed(stored(7).Name), "A10B");
    ASSERT_TRUE(exists(Kouten4::ReportName));
    EXPECT_EQ(lines(Kouten4::ReportName)[9], std::string(52, ' ') + "[交点]      7  ( A10B       )        5.000        5.000");
}

TEST_F(Kouten4Window, ParallelLinesShowTheBoxAndRegisterNothing)
{
    frm4Ten_Kouten w;
    open(w);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "交点が存在しませんでした。");
    pickFour(w, 1, 2, 5, 6);
    EXPECT_EQ(text(w.txtPX), "");
    EXPECT_EQ(text(w.txtPNo), "");
    // The failed calculation leaves no result behind, so typing a number and clicking 登録 must
    // bring the same box again instead of storing a point.
    dialogs->expectMessage(Answer::OK, "エラー", "交点が存在しませんでした。");
    w.txtPNo->setText("10");
    w.cmdToroku->click();
    dialogs->verifyAllUsed();
    EXPECT_TRUE(stored(10).empty());
    EXPECT_EQ(lastNo(), 6);
    EXPECT_FALSE(exists(Kouten4::ReportName));
}

TEST_F(Kouten4Window, APointPickedTwiceIsNoLine)
{
    frm4Ten_Kouten w;
    open(w);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "交点が存在しませんでした。");
    // Point 3 serves as both ends of the second line, which leaves it without a direction. The
    // window accepts the picks and reports the missing intersection after the fourth.
    pickFour(w, 1, 2, 3, 3);
    dialogs->verifyAllUsed();
    EXPECT_EQ(text(w.txtPX), "");
    EXPECT_EQ(text(w.txtPNo), "");
}

TEST_F(Kouten4Window, ProposesFromTheFileAndNeverLowersItsLastNumber)
{
    frm4Ten_Kouten w;
    open(w);
    // Another program registers point 20 after the list was filled.
    registerPoint(20, "他", 1, 1);
    pickFour(w, 1, 2, 3, 4);
    // The proposal is the file's last number plus one, 20 + 1, read at the time of the picks; the
    // list filled earlier would have given 7.
    EXPECT_EQ(text(w.txtPNo), "21");
    // A number below the last replaces that point and keeps the last number.
    w.txtPNo->setText("3");
    w.txtPName->setText("K");
    w.cmdToroku->click();
    EXPECT_EQ(stored(3).Code, 12);
    EXPECT_EQ(lastNo(), 20);
    // The list's maximum follows the file's last number, not the 3 just registered.
    EXPECT_EQ(text(w.points->txtMax), "20");
}

TEST_F(Kouten4Window, RefusesNumbersOutsideThePointFile)
{
    frm4Ten_Kouten w;
    open(w);
    pickFour(w, 1, 2, 3, 4);
    ScopedDialogs dialogs;
    // The title tells two kinds of refusal apart: エラー for a number that reads but cannot be used,
    // with an empty box treated like 0, and 入力エラー for text that breaks the entry rule. An exponent
    // is not read as a number, and 12.5 fails because no decimals are allowed.
    struct Case {
        const char* number;
        const char* title;
        const char* box;
    } cases[] = {{"0", "エラー", "登録出来ません。"},
                 {"-3", "エラー", "登録出来ません。"},
                 {"", "エラー", "登録出来ません。"},
                 {"50", "エラー", "登録可能点番 を越えています。"},
                 {"1e12", "入力エラー", "「登録No」の 「1e12」 は数値として読めません。"},
                 {"9999999999", "入力エラー", "「登録No」の 「9999999999」 は入力できる範囲を外れています。"},
                 {"12.5", "入力エラー", "「登録No」の 「12.5」 は小数以下 0 桁までで入力してください。"}};
    for (const auto& c : cases) {
        dialogs->expectMessage(Answer::OK, c.title, HasSubstr(c.box));
        w.txtPNo->setText(c.number);
        w.cmdToroku->click();
    }
    dialogs->verifyAllUsed();
    EXPECT_EQ(lastNo(), 6);
    EXPECT_FALSE(exists(Kouten4::ReportName));
    dialogs->expectMessage(Answer::OK, "エラー", "登録可能点番 を越えています。");
    w.txtPNo->setText("50");
    // Leaving the box checks the upper limit by itself, before any click on 登録.
    w.txtPNo_LostFocus();
    dialogs->verifyAllUsed();
}

// The number and name typed for the intersection, then 登録 as the surveyor clicks it: a
// number typed with a comma or a name the point file cannot hold is refused naming its
// box and nothing is registered; full-width digits register as their ASCII number.
TEST_F(Kouten4Window, TypedNumberAndNameFollowTheEntryRule)
{
    namespace keyboard = zv::ui::testing::keyboard;
    frm4Ten_Kouten w;
    open(w);
    // The keyboard input and the focus checks below depend on this being the active window.
    w.activateWindow();
    pickFour(w, 1, 2, 3, 4);
    const std::string before = zv::testing_support::fileBytes(folder() / zv::site::TrvFileName);
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* named;
    };
    // The last name is eight double-byte characters, 16 columns, one more than the field holds.
    // The name registered after the loop has seven and one ASCII letter, exactly 15.
    for (const Case& c : {Case{w.txtPNo, "7,5", "「登録No」の 「7,5」"}, Case{w.txtPNo, "7a", "「登録No」の 「7a」"},
                          Case{w.txtPName, "𠮷田交点", "「点名」の「𠮷」は Shift-JIS にない文字"},
                          Case{w.txtPName, "交点一二三四五六", "「点名」の 「交点一二三四五六」 は長すぎて、ファイルの項目に入りきりません。\n\n半角 15 文字"}}) {
        keyboard::clickInto(c.box);
        keyboard::retypeInto(c.box, c.typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        QTest::mouseClick(w.cmdToroku, Qt::LeftButton);
        QApplication::processEvents();
        // The click also takes the focus out of the box, yet the mistake must be reported once
        // only, and the focus must return to the box at fault.
        EXPECT_EQ(dialogs->records().size(), 1u) << c.typed;
        EXPECT_TRUE(keyboard::hasFocus(c.box)) << c.typed;
        EXPECT_EQ(zv::testing_support::fileBytes(folder() / zv::site::TrvFileName), before) << c.typed;
        // Puts a valid entry back, so that the next case can be refused only for its own box.
        keyboard::retypeInto(c.box, c.box == w.txtPNo ? "7" : "交点");
    }
    // A name of the field's 15 columns is registered whole.
    keyboard::clickInto(w.txtPName);
    keyboard::retypeInto(w.txtPName, "交点一二三四五A");
    keyboard::clickInto(w.txtPNo);
    keyboard::retypeInto(w.txtPNo, "８");
    QTest::mouseClick(w.cmdToroku, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(stored(8).No, 8);
    EXPECT_EQ(zv::text::trimmed(stored(8).Name), "交点一二三四五A");
    EXPECT_DOUBLE_EQ(stored(8).X, 5);
}

TEST_F(Kouten4Window, SixDecimalsRegisterWhileTheReportPrintsThree)
{
    registerPoint(7, "D1", 0, 0);
    registerPoint(8, "D2", 3, 1);
    registerPoint(9, "D3", 0, 1);
    registerPoint(10, "D4", 1, 0);
    frm4Ten_Kouten w;
    open(w);
    // Chosen before the picks, so the result boxes show six decimals where the other tests see
    // three.
    w.Option6->click();
    // y = x / 3 meets y = 1 - x where 4x / 3 = 1, at X 0.75 and Y 0.25.
    pickFour(w, 7, 8, 9, 10);
    EXPECT_EQ(text(w.txtPX), "       0.750000");
    EXPECT_EQ(text(w.txtPY), "       0.250000");
    w.cmdToroku->click();
    EXPECT_DOUBLE_EQ(stored(11).X, 0.75);
    // The name was left blank, so the entry shows the number 11 as the name too.
    EXPECT_THAT(lines(Kouten4::ReportName)[9], HasSubstr("11  ( 11         )        0.750        0.250"));
    // Closing keeps the page and the fill in row 1.
    w.cmdEnd->click();
    const auto rows = bas_4Ten_Gyaku::LoadPageState(folder());
    // The saved page number is the next one to print, as in ReportState: one entry on page 1
    // leaves 2 with a fill of 1.
    EXPECT_EQ(rows[0].SavedPageNo, 2);
    EXPECT_EQ(rows[0].SavedPageFill, 1);
}

}  // namespace
}  // namespace zv::zorvatrine::plane
