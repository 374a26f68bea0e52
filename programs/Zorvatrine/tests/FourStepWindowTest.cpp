// The four-step calculator windows of the main menu: the site gate, the four steps over
// the member's data file and report, and the boxes they show.
#include "control/adjust/bas_ST_Keisan.h"
#include "FaultInjection.h"
#include "geodesy/forms/frmGeoid_Data.h"
#include "geodesy/forms/frmST_Data.h"
#include "HostileFiles.h"
#include "MainFrameFixture.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/geodesy/frmBL_UTM_Data.h"
#include "Zorvatrine/geodesy/frmBLH_XYZData.h"
#include "Zorvatrine/geodesy/frmFourStep.h"
#include "Zorvatrine/geodesy/frmGeoid_Keisan.h"
#include "Zorvatrine/geodesy/frmSA_Data.h"
#include "Zorvatrine/geodesy/frmToueiData.h"
#include "Zorvatrine/geodesy/frmVectorData.h"
#include "Zorvatrine/plane/frmHeron_Data.h"
#include "Zorvatrine/plane/frmHeronKeisan.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

using ::testing::HasSubstr;
using zv::zorvatrine::geodesy::frmFourStep;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;
using zv::ui::testing::ScopedLauncher;

// One hand edit of G2's line in the geoid data file: the text it replaces, the text put in
// its place, and how the refusal names the item.
struct GeoidLineEdit {
    // Looked up from the first "G2" in the file onwards, blanks included, so it has to match the
    // written field exactly.
    const char* sound;
    // The edits in these tests are as wide as the text they replace, 15 characters, so the rest of
    // the line keeps its columns.
    const char* edited;
    // The first half of the text in brackets in the error box; the helper appends `beyond` to it.
    const char* named;
};

// The common ground of the window tests: a site folder, a way to open a calculator through its
// menu handler, and the data and model files the calculations read. Each test loads its own frame
// and chooses the site before it opens a calculator.
class FourStepWindow : public zv::zorvatrine::testing::MainFrameTest {
protected:
    std::filesystem::path site() const { return sites() / "SiteA"; }
    // Gives null both when the handler opened no such window and when the window is not a
    // four-step one, so callers assert the result before using it.
    frmFourStep* open(frmZorvatrine& frame, const std::string& handler, const std::string& window)
    {
        click(frame, handler);
        return dynamic_cast<frmFourStep*>(frame.openWindow(window));
    }
    // Points G1 and G2 typed into the geoid data window of the site open in `frame` (by
    // plane coordinates, in the grid of the plane option, when `byPlane`), written (G2's
    // line must read `g2Line`) and calculated once; then each edit of G2's line in turn: the
    // run stops with the common box naming the file, the line and the item `beyond` of the
    // conversion, and the site folder, the report of the run before included, stays byte for
    // byte.
    void expectEditedGeoidLinesRefused(frmZorvatrine& frame, bool byPlane,
                                       std::initializer_list<std::array<const char*, 3>> typed, const char* g2Line,
                                       std::initializer_list<GeoidLineEdit> edits, const char* beyond);
    // A model file of the national size holding 40.000 m at every node.
    std::filesystem::path writeModel()
    {
        // The same height at every node makes the geoid height 40 m wherever a point lies, so
        // expected results do not depend on the interpolation.
        const std::filesystem::path model = programs() / "model.isg";
        std::string row;
        for (int c = 0; c < 1601; ++c)
            row += "    40.0000";
        row += "\r\n";
        std::string text;
        text.reserve(28 * 8 + 2101 * row.size());
        for (int i = 0; i < 28; ++i)
            text += "header\r\n";
        for (int r = 0; r < 2101; ++r)
            text += row;
        writeBytes(model, text);
        return model;
    }
    // The smallest sound data: two head lines, the system, one pair from A (0, 0) to B (100, 0),
    // the empty row that closes the pair, and the end mark. Lines are CP932 with CR LF, like the
    // other hand-made data files here.
    void putStData()
    {
        std::string bytes;
        for (const char* l : {"h", "w", "    0,AREA =,  9", "    1, A         ,0,0,", "    2, B,100,0,",
                              "    3,           ,               ,               ,",
                              "    4,           ,               , ** DATA END **,"})
            bytes += zv::text::toCp932(l) + "\r\n";
        zv::testing_support::putBytes(site() / "ST_Data.dat", bytes);
    }
};

TEST_F(FourStepWindow, NeedsAChosenSiteAndOpensOnce)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ::testing::_, "現場名を選択してください。");
        click(frame, "Z_STkeisan1_Click");
    }
    // The gate refuses before a window is made, so there is nothing to look up under the window's
    // name.
    EXPECT_EQ(frame.openWindow("frmST_Keisan"), nullptr);
    frame.closeWindow("frmGenbaKanri");
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "Z_STkeisan1_Click", "frmST_Keisan");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), "Ｓ・Ｔ 計算");
    EXPECT_EQ(window->cmdKeisan->text().toStdString(), "Ｓ ・ Ｔ 計 算");
    // A second click hands back the window already open instead of making another.
    EXPECT_EQ(open(frame, "Z_STkeisan1_Click", "frmST_Keisan"), window);
}

TEST_F(FourStepWindow, CalculateWithoutDataShowsOnlyTheMissingFileBoxAndKeepsTheOldReport)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "Z_STkeisan1_Click", "frmST_Keisan");
    ASSERT_NE(window, nullptr);
    // An earlier report lies in the folder without its data file. It must come through the click
    // unchanged, so the data has to be looked for before the report is opened for writing.
    zv::testing_support::putBytes(site() / "ST_Keisan.txt", "old\r\n");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "Ｓ・Ｔ計算", HasSubstr("データファイルがありません。"));
    window->cmdKeisan->click();
    // The expectation matched one part of the text; the record of the same box is read to check
    // another part, the advice to start again from the data step.
    EXPECT_THAT(dialogs->records().at(0).text, HasSubstr("「データ作成」 からやり直してください。"));
    EXPECT_EQ(zv::testing_support::fileBytes(site() / "ST_Keisan.txt"), "old\r\n");
}

