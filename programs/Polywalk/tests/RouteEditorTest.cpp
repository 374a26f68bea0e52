// The route data editor of the traverse: the blocks it writes in both modes, the limits
// and refusals, the end row on every way of closing after a write, and the route file
// reader the calculations use.
#include "control/files/ReducedObservations.h"
#include "control/files/StepFlags.h"
#include "forms/CallerWindows.h"
#include "frmI_KouteiData.h"
#include "HostileFiles.h"
#include "PolywalkFixture.h"
#include "PolywalkState.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"
#include "TraverseRouteFile.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::polywalk::tests {
namespace {

using site::gs;

// Fixture whose site already holds a work name and two reduced observations, so an editor opened
// on it has stations to offer. The editor is declared last and so destroyed first, before the
// state it was built on and the scripted dialogs it may still call.
class RouteEditorTest : public PolywalkTest {
protected:
    void SetUp() override
    {
        PolywalkTest::SetUp();
        gs().WorkName = "試験路線";
        // P1 stands in both records, once sighted and once occupied, and K2 is only sighted. A
        // station list that forgot to merge the two columns would show four names instead of
        // three.
        control::ReducedObservation a, b;
        a.StationName = "K1";
        a.SightedName = "P1";
        b.StationName = "P1";
        b.SightedName = "K2";
        control::writeReducedObservations(folder(), {a, b});
    }
    // The mode is set in the state before the editor is built from it. The fixture keeps the
    // editor, so the returned reference stays usable after the window is closed, as when a test
    // asks isLoaded() after the end button; a second call destroys the first editor.
    frmI_KouteiData& open(int mode)
    {
        state_.RouteEditorMode = mode;
        editor_ = std::make_unique<frmI_KouteiData>(state_);
        editor_->showModeless();
        return *editor_;
    }
    // Adds the names straight through AddStation, in route order, without clicking the station
    // list.
    void pick(frmI_KouteiData& e, std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            e.AddStation(n);
    }
    std::vector<std::string> file(const char* name) const { return lines(name); }

