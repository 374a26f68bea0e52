// The route longitudinal and cross-section SIMA conversion window, reached from the route
// menu: an export to a chosen file, then the import of that file with profiles only.
#include "corridor/RoadTextFile.h"
#include "FaultInjection.h"
#include "MainFrameFixture.h"
#include "route/forms/frmRDJyuOudan_toSima.h"
#include "route/ProfileFiles.h"
#include "route/RoadsectionResults.h"
#include "site/Globals.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/FileDialogTyping.h"
#include "Zorvatrine/exchange/frmRD_toGrand.h"

#include <QPushButton>
#include <QRadioButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

// Most tests of this fixture first call chooseRouteSite, then writeResults, and only then open the
// window from the menu. A test that leaves out writeResults gives the window a site for which it
// has written no route results.
class RouteSimaWindow : public zv::zorvatrine::testing::MainFrameTest {
protected:
    std::filesystem::path site() const { return sites() / "SiteA"; }
    // The site as the site manager leaves it, with its work name.
    void chooseRouteSite()
    {
        // The site is chosen first and the work name set after it; the window shows that name in
        // txtSagyou as it opens.
        chooseSite("SiteA");
        zv::site::gs().WorkName = "作業 SiteA";
    }
    void writeResults()
    {
        // NO.0 has no pile height (nullopt) and NO.1 has 12.5, so one export covers both a blank
        // and a filled column.
        zv::text::atomicWriteLines(site() / zv::route::kRoadprofileKekkaFile,
                                   {"路線A,", zv::route::kekkaSavRow("NO.0", 0.0, 0.0, std::nullopt),
                                    zv::route::kekkaSavRow("NO.1", 20.0, 12.0, 12.5)});
        // One complete section, at NO.1 only: station line, one point, station end, then the line
        // that ends the file.
        zv::text::atomicWriteLines(site() / zv::route::kRoadsectionKekkaFile,
                                   {"路線A,", zv::route::roadsectionStationLine("NO.1", 20.0, 12.0, 12.5),
                                    zv::route::roadsectionPointLine(0.0, 12.0, 12.5, ""),
                                    zv::route::kRoadsectionStationEnd, zv::route::kRoadsectionEndLine});
    }
};