TEST_F(FourStepWindow, StCalculationWritesItsReportAndNoKnownPointFiles)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "Z_STkeisan1_Click", "frmST_Keisan");
    ASSERT_NE(window, nullptr);
    putStData();
    zv::testing_support::putBytes(site() / "ST_Keisan.txt", "old\r\n");
    // The old report is write-protected, and the calculation has to replace it all the same.
    zv::text::setReadOnly(site() / "ST_Keisan.txt", true);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "Ｓ・Ｔ計算", "**  計算 終了  **");
        window->cmdKeisan->click();
    }
    const auto report = zv::text::readLines(site() / "ST_Keisan.txt");
    // The page head takes indexes 0 to 9, so index 10 is the base line of the first pair.
    ASSERT_GT(report.size(), 10u);
    EXPECT_THAT(report[10], HasSubstr("A "));
    // rfind with start 0 can match only at the beginning of the name, so this asks that no file
    // name in the site folder starts with the known-point prefix.
    for (const auto& entry : std::filesystem::directory_iterator(site()))
        EXPECT_EQ(entry.path().filename().string().rfind("T_KititenST_", 0), std::string::npos);

    // The launcher records what would be started, so the result button opens no program on the
    // machine running the test.
    ScopedLauncher launcher;
    window->cmdKekka->click();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_THAT(launcher.recorder()->launches[0].arguments.back(), HasSubstr("ST_Keisan.txt"));
    // The new report is write-protected as the old one was: the owner's write bit is off after the
    // run.
    EXPECT_EQ(std::filesystem::status(site() / "ST_Keisan.txt").permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
}

// A calculation that stops, on a pair whose coordinate has letters in it after a sound
// pair, or on a full disk, shows one box and leaves the report of the calculation before
// byte for byte.
TEST_F(FourStepWindow, ACalculationThatStopsKeepsTheReportOfTheOneBefore)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "Z_STkeisan1_Click", "frmST_Keisan");
    ASSERT_NE(window, nullptr);
    putStData();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "Ｓ・Ｔ計算", "**  計算 終了  **");
        window->cmdKeisan->click();
    }
    // The reference for the cases below: the report of a sound run, which must not be empty or the
    // comparison would prove nothing.
    const std::string report = zv::testing_support::fileBytes(site() / "ST_Keisan.txt");
    ASSERT_FALSE(report.empty());

    // Held outside the cases so that the disk case can start the limit inside its own step and the
    // loop can lift it. Resetting it when no limit is set does nothing, so the loop need not know
    // which case it runs.
    std::optional<zv::testing_support::FileSizeLimit> full;
    const struct {
        const char* what;
        std::function<void()> spoil;
        ::testing::Matcher<const std::string&> box;
    } cases[] = {
        {"a coordinate with letters in it",
         [&] {
             std::string bytes;
             // The pair A–B is sound and the second pair has the letter O in D's coordinate,
             // "1O0". The run therefore gets past one good pair before it fails, and that pair's
             // lines must not reach the report.
             for (const char* l : {"h", "w", "    0,AREA =,  9", "    1, A         ,0,0,", "    2, B,100,0,",
                                   "    3,           ,               ,               ,", "    4, C         ,0,0,",
                                   "    5, D,1O0,0,", "    6,           ,               ,               ,",
                                   "    7,           ,               , ** DATA END **,"})
                 bytes += zv::text::toCp932(l) + "\r\n";
             zv::testing_support::putBytes(site() / "ST_Data.dat", bytes);
         },
         HasSubstr("ST_Data.dat")},
        {"a full disk", [&] { full.emplace(64); }, HasSubstr("ディスクの空き容量が不足しています。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        {
            ScopedDialogs dialogs;
            // The title is left open because the cases share this line; each case recognises its
            // box by the text.
            dialogs->expectMessage(Answer::OK, ::testing::_, c.box);
            window->cmdKeisan->click();
            // Lifted before the data is put back below: that file is longer than 64 bytes and
            // could not be written under the limit.
            full.reset();
            dialogs->verifyAllUsed();
        }
        EXPECT_EQ(zv::testing_support::fileBytes(site() / "ST_Keisan.txt"), report);
        // Restores sound data, so the next case can fail from its own cause alone.
        putStData();
    }
}

TEST_F(FourStepWindow, StReportIsTheSameForTheEntryWindowsFileAndThePairFile)
{
    // A site of system 9, where the lines get their arc-to-chord corrections, chosen in
    // the site manager.
    makeSite("SiteA");
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSiteInManager(frame, "SiteA");
    // The corrections depend on the system, so the test stops here if the site manager did not set
    // system 9.
    ASSERT_EQ(zv::site::gs().AreaNo, 9);
    frmFourStep* window = open(frame, "Z_STkeisan1_Click", "frmST_Keisan");
    ASSERT_NE(window, nullptr);
    struct Point {
        const char* name;
        double X, Y;
    };
    const Point points[] = {{"A", 1000.5, -2000.25}, {"B", 1500, 300},  {"C", -800, 1200.125},
                            {"D", 0, 0},             {"E", 3.5, -4}};
    // The entry window: base A with sights B and C, an empty row, base D with sight E.
    window->cmdDataSinki->click();
    auto* data = dynamic_cast<zv::geodesy::forms::frmST_Data*>(window->entryWindow());
    ASSERT_NE(data, nullptr);
    // Grid rows and columns count from 1. The empty name matches no point, so row 4 stays blank
    // but still counts, and that blank row separates base A from base D.
    int row = 1;
    for (const char* name : {"A", "B", "C", "", "D", "E"}) {
        for (const Point& p : points)
            if (std::string(name) == p.name) {
                data->SS1->SetText(1, row, p.name);
                data->SS1->SetText(2, row, zv::text::plainNumber(p.X));
                data->SS1->SetText(3, row, zv::text::plainNumber(p.Y));
            }
        ++row;
    }
    data->cmdWrite_Click();
    // Each call expects the finish box once and returns the report just written, so the two
    // layouts of the data run through the very same steps.
    const auto calculate = [&] {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "Ｓ・Ｔ計算", "**  計算 終了  **");
        window->cmdKeisan->click();
        return zv::text::readLines(site() / "ST_Keisan.txt");
    };
    const auto fromEntry = calculate();
    // The pairs are A–B, A–C and D–E. B and C are both sighted from A, because a base holds until
    // the next blank row.
    ASSERT_EQ(fromEntry.size(), 10u + 3 * 3) << "three pairs of three lines after the page head";

    // The same three pairs in the known-point layout: one sight per base, each pair closed.
    std::vector<zv::control::KnownPointRow> table;
    for (const Point& p : points)
        table.push_back({"", p.name, p.X, p.Y, 0, 0});
    std::string bytes;
    // Here base A is written out again for its second sight, and an empty name closes each pair.
    // The site's system, 9, goes in as a number and must agree with the one the entry window
    // wrote, or the corrections would differ.
    for (const auto& l : zv::control::bas_ST_Keisan::knownPointStDataLines(
             "作業", 9, {"A", "B", "", "A", "C", "", "D", "E", ""}, table))
        bytes += zv::text::toCp932(l) + "\r\n";
    zv::testing_support::putBytes(site() / "ST_Data.dat", bytes);
    // This compares the whole reports, head lines included. The run overwrites the first report,
    // which is why that one was kept in memory.
    EXPECT_EQ(calculate(), fromEntry);
    // Three lines to a pair after ten head lines put the second pair at index 13, with its base A
    // first and its sight C next.
    EXPECT_THAT(fromEntry[13], HasSubstr("A "));
    EXPECT_THAT(fromEntry[14], HasSubstr("C "));
    for (const auto& entry : std::filesystem::directory_iterator(site()))
        EXPECT_EQ(entry.path().filename().string().rfind("T_KititenST_", 0), std::string::npos)
            << entry.path().filename();
}