    PolywalkState state_;
    ui::testing::ScopedDialogs dialogs_;
    std::unique_ptr<frmI_KouteiData> editor_;
};

TEST_F(RouteEditorTest, TraverseRoutesAreWrittenAsABlockAndEndedByTheEndButton)
{
    auto& e = open(kTraverseRouteMode);
    EXPECT_EQ(e.caption(), "トラバース計算 データ作成");
    EXPECT_EQ(e.txtFileMei->text().toStdString(), "PolywalkData.dat");
    EXPECT_EQ(gs().PlotPickForm, 6);
    EXPECT_EQ(forms::plotPickFormCallers().find(6), &e);
    EXPECT_EQ(e.List2->count(), 3);  // K1, P1 and the only sighted K2
    EXPECT_EQ(e.Option[1]->text().toStdString(), "１．結合方向取付（両方）");

    e.Option[1]->click();
    EXPECT_EQ(e.Label7->text().toStdString(), "＊ 後視点、起点、節点、・ ・ ・ 、終点、前視点の順に       入力してください。");
    pick(e, {"K0", "K1", "", "P1", "K2", "K3"});  // a blank name adds nothing
    // Set to something other than 1 beforehand, so that the 1 found after the write must come from
    // the write.
    gs().PlotMarkColor = 6;
    e.cmdWrite_Click();
    EXPECT_EQ(e.txtRosen->text().toStdString(), "2");
    EXPECT_EQ(gs().PlotMarkColor, 1);
    EXPECT_FALSE(e.Option[1]->isChecked());  // types 1 to 4 are chosen again for each route
    e.Option[5]->click();
    pick(e, {"P1", "K1"});
    e.cmdWrite_Click();
    EXPECT_TRUE(e.Option[5]->isChecked());   // an open route's type stays
    e.cmdEnd_Click();
    EXPECT_FALSE(e.isLoaded());

    // Row numbers run on through the file and leave out the two heading lines. Route 1 takes rows
    // 1 to 7 (its head, five stations and the blank row that ends it), route 2 takes 8 to 11, and
    // the end row is 12.
    EXPECT_EQ(file(kTraverseRouteFile),
              (std::vector<std::string>{"      ※※  トラバース計算 データ作成  ※※   [ PolywalkData.dat ]", "作業名 ： 試験路線",
                                        "    1,    1,路線 , 1, 結合トラバース", "    2, K0        ,", "    3, K1        ,",
                                        "    4, P1        ,", "    5, K2        ,", "    6, K3        ,", "    7,           ,",
                                        "    8,    2,路線 , 5, 開放トラバース", "    9, P1        ,", "   10, K1        ,",
                                        "   11,           ,", "   12,,,,** DATA END **"}));
    const auto routes = readTraverseRoutes(folder() / kTraverseRouteFile);
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_EQ(routes[0].number, 1);
    EXPECT_EQ(routes[0].type, 1);
    // The reader hands the names back padded to their 10 columns, so a caller comparing them with
    // plain names has to trim or pad first.
    EXPECT_EQ(routes[0].stations, (std::vector<std::string>{"K0        ", "K1        ", "P1        ", "K2        ", "K3        "}));
    EXPECT_EQ(routes[1].type, 5);
}

TEST_F(RouteEditorTest, HeightRoutesOfferFourTypesAndClosingWithoutARouteLeavesNoFile)
{
    auto& e = open(kHeightRouteMode);
    EXPECT_EQ(e.caption(), "概算標高の計算 データ作成");
    EXPECT_TRUE(e.Option[2]->isHidden());
    EXPECT_TRUE(e.Option[3]->isHidden());
    e.Option[4]->click();
    EXPECT_EQ(e.Label7->text().toStdString(), "＊ 起点、節点、・ ・ ・ 、起点の順に入力してください。");
    // With no route written, the end button must not create a file holding nothing but headings
    // and an end row.
    e.cmdEnd_Click();
    EXPECT_FALSE(exists(kHeightRouteFile));
}

TEST_F(RouteEditorTest, TheHundredAndFirstStationIsRefusedAndTheRouteStillEnds)
{
    auto& e = open(kHeightRouteMode);
    e.Option[1]->click();
    std::vector<std::string> names;
    for (int i = 1; i <= 100; ++i)
        names.push_back("P" + std::to_string(i));
    for (const auto& n : names)
        e.AddStation(n);
    // The list holds 13 rows, not 100, and the newest station is in the last of them; the written
    // file below is what shows that all 100 were kept.
    EXPECT_EQ(e.List1->count(), 13);
    EXPECT_EQ(e.List1->item(12)->text().toStdString(), "P100      ");
    dialogs_->expectMessage(ui::Answer::OK, "エラー", "計算点 Over Flow Max=100点");
    e.AddStation("P101");
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
    e.cmdWrite_Click();
    const auto rows = file(kHeightRouteFile);
    // Two heading lines, the route's head, 100 stations and the closing blank row make 104. The
    // end row is not among them because the editor is still open. A line's index is its printed
    // number plus 1, so P100 at index 102 carries number 101.
    ASSERT_EQ(rows.size(), 2u + 1 + 100 + 1);
    EXPECT_EQ(rows[102], "  101, P100      ,");
    EXPECT_EQ(rows[103], "  102,           ,");
}

TEST_F(RouteEditorTest, OneClearTakesBackTheLastStation)
{
    auto& e = open(kHeightRouteMode);
    e.cmdOneClear_Click();  // empty route: nothing happens
    EXPECT_EQ(e.List1->count(), 10);
    pick(e, {"K1", "P1"});
    e.cmdOneClear_Click();
    // One station is left, followed by the blank slot for the next; InputRow is that slot's
    // number, 1 + 1 = 2.
    ASSERT_EQ(e.List1->count(), 2);
    EXPECT_EQ(e.List1->item(0)->text().toStdString(), "K1        ");
    EXPECT_EQ(e.List1->item(1)->text().toStdString(), "          ");
    EXPECT_EQ(gs().InputRow, 2);
}

TEST_F(RouteEditorTest, RefusalsWriteNothing)
{
    auto& e = open(kTraverseRouteMode);
    // No route type is chosen before these stations go in, which is what the first refusal is
    // about.
    pick(e, {"K1", "P1"});
    dialogs_->expectMessage(ui::Answer::OK, "エラー", "路線の種類を選んでください。");
    e.cmdWrite_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
    EXPECT_FALSE(exists(kTraverseRouteFile));
    EXPECT_EQ(gs().InputRow, 3);  // the stations stay

    // A name with a comma or a quote would break the comma-separated file.
    for (const char* bad : {"A,B", "C\"D"}) {
        SCOPED_TRACE(bad);
        // A refused route keeps its stations, so without the reset K1 and P1 would still head the
        // next one. The type is then chosen so that the write gets as far as checking the names.
        e.ResetRoute();
        e.Option[1]->click();
        pick(e, {"K1", bad});
        // The box is expected only after the names are picked: AddStation takes such a name
        // without a message, and it is the write that refuses it.
        dialogs_->expectMessage(ui::Answer::OK, "エラー", ::testing::HasSubstr("「,」 又は 「\"」"));
        e.cmdWrite_Click();
        EXPECT_FALSE(exists(kTraverseRouteFile));
    }
}

// The route number typed as a surveyor types it, then 書き込み: a whole number of 1 to
// 32767 (what the route file's 5 columns and the calculation's 16 bits hold) is the route
// row's number, full-width digits as ASCII; anything else is refused naming the box, never
// read by its leading digits, and nothing is written.
TEST_F(RouteEditorTest, ARouteNumberIsAWholeNumberOfItsColumnsOrRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    struct Case {
        const char* typed;
        const char* route;    // the route number as the route row holds it; "" refused
        const char* message;  // what the refusal says
    };
    const Case cases[] = {
        {"12345", "12345", ""},
        {"３２７６７", "32767", ""},
        {"12a", "", "「路線」の 「12a」 は数値として読めません。"},
        {"1,2", "", "「路線」の 「1,2」 は数値として読めません。"},
        {"12.5", "", "「路線」の 「12.5」 は小数以下 0 桁までで入力してください。"},
        {"32768", "", "「路線」の 「32768」 は入力できる範囲を外れています。\n\n1 ～ 32767 で入力してください。"},
        {"123456", "", "「路線」の 「123456」 は入力できる範囲を外れています。"},
        {"0", "", "「路線」の 「0」 は入力できる範囲を外れています。"},
        {"-3", "", "「路線」の 「-3」 は入力できる範囲を外れています。"},
        {"", "", "「路線」の 「」 は入力できる範囲を外れています。\n\n1 ～ 32767 で入力してください。"},
    };
    auto& e = open(kTraverseRouteMode);
    // The two accepted numbers are the first two cases, and the row check below counts on that: it
    // knows only the numbers 1 and 5. A third accepted route would start at row 9 and need its own
    // prefix.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const size_t before = exists(kTraverseRouteFile) ? file(kTraverseRouteFile).size() : 0;
        // InputRow is 1 only while the route is empty, at the start and after a successful write.
        // After a refusal the two stations are still there, and picking them again would make a
        // route of four.
        if (gs().InputRow == 1) {
            e.Option[5]->click();
            pick(e, {"P1", "K1"});
        }
        keyboard::clickInto(e.txtRosen);
        keyboard::retypeInto(e.txtRosen, c.typed);
        if (*c.route == '\0')
            dialogs_->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr(c.message));
        QTest::mouseClick(e.cmdWrite, Qt::LeftButton);
        // Checked inside the loop, so a refusal that shows no box fails under its own case and its
        // unused expectation cannot be met by a later one.
        dialogs_->verifyAllUsed();
        const std::vector<std::string> written = exists(kTraverseRouteFile) ? file(kTraverseRouteFile) : std::vector<std::string>{};
        if (*c.route == '\0') {
            EXPECT_EQ(written.size(), before);  // nothing written
            EXPECT_EQ(gs().InputRow, 3);        // the stations stay to be written
            EXPECT_TRUE(keyboard::hasFocus(e.txtRosen));
            continue;
        }
        ASSERT_GT(written.size(), before);
        // The first route's head follows the two heading lines, at index 2 with row number 1. Its
        // block is four rows (head, two stations, blank), so the file then has 6 lines and the
        // second head lands at index 6 with row number 5.
        EXPECT_EQ(written[before == 0 ? 2 : before], std::string(before == 0 ? "    1," : "    5,") + c.route + ",路線 , 5, 開放トラバース");
    }
    e.cmdEnd_Click();
    // Only the two accepted numbers became routes; the eight refusals left no trace in the
    // finished file.
    EXPECT_EQ(readTraverseRoutes(folder() / kTraverseRouteFile).size(), 2u);
}