TEST_F(RouteSimaWindow, ExportThenImportProfilesOnly)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseRouteSite();
    writeResults();
    click(frame, "RD_toSima_Click");
    // The cast gives null when the window did not open or is of another class, so the assertion
    // after it must stand before the first use of w.
    auto* w = dynamic_cast<zv::route::forms::frmRDJyuOudan_toSima*>(frame.openWindow("frmRDJyuOudan_toSima"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtSagyou->text().toStdString(), "作業 SiteA");
    // The result button stays disabled until a conversion has gone through.
    EXPECT_FALSE(w->cmdKekka->isEnabled());

    {
        ScopedDialogs dialogs;
        // With neither export nor import chosen, the start button answers with this box and asks
        // for no file.
        dialogs->expectMessage(Answer::OK, "エラー", "変換方法を選択してください。");
        w->cmdHenkan->click();
    }
    const std::string sim = (site() / "route.sim").string();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "縦・横断データ → SIMAデータ 変換", ::testing::HasSubstr("SIMAデータの書き込み場所"));
        dialogs->expectSaveFile(sim);
        // Choosing the export is what opens the message and the save dialog, so both answers have
        // to be scripted before this click.
        w->Option1->click();
    }
    EXPECT_EQ(w->txtRosenMei->text().toStdString(), "路線A");
    // The window shows the file name without its folder, although the dialog was given the full
    // path.
    EXPECT_EQ(w->txtFileMei->text().toStdString(), "route.sim");
    {
        ScopedDialogs dialogs;
        // A direction and a file are not enough: the range is a separate choice and has its own
        // refusal.
        dialogs->expectMessage(Answer::OK, "エラー", "変換の範囲を選択してください。");
        w->cmdHenkan->click();
    }
    // This range takes profiles and sections together, as the H01 row and the closing I99 line of
    // the written file show.
    w->Option5->click();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "縦・横断データ ←→ SIMAデータ 変換", "**  変換 終了  **");
        w->cmdHenkan->click();
    }
    EXPECT_TRUE(w->cmdKekka->isEnabled());
    const auto lines = zv::text::readLines(sim);
    // Stops here on a short file, since the lines below index it directly.
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[0], "Z00,／ Zorvatrine 縦・横断 Sima_Format ／,");
    // The missing pile height of NO.0 comes out as ten blanks between its commas, not as 0.000.
    EXPECT_EQ(lines[5], "H01,NO.0           ,       0.000,     0.000,          ,1,");
    EXPECT_EQ(lines.back(), "I99,");

    // The file back, profiles only: the sections stay as they were.
    const std::string sectionsBefore = zv::testing_support::fileBytes(site() / zv::route::kRoadsectionKekkaFile);
    // With the profile file gone, one that is there later can only have come from the import.
    std::filesystem::remove(site() / zv::route::kRoadprofileKekkaFile);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "SIMAデータ → 縦・横断データ 変換", "SIMAデータのファイル名を指定してください。");
        dialogs->expectOpenFile(sim);
        w->Option2->click();
    }
    // Choosing the import disables the result button again, though the export before it had
    // enabled it.
    EXPECT_FALSE(w->cmdKekka->isEnabled());
    w->Option3->click();
    {
        ScopedDialogs dialogs;
        // Cancel at the overwrite question ends the conversion before anything is written. The
        // question is asked even though the profile file was just removed.
        dialogs->expectMessage(Answer::Cancel, "SIMAデータ → 縦・横断データ 変換", ::testing::HasSubstr("書き換えられます"));
        w->cmdHenkan->click();
    }
    EXPECT_FALSE(exists(site() / zv::route::kRoadprofileKekkaFile));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "SIMAデータ → 縦・横断データ 変換", ::testing::HasSubstr("書き換えられます"));
        dialogs->expectMessage(Answer::OK, "縦・横断データ ←→ SIMAデータ 変換", "**  変換 終了  **");
        w->cmdHenkan->click();
    }
    // Reads the import back through the route's own reader. Two rows are NO.0 and NO.1, and the
    // pile height 12.5 of NO.1 has survived the way out to text and back.
    const auto profile = zv::route::readProfileResults(site(), zv::route::kRoadprofileKekkaFile);
    ASSERT_TRUE(profile);
    ASSERT_EQ(profile->rows.size(), 2u);
    EXPECT_DOUBLE_EQ(profile->rows[1].pile, 12.5);
    EXPECT_EQ(zv::testing_support::fileBytes(site() / zv::route::kRoadsectionKekkaFile), sectionsBefore);

    w->cmdKekka->click();   // after an import: the companion window
    ASSERT_NE(w->kekkaWindow(), nullptr);
    EXPECT_EQ(w->kekkaWindow()->caption(), "CSV計算書の表示");
    w->cmdCAN->click();
    EXPECT_EQ(frame.openWindow("frmRDJyuOudan_toSima"), nullptr);
}

// A route file cut short inside its section block, imported from the menu: the common
// error box names the file and the line where it ends, and both result files stay as
// they were.
TEST_F(RouteSimaWindow, ImportOfACutFileIsRefusedNamingTheLine)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseRouteSite();
    writeResults();
    const std::string sim = (site() / "route.sim").string();
    // The seventh line has no line end and only two items, I02 and GL, where a section point needs
    // four; these are the numbers the error box gives. The profile block, H00 to H99, is complete.
    zv::testing_support::putBytes(sim, zv::text::toCp932("G00,02,工事,\r\nH00,,路線,\r\n"
                                                         "H01,NO.1,20.000,12.350,          ,1,\r\nH99,\r\n"
                                                         "I00,,路線,\r\nI01,NO.1,20.000,12.350,12.800,\r\nI02,GL,"));
    // Taken once route.sim is in place and before the window opens, so a file added, changed or
    // removed from then on shows as a difference.
    const auto before = zv::testing_support::treeState(site());
    click(frame, "RD_toSima_Click");
    auto* w = dynamic_cast<zv::route::forms::frmRDJyuOudan_toSima*>(frame.openWindow("frmRDJyuOudan_toSima"));
    ASSERT_NE(w, nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "SIMAデータ → 縦・横断データ 変換", "SIMAデータのファイル名を指定してください。");
        dialogs->expectOpenFile(sim);
        w->Option2->click();
    }
    // Both kinds are asked for on purpose. The profile block is readable by itself, so an import
    // that wrote it before reading the sections would change the profile file and fail the
    // comparison at the end.
    w->Option5->click();
    {
        ScopedDialogs dialogs;
        // The overwrite is agreed to, so the refusal that follows comes from reading the file and
        // not from the answer.
        dialogs->expectMessage(Answer::OK, "SIMAデータ → 縦・横断データ 変換", ::testing::HasSubstr("書き換えられます"));
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("route.sim の 7 行目を読めません。（項目が 4 個のはずが 2 個です）"));
        w->cmdHenkan->click();
    }
    EXPECT_FALSE(w->cmdKekka->isEnabled());
    EXPECT_EQ(zv::testing_support::treeState(site()), before);
}