TEST_F(FourStepWindow, NewDataAsksBeforeDiscardingAndCancelKeepsTheFile)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "Z_STkeisan1_Click", "frmST_Keisan");
    ASSERT_NE(window, nullptr);
    // No data yet: the entry window opens at once.
    window->cmdDataSinki->click();
    EXPECT_NE(dynamic_cast<zv::geodesy::forms::frmST_Data*>(window->entryWindow()), nullptr);
    // Another step closes it.
    {
        // The edit step starts an outside program, so the recording launcher has to be in place
        // before the click.
        ScopedLauncher launcher;
        window->cmdDataSyuusei->click();
        EXPECT_EQ(launcher.recorder()->launches.size(), 1u);
    }
    EXPECT_EQ(window->entryWindow(), nullptr);
    putStData();
    {
        ScopedDialogs dialogs;
        // Cancel leaves the step without effect: the data file stays and no entry window opens.
        dialogs->expectMessage(Answer::Cancel, "Ｓ・Ｔ計算データ作成", "今までのデータが失われます。");
        window->cmdDataSinki->click();
    }
    EXPECT_TRUE(std::filesystem::exists(site() / "ST_Data.dat"));
    EXPECT_EQ(window->entryWindow(), nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "Ｓ・Ｔ計算データ作成", "今までのデータが失われます。");
        window->cmdDataSinki->click();
    }
    // The old file is gone as soon as the question is answered with OK, before anything new has
    // been written.
    EXPECT_FALSE(std::filesystem::exists(site() / "ST_Data.dat"));
    EXPECT_NE(window->entryWindow(), nullptr);
}

}  // namespace

namespace {

using zv::zorvatrine::geodesy::frmBL_UTM_Data;
using zv::ui::testing::ScopedModals;

class UtmFourStepWindow : public FourStepWindow {
protected:
    // Opens the entry window from "データ 作成" and fills the showing tab's rows.
    void enter(frmFourStep& window, const std::string& zone,
               const std::vector<std::array<const char*, 3>>& rows, std::function<void(frmBL_UTM_Data&)> more = {})
    {
        // The entry window is modal, so the click below does not return until it closes. The work
        // inside it has to be registered beforehand, and it has to end with the window closed.
        ScopedModals modals;
        modals.expect<frmBL_UTM_Data>([&](frmBL_UTM_Data& data) {
            data.txtZone->setText(QString::fromStdString(zone));
            // Runs after the zone and before the rows, so a caller can change the window's
            // settings, the tab for instance, before the cells are filled.
            if (more)
                more(data);
            int r = 1;
            for (const auto& row : rows) {
                for (int c = 0; c < 3; ++c)
                    data.SS1->SetText(c + 1, r, row[static_cast<size_t>(c)]);
                ++r;
            }
            data.cmdWrite->click();
            // A refused write leaves the window open. It is closed by hand here, or the click on
            // the data step would not come back.
            if (data.isLoaded())
                data.unload();
        });
        window.cmdDataSinki->click();
    }
};

TEST_F(UtmFourStepWindow, ZonesOutsideTheRangeAreRefusedAndNothingIsWritten)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "Z_BLUTM_Click", "frmBL_UTM");
    ASSERT_NE(window, nullptr);
    // A number below and one above the zone used in the next test, and an empty box. The box must
    // be scripted before `enter`, because the refusal is raised while the modal window is still
    // running.
    for (const char* zone : {"30", "61", ""}) {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("ゾーンが適用範囲に有りません。"));
        enter(*window, zone, {{"P1", "35", "135"}});
        // The check also keeps the rounds independent: a file left behind would make the next
        // click ask about discarding data, a box that is not scripted here.
        EXPECT_FALSE(std::filesystem::exists(site() / "BL_UTM.dat")) << zone;
    }
}

TEST_F(UtmFourStepWindow, CentralMeridianOfZone53ThroughTheWholeWindow)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "Z_BLUTM_Click", "frmBL_UTM");
    ASSERT_NE(window, nullptr);
    // The zone belongs to the run: the site's plane rectangular system stays as it was for
    // the programs that follow.
    const int siteSystem = zv::site::gs().AreaNo;
    // If the site's own system were 53, a zone that leaked into the shared settings would go
    // unnoticed by the checks below.
    ASSERT_NE(siteSystem, 53);
    enter(*window, "53", {{"P1", "35", "135"}});
    EXPECT_EQ(zv::site::gs().AreaNo, siteSystem);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "BL_UTM変換", "**  計算 終了  **");
        window->cmdKeisan->click();
    }
    EXPECT_EQ(zv::site::gs().AreaNo, siteSystem);
    const auto report = zv::text::readLines(site() / "BL_UTM.txt");
    ASSERT_GE(report.size(), 13u);
    // Zone 53 has its central meridian at 53·6 - 183 = 135°, the point's own longitude. The angle
    // is therefore zero, the easting is exactly the 500 000 m offset, and the scale factor is
    // 0.9996.
    EXPECT_THAT(report[11], HasSubstr("+ 0  0  0.0000"));
    EXPECT_THAT(report[12], HasSubstr("500 000.000              0.999600"));
}

TEST_F(UtmFourStepWindow, BadDirectionInAFileEditedByHandGivesItsBox)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "Z_BLUTM_Click", "frmBL_UTM");
    ASSERT_NE(window, nullptr);
    // The line with the zone is sound, so the box about the first line must come from the "9,x"
    // before it.
    zv::testing_support::putBytes(site() / "BL_UTM.dat", "9,x\r\nw\r\n    0,Zone =, 53\r\n");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "データ 不備", HasSubstr("データの１行目に識別番号が入ってない。"));
    window->cmdKeisan->click();
}

}  // namespace