TEST_F(RouteEditorTest, ClosingAfterAWriteInAnyWayEndsTheFile)
{
    auto& e = open(kTraverseRouteMode);
    // A line break inside the work name would split the file's second line and shift every row the
    // reader expects after it, so the two lines are joined into one name.
    e.txtSagyou->setPlainText(QString::fromUtf8("二行の\r\n作業名"));
    e.Option[6]->click();
    pick(e, {"K1", "P1"});
    e.cmdWrite_Click();
    EXPECT_EQ(gs().WorkName, "二行の作業名");
    // The end button is not pressed here: unloading alone has to add the end row, which follows
    // the head, two stations and blank row as number 5.
    e.unload();  // the close box, or another step closing the editor
    const auto rows = file(kTraverseRouteFile);
    EXPECT_EQ(rows[1], "作業名 ： 二行の作業名");
    EXPECT_EQ(rows.back(), "    5,,,,** DATA END **");
    EXPECT_EQ(readTraverseRoutes(folder() / kTraverseRouteFile).size(), 1u);
}

TEST_F(RouteEditorTest, TheReaderStopsAtRouteZeroAndNeedsTheEndRow)
{
    // Route number 0 ends the reading just as the end row does: this file has no end row, yet it
    // reads without an error and station B never appears in a route.
    writeLines(kHeightRouteFile, {"banner", "作業名 ： x", "    1,    3,路線 , 4, 閉合トラバース", "    2, A         ,",
                                  "    3,           ,", "    4,    0,路線 , 1, 結合トラバース", "    5, B         ,",
                                  "    6,           ,"});
    const auto routes = readTraverseRoutes(folder() / kHeightRouteFile);
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_EQ(routes[0].number, 3);
    EXPECT_EQ(routes[0].stations, std::vector<std::string>{"A         "});

    writeLines(kTraverseRouteFile, {"banner", "作業名 ： x", "    1,    1,路線 , 1, 結合トラバース", "    2, A         ,"});
    // A file that ends inside a route is refused naming the line where it ends.
    testing_support::expectRefusedNamingLine([&] { readTraverseRoutes(folder() / kTraverseRouteFile); },
                                             kTraverseRouteFile, 4, "（路線の途中でファイルが終わっています）");
    // A missing file raises an error instead of giving an empty list, which a calculation could
    // take for a site without routes.
    EXPECT_EQ(testing_support::errorNumberOf([&] { readTraverseRoutes(folder() / "none.dat"); }), text::err::FileNotFound);
}