TEST_F(RouteSimaWindow, MissingResultsStopTheExportWithoutAFile)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseRouteSite();
    click(frame, "RD_toSima_Click");
    auto* w = dynamic_cast<zv::route::forms::frmRDJyuOudan_toSima*>(frame.openWindow("frmRDJyuOudan_toSima"));
    ASSERT_NE(w, nullptr);
    const std::string sim = (site() / "none.sim").string();
    {
        ScopedDialogs dialogs;
        // Only the answer is scripted; the wording of this box is checked in the export test.
        dialogs->expectMessage(Answer::OK);
        dialogs->expectSaveFile(sim);
        w->Option1->click();
    }
    // A range has to be chosen, or the start button would stop at the range error before it looks
    // for the results.
    w->Option4->click();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "変換する「縦・横断データ」がありません。\n\n変換を中止します。");
        w->cmdHenkan->click();
    }
    // Naming a file in the save dialog does not create it.
    EXPECT_FALSE(exists(sim));
    EXPECT_FALSE(w->cmdKekka->isEnabled());
}

}  // namespace

namespace {

using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

class RoadTextWindow : public zv::zorvatrine::testing::MainFrameTest {
protected:
    std::filesystem::path site() const { return sites() / "SiteA"; }
};

TEST_F(RoadTextWindow, RouteExportKeepsItsKindWhenTheRiverItemIsChosen)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    // The distance 12.34567 has more decimals than the road text keeps, so that the rounding shows
    // in the exported line.
    zv::text::atomicWriteLines(site() / zv::route::kRoadprofileKekkaFile,
                               {"路線A,", zv::route::kekkaSavRow("NO.0", 0.0, 0.0, std::nullopt),
                                zv::route::kekkaSavRow("NO.1", 12.34567, 10.0, 10.5)});
    click(frame, "RD_toGrand_Click");
    auto* w = dynamic_cast<zv::zorvatrine::exchange::frmRD_toGrand*>(frame.openWindow("frmRD_toGrand"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->caption(), "縦・横断データ→GRAND 変換");
    // isVisibleTo asks whether the control would show inside w, so the answer does not depend on
    // the window itself being on screen.
    EXPECT_TRUE(w->Option3->isVisibleTo(w));
    EXPECT_FALSE(w->lblCome->isVisibleTo(w));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "変換の範囲を選択してください。");
        w->cmdStart->click();
    }
    EXPECT_FALSE(exists(site() / zv::corridor::kRoadTextFile));

    // The river item shows the same window; its kind stays that of the route.
    click(frame, "K_toGrand_Click");
    // The second menu item brings back the same window object, so the caption and kind set by the
    // first item remain.
    EXPECT_EQ(frame.openWindow("frmRD_toGrand"), w);
    EXPECT_EQ(w->caption(), "縦・横断データ→GRAND 変換");
    w->Option1->click();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "Zorvatrine", "縦・横断データ→SEIKO(GRAND)形式　変換終了");
        w->cmdStart->click();
    }
    EXPECT_TRUE(w->cmdList->isEnabled());
    const auto lines = zv::text::readLines(site() / zv::corridor::kRoadTextFile);
    ASSERT_EQ(lines.size(), 6u);
    // The distance is rounded to three decimals and then printed with four: 12.34567 becomes
    // 12.346 and is written 12.3460. Printing it straight with four decimals would give 12.3457.
    EXPECT_EQ(lines[4], "01NO.1           10.0000   10.5000     12.3460");

    // A failed export (no sections file) leaves the result button as the option left it.
    w->Option2->click();
    // Choosing another range disables the list button that the finished export had enabled.
    EXPECT_FALSE(w->cmdList->isEnabled());
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ::testing::_, ::testing::HasSubstr("RoadsectionKekka.sav"));
        w->cmdStart->click();
    }
    EXPECT_FALSE(w->cmdList->isEnabled());
    w->cmdEnd->click();
    EXPECT_EQ(frame.openWindow("frmRD_toGrand"), nullptr);
}