namespace {

using zv::zorvatrine::geodesy::frmVectorData;

TEST_F(FourStepWindow, BaselineVectorsFromTheEntryWindowToTheBook)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "Z_XYZ_NEU_Click", "frmBaseLineVector");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->cmdKekka->text().toStdString(), "計算書の表示・出力");
    {
        ScopedDialogs dialogs;
        // One box for two clicks on the write button: the first click lacks the latitude and
        // leaves the window open, the second finds it filled in and closes the window.
        dialogs->expectMessage(Answer::OK, "エラー", "既知点の緯度（Ｂ）を入力して下さい。");
        ScopedModals modals;
        modals.expect<frmVectorData>([](frmVectorData& data) {
            data.txtName->setText("K1");
            data.cmdWrite->click();
            EXPECT_TRUE(data.isLoaded());
            data.txtB->setText("35");
            data.txtL->setText("135");
            // The second tab takes the components as north, east and up, so the 1 in column 3 is a
            // step of 1 to the north; the cells left empty count as zero.
            data.SSTab->setCurrentIndex(1);
            for (auto [c, t] : {std::pair{1, "A"}, {2, "B"}, {3, "1"}})
                data.SS2->SetText(c, 1, t);
            data.cmdWrite->click();
            EXPECT_FALSE(data.isLoaded());
        });
        window->cmdDataSinki->click();
    }
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "基線ベクトル各成分変換", "**  変換 終了  **");
        window->cmdKeisan->click();
    }
    const auto report = zv::text::readLines(site() / "XYZ_NEU.txt");
    ASSERT_GE(report.size(), 12u);
    // One unit north at latitude 35°, longitude 135° is X = -sin35·cos135 = 0.406, Y =
    // -sin35·sin135 = -0.406 and Z = cos35 = 0.819.
    EXPECT_THAT(report[11], HasSubstr("→      0.406   -0.406    0.819"));
}

}  // namespace

namespace {

// The entry window's cells typed as a surveyor types them: a latitude that is no packed
// angle, a longitude with a comma and a point name with a comma (an item more in the
// comma-separated rows) are refused naming the row and column as 書き込み is clicked, and
// nothing is written; full-width digits are written as ASCII.
TEST_F(FourStepWindow, TheGeocentricEntryRefusesACellThatIsNoValueOfItsColumn)
{
    namespace keyboard = zv::ui::testing::keyboard;
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "Z_BLH_XYZkeisan1_Click", "frmBLH_XYZKeisan");
    ASSERT_NE(window, nullptr);
    const auto data = site() / "BLH_XYZ.dat";
    {
        ScopedModals modals;
        modals.expect<zv::zorvatrine::geodesy::frmBLH_XYZData>([&](zv::zorvatrine::geodesy::frmBLH_XYZData& w) {
            w.activateWindow();
            for (auto [c, t] : {std::pair{1, "EQ"}, {2, "北緯"}, {4, "東経"}})
                w.SS1->SetText(c, 1, t);
            // One round of the loop: the column, the text typed into it, the part of the box that
            // names the cell, and the value that mends it.
            struct Case {
                int col;
                const char* typed;
                const char* named;
                const char* sound;
            };
            // As a packed angle 35.6 would be 35°60′, and there are no 60 minutes. The comma cases
            // stand for text that would split into two items once it is in the file.
            for (const Case& c : {Case{3, "35.6", "1 行目の「緯　　度」の 「35.6」 は角度として読めません", "35"},
                                  Case{5, "139,45", "1 行目の「経  度」の 「139,45」", "139"},
                                  Case{6, "1e3", "1 行目の「楕円体高」の 「1e3」", "0"},
                                  Case{1, "E,Q", "1 行目の「測点名」に「,」", "EQ"}}) {
                SCOPED_TRACE(c.typed);
                w.SS1->SetFocus();
                w.SS1->SetActiveCell(c.col, 1);
                keyboard::type(c.typed);
                // Made anew in each round, so that a box answers to the cell typed in that round
                // and not to one left over from another.
                ScopedDialogs dialogs;
                dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
                // Sends real press and release events to the button, unlike click(), so the cell
                // editor meets the click as it would from a user.
                QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
                QApplication::processEvents();
                dialogs->verifyAllUsed();
                EXPECT_TRUE(w.isVisible());
                EXPECT_FALSE(std::filesystem::exists(data));
                // Mends the cell while the window is still open. Without it, the next round could
                // be refused for this cell instead of its own.
                keyboard::retypeInto(w.SS1, c.sound);
            }
            // The last write is the one that succeeds. The latitude is retyped in full-width
            // digits and full-width point, and the active cell is moved away before the click.
            w.SS1->SetActiveCell(3, 1);
            keyboard::type("３５．０４２３１８４６");
            w.SS1->SetActiveCell(1, 1);
            QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        });
        window->cmdDataSinki->click();
    }
    const auto lines = zv::text::readLines(data);
    ASSERT_GE(lines.size(), 4u);
    // The first point comes after three head lines. Both angles are written with eight decimals,
    // so the typed 139 reads 139.00000000.
    EXPECT_THAT(lines[3], HasSubstr("35.04231846"));
    EXPECT_THAT(lines[3], HasSubstr("139.00000000"));
}

TEST_F(FourStepWindow, GeocentricCoordinatesFromTheEntryWindowToTheBook)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "Z_BLH_XYZkeisan1_Click", "frmBLH_XYZKeisan");
    ASSERT_NE(window, nullptr);
    {
        ScopedModals modals;
        modals.expect<zv::zorvatrine::geodesy::frmBLH_XYZData>([](zv::zorvatrine::geodesy::frmBLH_XYZData& data) {
            // At latitude 0, longitude 0 and height 0 the X coordinate is the ellipsoid's long
            // half-axis, 6 378 137.000. The second row is the south pole, where Z is the short
            // half-axis with a minus sign, which also shows that the choice of 南緯 turns the sign.
            for (auto [c, t] : {std::pair{1, "EQ"}, {2, "北緯"}, {3, "0"}, {4, "東経"}, {5, "0"}, {6, "0"}})
                data.SS1->SetText(c, 1, t);
            for (auto [c, t] : {std::pair{1, "POLE"}, {2, "南緯"}, {3, "90"}, {4, "西経"}, {5, "0"}, {6, "0"}})
                data.SS1->SetText(c, 2, t);
            data.cmdWrite->click();
        });
        window->cmdDataSinki->click();
    }
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "BLH_XYZ変換", "**  計算 終了  **");
        window->cmdKeisan->click();
    }
    const auto report = zv::text::readLines(site() / "BLH_XYZ.txt");
    ASSERT_GE(report.size(), 15u);
    EXPECT_THAT(report[7], HasSubstr("Ｘ =  6 378 137.000"));
    EXPECT_THAT(report[13], HasSubstr("Ｚ = -6 356 752.314"));
}

}  // namespace