// A route's type is one of the six the calculation knows: the first and the last read, one
// outside them is refused at the route's row instead of stopping the run with a bare fault.
TEST_F(RouteEditorTest, ARouteTypeOutsideTheSixIsRefusedAtItsRow)
{
    for (const char* type : {"1", "6", "0", "7", "-1"}) {
        SCOPED_TRACE(type);
        writeLines(kTraverseRouteFile, {"banner", "作業名 ： x", "    1,    1,路線 , 5, 開放トラバース", "    2, A         ,",
                                        "    3,           ,", std::string("    4,    2,路線 , ") + type + ", 種類",
                                        "    5, B         ,", "    6,           ,", "    7,,,,** DATA END **"});
        const int t = std::stoi(type);
        if (t >= 1 && t <= 6) {
            const auto routes = readTraverseRoutes(folder() / kTraverseRouteFile);
            ASSERT_EQ(routes.size(), 2u);
            EXPECT_EQ(routes[1].type, t);
            continue;
        }
        EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readTraverseRoutes(folder() / kTraverseRouteFile); },
                                                           kTraverseRouteFile, 6, "", text::err::Subscript),
                  "（路線の種類は 1 から 6 までです）");
    }
}

TEST_F(RouteEditorTest, TheRouteFileReaderReadsOrRaisesOnDamagedFiles)
{
    // Converted to CP932 with CR LF line ends, because the damage is done to the bytes of the file
    // and not to decoded text.
    const std::string good = text::toCp932(
        "banner\r\n作業名 ： x\r\n    1,    1,路線 , 1, 結合トラバース\r\n    2, A         ,\r\n    3, B         ,\r\n"
        "    4,           ,\r\n    5,,,,** DATA END **\r\n");
    // Flattens the routes into one string so that two readings can be compared at once; the
    // undamaged file gives 1/1, then A and B each padded to 10 columns after a slash, then a
    // semicolon.
    const auto read = [&] {
        std::string s;
        for (const auto& r : readTraverseRoutes(folder() / kTraverseRouteFile)) {
            s += std::to_string(r.number) + "/" + std::to_string(r.type);
            for (const auto& n : r.stations) s += "/" + n;
            s += ";";
        }
        return s;
    };
    testing_support::expectTextReaderSound(folder() / kTraverseRouteFile, good, read);
    // The prefix is the start of the end row in the sound text above, so it has to change with the
    // row count if stations are added there.
    testing_support::expectRowsRefusedNamingTheLine(folder() / kTraverseRouteFile, good, read, "    5,");
}

}  // namespace
}  // namespace zv::polywalk::tests