TEST_F(RoadTextWindow, RiverWindowOffersNoBothLayoutAndReportsOverflow)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    // Two heading lines, then 5001 data rows, one more than the 5000 points the export accepts.
    std::vector<std::string> rows = {"本川,", "titles,"};
    for (int i = 1; i <= 5001; ++i)
        rows.push_back(std::to_string(i) + "K,0," + std::to_string(i) + ",0,0,0,0,0,0,10.5,0,0,0,0,0,0,");
    zv::text::atomicWriteLines(site() / "K_JyudanKekka.sav", rows);
    // A recognisable older export, so that a file emptied or half written by the stopped run would
    // be noticed.
    const std::vector<std::string> earlier{"ROAD-1 Text file Ver.1", "   2", "an earlier export"};
    zv::text::atomicWriteLines(site() / zv::corridor::kRoadTextFile, earlier);
    click(frame, "K_toGrand_Click");
    auto* w = dynamic_cast<zv::zorvatrine::exchange::frmRD_toGrand*>(frame.openWindow("frmRD_toGrand"));
    ASSERT_NE(w, nullptr);
    // Opened first from the river item, the same window class takes the river caption, hides
    // Option3 and shows lblCome.
    EXPECT_EQ(w->caption(), "河川縦・横断データ→GRAND 変換");
    EXPECT_FALSE(w->Option3->isVisibleTo(w));
    EXPECT_TRUE(w->lblCome->isVisibleTo(w));
    w->Option1->click();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "Zorvatrine", "縦断 Data Over Flow   MAX = 5000点");
        w->cmdStart->click();
    }
    // The export that stopped leaves the Road.txt of the one before.
    EXPECT_EQ(zv::text::readLines(site() / zv::corridor::kRoadTextFile), earlier);
    EXPECT_FALSE(w->cmdList->isEnabled());
}

}  // namespace

namespace {

// The window's export and import asked again and again, each file named by typing into the
// real file dialog, names that begin alike: each name typed is the file taken, never the last
// one with the new one after it.
TEST_F(RouteSimaWindow, EachTypedFileNameIsTheFileTaken)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseRouteSite();
    writeResults();
    // The files to be opened have to exist beforehand; the b names are left for the export to
    // name.
    for (const char* name : {"a.sim", "a2.sim", "a20.sim"})
        zv::testing_support::putBytes(site() / name, "G00,02,\r\n");
    click(frame, "RD_toSima_Click");
    auto* w = dynamic_cast<zv::route::forms::frmRDJyuOudan_toSima*>(frame.openWindow("frmRDJyuOudan_toSima"));
    ASSERT_NE(w, nullptr);
    // Exports and imports alternate, so each is asked three times with the other in between.
    const struct {
        bool export_;
        const char* name;
    } steps[] = {{true, "b.sim"}, {false, "a2.sim"}, {true, "b2.sim"}, {false, "a.sim"}, {true, "b20.sim"}, {false, "a20.sim"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        ScopedDialogs dialogs;
        // The title is left open because it differs between export and import; this piece of text
        // is common to both.
        dialogs->expectMessage(Answer::OK, ::testing::_, ::testing::HasSubstr("SIMAデータの"));
        zv::ui::testing::FileDialogTyping typing;
        // The answer is set before the click, because the dialog opens and closes within it.
        typing.answerWith(step.name);
        (step.export_ ? w->Option1 : w->Option2)->click();
        ASSERT_EQ(typing.answers().size(), 1u);
        // The name box must be empty before typing. If it still held b.sim, typing a2.sim would
        // give b.sima2.sim.
        EXPECT_EQ(typing.answers()[0].heldBefore, "");
        EXPECT_EQ(w->txtFileMei->text().toStdString(), step.name);
        EXPECT_THAT(zv::ui::testing::popupsShown(), ::testing::IsEmpty());
    }
}

}  // namespace