namespace {

TEST_F(FourStepWindow, SaPairsFromTheEntryWindowToTheBook)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "Z_SAkeisan1_Click", "frmSA_Keisan");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), "Ｓ・A 計算");
    window->cmdDataSinki->click();
    auto* data = dynamic_cast<zv::zorvatrine::geodesy::frmSA_Data*>(window->entryWindow());
    ASSERT_NE(data, nullptr);
    int row = 1;
    // A is the base of B and C, the blank row ends its group, and D and E lie at the same place.
    for (auto [name, B, L] : {std::array{"A", "35", "135"}, {"B", "35.01", "135"}, {"C", "35", "135.01"},
                              {"", "", ""}, {"D", "36", "140"}, {"E", "36", "140"}}) {
        data->SS1->SetText(1, row, name);
        data->SS1->SetText(2, row, B);
        data->SS1->SetText(3, row, L);
        ++row;
    }
    data->cmdWrite_Click();
    // A successful write closes the entry window by itself.
    EXPECT_EQ(window->entryWindow(), nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "Ｓ・Ａ計算", "**  計算 終了  **");
        window->cmdKeisan->click();
    }
    const auto report = zv::text::readLines(site() / "SA_Keisan.txt");
    // Nine head lines, then three lines to each of the pairs A–B, A–C and D–E. Base and sight are
    // the first two lines of a pair, hence the indexes 9 and 10, 12 and 13, 15 and 16 below.
    ASSERT_EQ(report.size(), 1u + 8 + 3 * 3);
    for (auto [line, name] : {std::pair{9, "A "}, {10, "B "}, {12, "A "}, {13, "C "}, {15, "D "}, {16, "E "}})
        EXPECT_EQ(report[static_cast<size_t>(line)].substr(20, 2), name) << line;
    // The pair without length must not stop the run: it gets distance 0.000 and, on the sight's
    // line, 180° as its direction.
    EXPECT_THAT(report[16], HasSubstr("180  0  0.00           0.000"));
}

TEST_F(FourStepWindow, GeoidCalculateOpensItsOptionsAndLeavesTheKnownPointFilesAlone)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "Z_Geoid_Click", "frmGeoid");
    ASSERT_NE(window, nullptr);
    // The same model for the geoid heights and the reference-surface correction.
    const std::filesystem::path model = writeModel();
    // Has to be written before the calculate step, because the options window reads the model
    // paths as it opens.
    zv::site::writeGeoidPathFile({model.string(), model.string(), "", "テスト版"});
    // These belong to the known-point calculation. Each holds its own name as a marker, so a file
    // that was overwritten, emptied or swapped with another shows up in the comparison at the end.
    for (const char* name : {"T_KititenGeoid.sav", "T_KititenGeoidKekka.sav", "T_KititenGeoid_Keisan.txt"})
        zv::testing_support::putBytes(site() / name, std::string("keep ") + name);
    // X/Y points in system 9.
    std::string bytes;
    for (const char* l : {"h", "w", "    9,", "    1, P1        ,      -30000.000,       10000.000,",
                          "    2,           ,                ,                ,",
                          "    3,           ,                , ** DATA END **,"})
        bytes += zv::text::toCp932(l) + "\r\n";
    zv::testing_support::putBytes(site() / "Geoid_Data.dat", bytes);

    window->cmdKeisan->click();
    auto* options = dynamic_cast<zv::zorvatrine::geodesy::frmGeoid_Keisan*>(window->keisanWindow());
    ASSERT_NE(options, nullptr);
    // The box shows the file name without its folder, though the setting holds the whole path.
    EXPECT_EQ(options->txtGeoid_1->text().toStdString(), "model.isg");
    EXPECT_EQ(options->txtGeoidVersion->text().toStdString(), "テスト版");
    {
        ScopedDialogs dialogs;
        // No number of decimals is chosen yet. The run is refused with a box and the options
        // window stays open for the choice.
        dialogs->expectMessage(Answer::OK, "ｼﾞｵｲﾄﾞ高の計算", "計算桁数を選択してください。");
        options->cmdKeisan->click();
    }
    options->Option4->click();
    // The choice goes straight into the settings shared by the whole program, before any
    // calculation.
    EXPECT_EQ(zv::site::gs().CoordDecimals, 4);
    options->cmdKeisan->click();
    // A geoid run that succeeds shows its result list and no finish box, so no dialog is scripted
    // for this click.
    ASSERT_NE(options->resultList(), nullptr);
    EXPECT_EQ(options->resultList()->windowTitle().toStdString(), "ジオイド高の計算");
    EXPECT_FALSE(options->resultList()->lines().empty());
    EXPECT_TRUE(std::filesystem::exists(site() / "Geoid_Keisan.txt"));
    for (const char* name : {"T_KititenGeoid.sav", "T_KititenGeoidKekka.sav", "T_KititenGeoid_Keisan.txt"})
        EXPECT_EQ(zv::testing_support::fileBytes(site() / name), std::string("keep ") + name);
    // Any other step closes the options and the result list.
    {
        ScopedLauncher launcher;
        // The result step starts an outside program, hence the launcher. After this click
        // `options` points to a closed window and must not be used.
        window->cmdKekka->click();
    }
    EXPECT_EQ(window->keisanWindow(), nullptr);
}

// A geoid calculation that stops, on a damaged point file, a model that is not there or a
// full disk, shows one box and leaves the report of the calculation before byte for byte.
TEST_F(FourStepWindow, AGeoidCalculationThatStopsKeepsTheReportOfTheOneBefore)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "Z_Geoid_Click", "frmGeoid");
    ASSERT_NE(window, nullptr);
    const std::filesystem::path model = writeModel();
    const zv::site::GeoidSetting paths{model.string(), model.string(), "", "テスト版"};
    zv::site::writeGeoidPathFile(paths);
    // Rewrites the whole point file with the given X text, so the same helper both spoils and
    // mends the data. The options window can stay open meanwhile, since the points are read at
    // each calculation.
    auto points = [&](const char* x) {
        std::string bytes;
        for (const std::string& l : {std::string("h"), std::string("w"), std::string("    9,"),
                                    "    1, P1        ,      " + std::string(x) + ",       10000.000,",
                                    std::string("    2,           ,                ,                ,"),
                                    std::string("    3,           ,                , ** DATA END **,")})
            bytes += zv::text::toCp932(l) + "\r\n";
        zv::testing_support::putBytes(site() / "Geoid_Data.dat", bytes);
    };
    points("-30000.000");
    window->cmdKeisan->click();
    auto* options = dynamic_cast<zv::zorvatrine::geodesy::frmGeoid_Keisan*>(window->keisanWindow());
    ASSERT_NE(options, nullptr);
    options->Option4->click();
    options->cmdKeisan->click();
    const std::string report = zv::testing_support::fileBytes(site() / "Geoid_Keisan.txt");
    ASSERT_FALSE(report.empty());

    // The options window takes the model paths of the settings as it opens.
    auto reopen = [&](const zv::site::GeoidSetting& setting) {
        zv::site::writeGeoidPathFile(setting);
        window->cmdKeisan->click();
        // The calculate step may put another window in place of the old one, so the shared pointer
        // is renewed and the decimals are chosen again.
        options = dynamic_cast<zv::zorvatrine::geodesy::frmGeoid_Keisan*>(window->keisanWindow());
        ASSERT_NE(options, nullptr);
        options->Option4->click();
    };
    std::optional<zv::testing_support::FileSizeLimit> full;
    // Each case brings its own way back, because the causes differ: the point file, the model
    // setting, or a limit that the loop itself lifts.
    struct Case {
        const char* what;
        std::function<void()> spoil, mend;
        ::testing::Matcher<const std::string&> box;
    };
    const std::vector<Case> cases{
        {"a coordinate with letters in it", [&] { points("-3OOOO.000"); }, [&] { points("-30000.000"); },
         HasSubstr("Geoid_Data.dat")},
        {"no geoid model",
         [&] {
             // Works on a copy, so `paths` stays sound for the mending step.
             auto missing = paths;
             missing.GeoidFile1 = (programs() / "none.isg").string();
             reopen(missing);
         },
         [&] { reopen(paths); }, HasSubstr("ジオイド・モデルが設定されていない。")},
        {"a full disk", [&] { full.emplace(64); }, [] {}, HasSubstr("ディスクの空き容量が不足しています。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        // The assertion inside `reopen` leaves only that lambda. This one stops the test itself if
        // the window could not be reopened.
        ASSERT_NE(options, nullptr);
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, ::testing::_, c.box);
            options->cmdKeisan->click();
            // Lifted as soon as the click is over, so that the limit does not reach the files
            // written for later cases.
            full.reset();
            dialogs->verifyAllUsed();
        }
        EXPECT_EQ(zv::testing_support::fileBytes(site() / "Geoid_Keisan.txt"), report);
        c.mend();
    }
}

// Runs in three stages: the points are typed and written by the entry window, one sound
// calculation leaves a report, and then each edit is put into the file and refused. Its assertions
// return from this helper and not from the calling test, so the calls stand last in their tests.
void FourStepWindow::expectEditedGeoidLinesRefused(frmZorvatrine& frame, bool byPlane,
                                                   std::initializer_list<std::array<const char*, 3>> typed,
                                                   const char* g2Line, std::initializer_list<GeoidLineEdit> edits,
                                                   const char* beyond)
{
    frmFourStep* window = open(frame, "Z_Geoid_Click", "frmGeoid");
    ASSERT_NE(window, nullptr);
    const std::filesystem::path model = writeModel();
    zv::site::writeGeoidPathFile({model.string(), model.string(), "", "テスト版"});

    window->cmdDataSinki->click();
    auto* data = dynamic_cast<zv::geodesy::forms::frmGeoid_Data*>(window->entryWindow());
    ASSERT_NE(data, nullptr);
    // The option has to be chosen first, because each kind of coordinates has its own grid and the
    // keys must go to the one that shows.
    if (byPlane)
        data->Option2->click();
    auto* grid = byPlane ? data->SS2 : data->SS1;
    zv::ui::testing::keyboard::clickInto(grid);
    int row = 1;
    for (const auto& texts : typed) {
        for (int col = 1; col <= 3; ++col) {
            // The cell is set before each text, so the result does not depend on where the Tab of
            // the cell before has moved the cursor.
            grid->SetActiveCell(col, row);
            zv::ui::testing::keyboard::type(texts[static_cast<size_t>(col - 1)]);
            zv::ui::testing::keyboard::press(Qt::Key_Tab);
        }
        ++row;
    }
    data->cmdWrite->click();
    const auto file = site() / "Geoid_Data.dat";
    const std::string written = zv::testing_support::fileBytes(file);
    // The edits below search for the written form of the numbers, not the typed one: 36.0000 goes
    // in and 36.00000000 comes out. If the layout of the file ever changes, the test stops here
    // and shows the file.
    ASSERT_NE(written.find(g2Line), std::string::npos) << written;

    window->cmdKeisan->click();
    auto* options = dynamic_cast<zv::zorvatrine::geodesy::frmGeoid_Keisan*>(window->keisanWindow());
    ASSERT_NE(options, nullptr);
    options->Option4->click();
    options->cmdKeisan->click();
    // The report must exist before the edits, so that the snapshots below hold one that could be
    // damaged.
    ASSERT_TRUE(std::filesystem::exists(site() / "Geoid_Keisan.txt"));

    for (const auto& c : edits) {
        SCOPED_TRACE(c.edited);
        // Each edit starts from the text the window wrote, so edits do not add up.
        std::string edited = written;
        // The search begins at G2, so a field of G1 with the same text is left alone. If G2 were
        // missing, the inner search would give npos, the outer one too, and the assertion below
        // would stop the test.
        const size_t at = edited.find(c.sound, edited.find("G2"));
        ASSERT_NE(at, std::string::npos);
        edited.replace(at, std::string(c.sound).size(), c.edited);
        zv::testing_support::putBytes(file, edited);
        // Taken after the edit, so the edited data file is part of what must stay the same.
        const auto before = zv::testing_support::detail::snapshot(site());
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "ｴﾗｰ",
                                   "ｴﾗｰ番号  13  ｴﾗｰが発生しました。\n\nGeoid_Data.dat の 5 行目を読めません。（" +
                                       std::string(c.named) + beyond + "）");
            options->cmdKeisan->click();
            dialogs->verifyAllUsed();
        }
        EXPECT_EQ(zv::testing_support::detail::snapshot(site()), before);
    }
}

// A latitude or longitude hand-edited past what the angle conversion holds.
TEST_F(FourStepWindow, AGeoidAngleBeyondTheConversionIsRefusedNamingFileAndLine)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    // Items are counted by the commas of the line: 1 the number, 2 the name, 3 the latitude, 4 the
    // longitude. The third edit shows that a number without a decimal point is caught as well.
    expectEditedGeoidLinesRefused(frame, false, {{"G1", "35.3020", "139.4530"}, {"G2", "36.0000", "140.0000"}},
                                  "    2, G2        ,    36.00000000,   140.00000000,\r\n",
                                  {
                                      {"    36.00000000", "     40000.0000", "3 番目の項目「40000.0000」"},
                                      {"   140.00000000", "    -40000.0000", "4 番目の項目「-40000.0000」"},
                                      {"    36.00000000", "          32768", "3 番目の項目「32768」"},
                                  },
                                  "が角度の範囲を超えています");
}

// Points typed by plane coordinates, then an X or Y hand-edited past what the projection
// to latitude and longitude takes.
TEST_F(FourStepWindow, AGeoidPlanePositionBeyondTheConversionIsRefusedNamingFileAndLine)
{
    // A site of system 9, chosen in the site manager: its plane coordinates convert in
    // that system.
    makeSite("SiteA");
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSiteInManager(frame, "SiteA");
    ASSERT_EQ(zv::site::gs().AreaNo, 9);
    // One coordinate is edited at a time, but the box gives both, X and Y: the position is refused
    // as a pair, and the untouched value appears beside the bad one.
    expectEditedGeoidLinesRefused(frame, true,
                                  {{"G1", "-30000.000", "10000.000"}, {"G2", "-31000.000", "12000.000"}},
                                  "    2, G2        ,     -31000.000,      12000.000,\r\n",
                                  {
                                      {"      12000.000", "  100000000.000", "Ｘ「-31000.000」、Ｙ「100000000.000」"},
                                      {"     -31000.000", "1000000000000.0", "Ｘ「1000000000000.0」、Ｙ「12000.000」"},
                                  },
                                  "が座標の範囲を超えています");
}

TEST_F(FourStepWindow, GeoidOptionsWithoutDataShowOnlyTheMissingFileBox)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "Z_Geoid_Click", "frmGeoid");
    ASSERT_NE(window, nullptr);
    // The options window opens even without a data file; the file is missed when the calculation
    // is started from it.
    window->cmdKeisan->click();
    auto* options = dynamic_cast<zv::zorvatrine::geodesy::frmGeoid_Keisan*>(window->keisanWindow());
    ASSERT_NE(options, nullptr);
    // Without a number of decimals the box asking for it could come up instead of the one expected
    // here.
    options->Option3->click();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ジオイド高の計算", HasSubstr("データファイルがありません。"));
    options->cmdKeisan->click();
    EXPECT_EQ(options->resultList(), nullptr);
}

}  // namespace

namespace {

using zv::zorvatrine::geodesy::frmToueiData;

TEST_F(FourStepWindow, SlopeDistancesFromTheEntryWindowToTheBook)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "Z_KeisyaTouei_Click", "frmTouei");
    ASSERT_NE(window, nullptr);
    // Fills one record and writes it. Entry 0 of the array is a filler, so that the indexes match
    // the boxes, which are used from 1 to 15. The two records of this test differ in their names
    // alone.
    const auto type = [](frmToueiData& data, const char* station, const char* reflector) {
        const char* values[16] = {"", station, "35", "135", "10", "1.5", "", "", reflector, "35.003", "135", "20",
                                  "1.5", "", "", "1000"};
        for (int k = 1; k <= 15; ++k)
            data.Text[k]->setText(values[k]);
        data.cmdWrite_Click();
    };
    {
        // Closed without a record: no file is left; "No" keeps the window open.
        ScopedDialogs dialogs;
        // Answers are used in the order they are scripted: the first end click meets No and the
        // window stays, the second meets Yes and it closes.
        dialogs->expectMessage(Answer::No, "投影データ作成", "投影データ作成 を終了しますか ？");
        dialogs->expectMessage(Answer::Yes, "投影データ作成", "投影データ作成 を終了しますか ？");
        ScopedModals modals;
        modals.expect<frmToueiData>([](frmToueiData& data) {
            data.cmdEnd_Click();
            EXPECT_TRUE(data.isLoaded());
            data.cmdEnd_Click();
        });
        window->cmdDataSinki->click();
    }
    EXPECT_FALSE(std::filesystem::exists(site() / "Touei_Data.dat"));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes, "投影データ作成", "投影データ作成 を終了しますか ？");
        ScopedModals modals;
        modals.expect<frmToueiData>([&](frmToueiData& data) {
            type(data, "T1", "R1");
            // Writing a record empties the boxes for the next one, and the window stays open for
            // it.
            EXPECT_EQ(data.Text[1]->text().toStdString(), "");
            type(data, "T2", "R2");
            data.cmdEnd_Click();
        });
        window->cmdDataSinki->click();
    }
    const auto lines = zv::text::readLines(site() / "Touei_Data.dat");
    // Three head lines, nine lines for each of the two records and the end line, 22 in all.
    ASSERT_EQ(lines.size(), 3u + 9 + 9 + 1);
    EXPECT_EQ(lines.back(), "   10    ,             ,** DATA END **,");
    // The file's own name may stand in one line only, so writing the second record must not write
    // the head again.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Touei_Data.dat") != std::string::npos; }),
              1);

    // Without a model set, the model box and no finish box.
    zv::site::writeGeoidPathFile({"", "", "", ""});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ジオイド・モデルの設定 エラー", ::testing::_);
        window->cmdKeisan->click();
    }
    // This calculation takes its model from the third path; the first two, which the geoid
    // calculation uses, can stay empty.
    zv::site::writeGeoidPathFile({"", "", writeModel().string(), "テスト版"});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "厳密傾斜投影計算", "**  計算 終了  **");
        window->cmdKeisan->click();
    }
    const auto report = zv::text::readLines(site() / "Touei_Keisan.txt");
    ASSERT_EQ(report.size(), 1u + 4 + 2 * 16);
    // With ends 10 apart in height, the slope of 1000 is √(1000² - 10²) = 999.950 on the level.
    // The mean height, 16.5 plus the model's 40, takes off another 1000·56.5/6 371 000 = 0.009,
    // which leaves 999.941.
    EXPECT_THAT(report[20], HasSubstr("球面距離 S =        999.941"));
    // Each record takes 16 lines, so the same line of the second one is at 20 + 16. Its values
    // equal the first record's, and so does its distance.
    EXPECT_THAT(report[36], HasSubstr("球面距離 S =        999.941"));
}

// The work name heads the slope-distance data file: a character the file cannot hold is
// refused naming the box as 書き込み is clicked and nothing is written; the name typed
// afterwards is written as typed.
TEST_F(FourStepWindow, SlopeDistanceWorkNameTheFileCannotHoldIsRefused)
{
    namespace keyboard = zv::ui::testing::keyboard;
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "Z_KeisyaTouei_Click", "frmTouei");
    ASSERT_NE(window, nullptr);
    // Both boxes come up while the modal window is open, the refusal first and the question at the
    // end second, so they are scripted before the data step is clicked.
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「作業名」の「𠮷」"));
    dialogs->expectMessage(Answer::Yes, "投影データ作成", "投影データ作成 を終了しますか ？");
    ScopedModals modals;
    modals.expect<frmToueiData>([&](frmToueiData& data) {
        // The other boxes are all filled with sound values, so the work name is the one thing left
        // to refuse.
        const char* values[16] = {"", "T1", "35", "135", "10", "1.5", "", "", "R1", "35.003", "135", "20",
                                  "1.5", "", "", "1000"};
        for (int k = 1; k <= 15; ++k)
            data.Text[k]->setText(values[k]);
        data.activateWindow();
        keyboard::clickInto(data.txtSagyou);
        // 𠮷 is a variant of 吉 that CP932 does not have, while 吉 itself can be written.
        keyboard::retypeInto(data.txtSagyou, "𠮷田");
        QTest::mouseClick(data.cmdWrite, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(std::filesystem::exists(site() / "Touei_Data.dat"));
        // After the refusal the cursor is back in the box at fault, ready for the name to be
        // retyped.
        EXPECT_TRUE(keyboard::hasFocus(data.txtSagyou));
        keyboard::retypeInto(data.txtSagyou, "吉田");
        QTest::mouseClick(data.cmdWrite, Qt::LeftButton);
        QApplication::processEvents();
        data.cmdEnd_Click();
    });
    window->cmdDataSinki->click();
    const auto lines = zv::text::readLines(site() / "Touei_Data.dat");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_THAT(lines, ::testing::Contains(HasSubstr("吉田")));
}

TEST_F(FourStepWindow, HeronAreasFromTheMenuToBothReports)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ::testing::_, "現場名を選択してください。");
        click(frame, "I_Heron_Click");
    }
    EXPECT_EQ(frame.openWindow("frmHeron"), nullptr);
    // The site manager is closed before a site is chosen, so the second click starts from the
    // frame alone.
    frame.closeWindow("frmGenbaKanri");
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "I_Heron_Click", "frmHeron");
    ASSERT_NE(window, nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes, "ヘロンデータ作成", "ヘロンデータ作成 を終了しますか ？");
        ScopedModals modals;
        modals.expect<zv::zorvatrine::plane::frmHeron_Data>([](zv::zorvatrine::plane::frmHeron_Data& data) {
            data.txtGurup->setText("A");
            // The sides 3, 4, 5 have the half sum s = 6 and the area √(6·3·2·1) = 6. The sides 5,
            // 5, 6 have s = 8 and the area √(8·3·3·2) = 12. Together they make the 18.000 of both
            // reports.
            const char* rows[2][4] = {{"T1", "3", "4", "5"}, {"T2", "5", "5", "6"}};
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 4; ++c)
                    data.SS1->SetText(c + 1, r + 1, rows[r][c]);
            data.cmdWrite->click();
            // Writing leaves the window open; the end button closes it after the question scripted
            // above is answered with Yes.
            data.cmdEnd->click();
        });
        window->cmdDataSinki->click();
    }
    window->cmdKeisan->click();
    auto* options = dynamic_cast<zv::zorvatrine::plane::frmHeronKeisan*>(window->keisanWindow());
    ASSERT_NE(options, nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ヘロン面積計算", "**  計算 終了  **");
        options->cmdKeisan->click();
    }
    const auto book = zv::text::readLines(site() / "Heron.txt");
    ASSERT_EQ(book.size(), 15u);
    // The mark in 6 columns, two blanks, then a, b, c, s and the area.
    EXPECT_EQ(book[10], std::string(25, ' ') + "T1    " + "  " + "     3.000       4.000       5.000         6.000"
                                                                "         6.000");
    EXPECT_EQ(book[11], std::string(25, ' ') + "T2    " + "  " + "     5.000       5.000       6.000         8.000"
                                                                "        12.000");
    EXPECT_THAT(book[13], HasSubstr("合計 =          18.000"));
    const auto summary = zv::text::readLines(site() / "HeronSyukei.txt");
    ASSERT_EQ(summary.size(), 11u);
    // The summary has one line for the group, not one for each triangle, so the name A stands
    // beside the total of T1 and T2.
    EXPECT_EQ(summary[8], std::string(34, ' ') + "A" + std::string(9 + 10 + 8, ' ') + "18.000");
    EXPECT_THAT(summary[10], HasSubstr("合計 =          18.000"));
}

// A Heron calculation that stops, on a triangle that cannot be or a full disk, shows one
// box and leaves both reports of the calculation before byte for byte.
TEST_F(FourStepWindow, AHeronCalculationThatStopsKeepsTheReportsBefore)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    frmFourStep* window = open(frame, "I_Heron_Click", "frmHeron");
    ASSERT_NE(window, nullptr);
    // Enters one triangle with sides 3, 4 and `third`, replacing the data of the call before.
    auto enter = [&](const char* third) {
        ScopedDialogs dialogs;
        // The question about discarding comes up from the second call on, when a data file is
        // already there. Scripting it without a file would leave it unused and fail the check at
        // the end.
        if (std::filesystem::exists(site() / "HeronData.dat"))
            dialogs->expectMessage(Answer::OK, ::testing::_, "今までのデータが失われます。");
        dialogs->expectMessage(Answer::Yes, "ヘロンデータ作成", "ヘロンデータ作成 を終了しますか ？");
        ScopedModals modals;
        modals.expect<zv::zorvatrine::plane::frmHeron_Data>([&](zv::zorvatrine::plane::frmHeron_Data& data) {
            data.txtGurup->setText("A");
            const char* row[4] = {"T1", "3", "4", third};
            for (int c = 0; c < 4; ++c)
                data.SS1->SetText(c + 1, 1, row[c]);
            data.cmdWrite->click();
            data.cmdEnd->click();
        });
        window->cmdDataSinki->click();
        dialogs->verifyAllUsed();
    };
    // Opens the options from the calculate step on every call, so the pointer is fresh each time.
    // Title and text come as matchers, since a caller may want an exact text, a part of it, or
    // none.
    auto calculate = [&](const ::testing::Matcher<const std::string&>& title,
                         const ::testing::Matcher<const std::string&>& box) {
        window->cmdKeisan->click();
        auto* options = dynamic_cast<zv::zorvatrine::plane::frmHeronKeisan*>(window->keisanWindow());
        ASSERT_NE(options, nullptr);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, title, box);
        options->cmdKeisan->click();
        dialogs->verifyAllUsed();
    };
    enter("5");
    calculate(::testing::Eq("ヘロン面積計算"), ::testing::Eq("**  計算 終了  **"));
    const std::string book = zv::testing_support::fileBytes(site() / "Heron.txt");
    const std::string summary = zv::testing_support::fileBytes(site() / "HeronSyukei.txt");
    ASSERT_FALSE(book.empty());

    enter("9");   // 3 + 4 < 9: no triangle
    // The box is recognised by its title alone; its text is left open.
    calculate(::testing::Eq("データエラー"), ::testing::_);
    EXPECT_EQ(zv::testing_support::fileBytes(site() / "Heron.txt"), book);
    EXPECT_EQ(zv::testing_support::fileBytes(site() / "HeronSyukei.txt"), summary);

    // 3 + 4 > 6, so this triangle is possible and the disk is the one thing that can stop the run.
    enter("6");
    {
        // The limit covers the calculation alone. The data was entered before it began, and it
        // ends with the block, before the reports are read back.
        zv::testing_support::FileSizeLimit full(64);
        calculate(::testing::Eq("ｴﾗｰ"), HasSubstr("ディスクの空き容量が不足しています。"));
    }
    EXPECT_EQ(zv::testing_support::fileBytes(site() / "Heron.txt"), book);
    EXPECT_EQ(zv::testing_support::fileBytes(site() / "HeronSyukei.txt"), summary);
}

}  // namespace
