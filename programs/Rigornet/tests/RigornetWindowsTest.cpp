// The rigorous network-adjustment program: its start with and without the geoid model
// paths, the toolbar, each step of the panel with its boxes and files, the results list,
// and one job from the data editor through the adjustment to the result tables (whose
// S・T data window offers no network diagram here) and the registration.
#include "control/books/bas_T_GenmituDataLis.h"
#include "control/books/bas_Trv_SeikaSuuti.h"
#include "control/books/bas_XYmou_Seika_34.h"
#include "control/files/AttributeDataFiles.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/files/bas_T_SeikaComment.h"
#include "control/files/RigorousResultFiles.h"
#include "control/forms/frmGenmitu_toTrv.h"
#include "control/forms/frmGenmituKeisan.h"
#include "control/forms/frmGenmituSeika.h"
#include "control/forms/frmGenmituSeika_Data.h"
#include "control/forms/frmT_Seika.h"
#include "control/forms/frmT_SeikaComment.h"
#include "control/forms/frmTrv_SeikaSuuti.h"
#include "control/forms/frmTrv_ZokuseiData.h"
#include "exchange/ResultNumericData.h"
#include "FaultInjection.h"
#include "frmGenmituData.h"
#include "frmGenmituKekkaLis.h"
#include "frmRigornet.h"
#include "GeoidModelFile.h"
#include "InstalledSite.h"
#include "MDIRigornet.h"
#include "ResultNumericDataSteps.h"
#include "RigorousNetworkSample.h"
#include "site/InstallationSettings.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace zv::rigornet::tests {
namespace {

using ::testing::HasSubstr;
using site::gs;
using ui::testing::ScopedLauncher;
using ui::testing::ScopedModals;

const char* const kSiteDataFile = control::bas_T_GenmituData::kDataFile;
const char* const kListing = control::bas_T_GenmituDataLis::kListFile;

// A small whole data file as the editor writes it.
std::vector<std::string> networkData()
{
    namespace entry = control::bas_T_GenmituData::entry;
    int n = 1;
    auto lines = entry::headLines({"試験", "0", "3.50", "1.00", "5.00"}, n);
    auto add = [&](entry::Section s, const entry::Rows& rows) {
        for (auto& l : entry::sectionLines(s, rows, n))
            lines.push_back(l);
    };
    add(entry::Section::Known, {{"K1", "", "1000.000", "1000.000", "100.000"}, {"K2", "", "1000.000", "2000.000", "100.000"}});
    add(entry::Section::Fresh, {{"P1", "", "1500.000", "1500.000", "104.000"}});
    add(entry::Section::Distance, {{"K1", "P1", "707.107"}});
    add(entry::Section::Fixed, {});
    add(entry::Section::Angle, {{"P1", "K1", "0.000000"}, {"", "K2", "270.000000"}});
    add(entry::Section::Height, {});
    for (auto& l : entry::endLines(n))
        lines.push_back(l);
    return lines;
}

class RigornetTest : public ::testing::Test {
protected:
    void SetUp() override { install(9); }
    void TearDown() override
    {
        delete frame_;
        site::resetState();
    }
    void install(int areaNo)
    {
        testing_support::installSite(temp_.path(), {"厳密網試験", areaNo, 1000, true});
        site::writeGeoidPathFile({"/g/1.asc", "/g/2.asc", "/g/3.asc", "2011"});
    }
    std::filesystem::path siteFolder() const { return testing_support::installedSiteFolder(temp_.path()); }
    std::filesystem::path programFolder() const { return testing_support::installedProgramFolder(temp_.path()); }
    bool exists(const char* name) const { return text::findFile(siteFolder(), name).has_value(); }
    void put(const char* name, const std::vector<std::string>& lines) { text::atomicWriteLines(siteFolder() / name, lines); }
    frmRigornet& start()
    {
        frame_ = new MDIRigornet();
        frame_->showFrame();
        EXPECT_NE(frame_->panel(), nullptr);
        return *frame_->panel();
    }
    // The small network of the third grade typed into the editor opened for new data, each
    // tab written and the editor closed with its write confirmed.
    void typeNetworkInEditor(frmRigornet& panel)
    {
        ScopedModals modals;
        modals.expect<frmGenmituData>([&](frmGenmituData& e) {
            e.Combo1->setCurrentIndex(2);   // ３級基準点測量
            e.Combo1_Click();
            testing_support::typeSmallRigorousNetwork(e);
            dialogs_->expectMessage(ui::Answer::Yes, "厳密網データ作成");
            e.cmdEnd_Click();
        });
        panel.cmdDataSinki_Click();
    }
    // The adjustment window's start pressed with both its questions (the XY network's and
    // the height network's) answered Yes.
    void startBothAdjustments(control::forms::frmGenmituKeisan& run)
    {
        dialogs_->expectMessage(ui::Answer::Yes, "ＸＹ網平均計算", HasSubstr("計算を続ける ？"));
        dialogs_->expectMessage(ui::Answer::Yes, "高低網平均計算", HasSubstr("計算を続ける ？"));
        run.cmdStart_Click();
        dialogs_->verifyAllUsed();
    }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    MDIRigornet* frame_ = nullptr;
};

TEST_F(RigornetTest, WithoutGeoidPathsTheFrameStaysWithItsToolbarOnly)
{
    std::filesystem::remove(programFolder() / "GeoidPath.sav");
    dialogs_->expectMessage(ui::Answer::OK, "ジオイド・モデルの設定 エラー");
    MDIRigornet frame;
    frame.showFrame();
    dialogs_->verifyAllUsed();
    EXPECT_TRUE(frame.isLoaded());
    EXPECT_EQ(frame.panel(), nullptr);
    EXPECT_EQ(frame.caption(), "厳密網平均計算  " + gs().GenbaFolder);

    // The toolbar still starts the point-file program, by its file in the program folder.
    text::atomicWriteLines(programFolder() / "Pointregistry", {"#!/bin/sh"});
    ScopedLauncher launcher;
    frame.Toolbar1->trigger();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].program, (programFolder() / "Pointregistry").string());
}

TEST_F(RigornetTest, NewDataAsksBeforeTheOldDataGoAndOpensTheEditorModally)
{
    frmRigornet& panel = start();
    EXPECT_EQ(panel.caption(), "厳密網平均計算");

    // No data yet: the editor opens at once, its grids empty.
    {
        ScopedModals modals;
        modals.expect<frmGenmituData>([&](frmGenmituData& e) {
            EXPECT_EQ(e.LineNo, 1);
            EXPECT_TRUE(e.SS1->GetText(1, 1).empty());
            dialogs_->expectMessage(ui::Answer::Yes, "厳密網データ作成");
            e.cmdEnd_Click();
        });
        panel.cmdDataSinki_Click();
    }
    EXPECT_EQ(ui::backColor(panel.SSPanel[1]), ui::RGB(0, 255, 0));
    dialogs_->verifyAllUsed();

    // Old data and Cancel: the file stays and nothing opens.
    put(kSiteDataFile, {"old"});
    dialogs_->expectMessage(ui::Answer::Cancel, "厳密網データ作成", "今までの平均データが失われます。");
    panel.cmdDataSinki_Click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(text::readLines(siteFolder() / kSiteDataFile), std::vector<std::string>{"old"});

    // OK: the old file goes before the editor opens.
    dialogs_->expectMessage(ui::Answer::OK, "厳密網データ作成", "今までの平均データが失われます。");
    {
        ScopedModals modals;
        modals.expect<frmGenmituData>([&](frmGenmituData& e) {
            EXPECT_FALSE(exists(kSiteDataFile));
            dialogs_->expectMessage(ui::Answer::Yes, "厳密網データ作成");
            e.cmdEnd_Click();
        });
        panel.cmdDataSinki_Click();
    }
    dialogs_->verifyAllUsed();
}

TEST_F(RigornetTest, StepsRefuseWhatTheirFilesOrThisRunDoNotAllow)
{
    frmRigornet& panel = start();
    // The data file opens in the viewer even when it is missing.
    ScopedLauncher launcher;
    panel.cmdDataSyuusei_Click();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.at(0), (siteFolder() / kSiteDataFile).string());

    dialogs_->expectMessage(ui::Answer::OK, "厳密網平均計算", "データファイルがありません。\n\n「データ作成」 からやり直してください。");
    panel.cmdKeisan_Click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(panel.adjustmentWindow(), nullptr);
    EXPECT_EQ(gs().SolutionMode, 0);

    // Result files of an earlier run do not count: the date is this run's.
    put("XYmou_Seika_Keisen.txt", {"old"});
    put("T_Toukyu.sav", {"1,3"});
    dialogs_->expectMessage(ui::Answer::OK, "成果表の作成", "計算日 確認のため 「平均計算」 からやり直してください。");
    panel.cmdSeika_Click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
    EXPECT_EQ(panel.resultMenu(), nullptr);
    EXPECT_EQ(ui::backColor(panel.SSPanel[4]), ui::RGB(0, 255, 0));
    EXPECT_NE(ui::backColor(panel.SSPanel[1]), ui::RGB(0, 255, 0));

    // The registration refuses without adjusted points and closes.
    dialogs_->expectMessage(ui::Answer::OK, "エラー", HasSubstr("* 登録する点がありません。"));
    panel.cmdSeikaToTrv_Click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(panel.registrationWindow(), nullptr);
}

// A known point's row the surveyor cut short in the viewer (its X, Y and H gone) is
// refused with the common box naming the file and line when the adjustment starts: K1 is
// never taken at 0, 0, 0, and no adjusted point is written.
TEST_F(RigornetTest, AHandEditedRowCutShortIsRefusedNamingItsLine)
{
    install(0);
    text::atomicWriteLines(programFolder() / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    auto data = networkData();
    ASSERT_EQ(data.at(5).substr(0, 17), "    4, K1        ");
    data.at(5) = "    4, K1        ,           ,";
    put(kSiteDataFile, data);
    put("T_Toukyu.sav", {"1,3"});
    const auto refusal = HasSubstr("GenmituData.dat の 6 行目を読めません。（項目が 6 個のはずが 3 個です）");
    frmRigornet& panel = start();
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", refusal);
    panel.cmdKeisan_Click();
    dialogs_->verifyAllUsed();
    if (control::forms::frmGenmituKeisan* run = panel.adjustmentWindow()) {
        dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", refusal);
        run->cmdStart_Click();
        dialogs_->verifyAllUsed();
    }
    EXPECT_FALSE(exists(control::kAdjustedPointFile));
}

// The adjustment window opened without the adjustment-kind file names the file it misses.
TEST_F(RigornetTest, AMissingAdjustmentKindFileIsNamed)
{
    install(0);
    text::atomicWriteLines(programFolder() / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    put(kSiteDataFile, networkData());
    frmRigornet& panel = start();
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", HasSubstr("ファイルが見つかりません。 (T_Toukyu.sav)"));
    panel.cmdKeisan_Click();
    dialogs_->verifyAllUsed();
}

// Both adjustments of a run that stops, on a data file damaged or removed while the window
// is open or on a full disk, leave every file of the site as the good run before left it
// (the reports, the result files, the table of the run before) and say what stopped them;
// a good run takes the table of the run before away.
TEST_F(RigornetTest, AStoppedAdjustmentLeavesEveryFileOfTheSiteAsItWas)
{
    install(0);   // a local system: the adjustment loads no geoid model
    text::atomicWriteLines(programFolder() / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    const auto data = testing_support::smallRigorousNetworkFile();
    put(kSiteDataFile, data);
    put("T_Toukyu.sav", {"1,3"});
    frmRigornet& panel = start();
    auto runWindow = [&] {
        panel.cmdKeisan_Click();
        return panel.adjustmentWindow();
    };
    control::forms::frmGenmituKeisan* run = runWindow();
    ASSERT_NE(run, nullptr);
    startBothAdjustments(*run);
    ASSERT_EQ(gs().AbortFlag, 0);
    ASSERT_TRUE(exists("XYmou_Keisan.txt"));
    ASSERT_TRUE(exists("Komou_Keisan.txt"));
    put("XYmou_Seika.txt", {"the table of the good run"});

    const std::string bytes = text::readBytes(siteFolder() / kSiteDataFile);
    auto cut = data;
    cut.at(5) = "    4, K1        ,           ,";
    std::optional<testing_support::FileSizeLimit> full;
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::vector<std::string> boxes;   // what the boxes say, in turn
    };
    const std::vector<Case> cases{
        {"a row cut short", [&] { put(kSiteDataFile, cut); },
         {"GenmituData.dat の 6 行目を読めません。（項目が 6 個のはずが 3 個です）"}},
        {"no data file", [&] { std::filesystem::remove(siteFolder() / kSiteDataFile); }, {"ファイルが見つかりません。"}},
        {"a full disk", [&] { full.emplace(64); }, {"ディスクの空き容量が不足しています。"}},
        // A distance typed a thousand million kilometres off: a unit-weight deviation beyond
        // its rounding, said naming the distance before the question.
        {"a distance beyond any survey", [&] { put(kSiteDataFile, testing_support::smallRigorousNetworkFile("1000000000000.000")); },
         {"単位重量の標準偏差(m0)が大きすぎます。座標近似値から最も離れた観測は 測距データ K2 - P1 です。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run = runWindow();
        ASSERT_NE(run, nullptr);
        c.spoil();
        const auto before = testing_support::treeState(siteFolder());
        for (const std::string& box : c.boxes) dialogs_->expectMessage(ui::Answer::OK, ::testing::_, HasSubstr(box));
        run->cmdStart_Click();
        full.reset();
        dialogs_->verifyAllUsed();
        EXPECT_EQ(gs().AbortFlag, 1);
        EXPECT_TRUE(gs().CalcDate.empty());
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
        text::atomicWrite(siteFolder() / kSiteDataFile, bytes);
    }

    run = runWindow();
    ASSERT_NE(run, nullptr);
    startBothAdjustments(*run);
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_FALSE(exists("XYmou_Seika.txt"));
    EXPECT_TRUE(exists("XYmou_Keisan.txt"));
}

// The height adjustment reads the adjusted points of the horizontal one and writes its
// heights back into them: six adjustments of one network, from approximations some
// centimetres off (solved more than once), write six byte-identical sets of files.
TEST_F(RigornetTest, SixAdjustmentsOfOneNetworkWriteTheSameFiles)
{
    install(0);   // a local system: the adjustment loads no geoid model
    text::atomicWriteLines(programFolder() / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    // K2 - P1 3 mm longer: the approximations are solved more than once.
    const auto data = testing_support::smallRigorousNetworkFile("707.110");
    put(kSiteDataFile, data);
    put("T_Toukyu.sav", {"1,3"});
    frmRigornet& panel = start();
    std::map<std::string, std::string> first;
    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE(round);
        panel.cmdKeisan_Click();
        control::forms::frmGenmituKeisan* run = panel.adjustmentWindow();
        ASSERT_NE(run, nullptr);
        startBothAdjustments(*run);
        ASSERT_EQ(gs().AbortFlag, 0);
        const auto state = testing_support::treeState(siteFolder());
        if (round == 1) {
            first = state;
            ASSERT_TRUE(first.contains(std::string(control::kAdjustedPointFile)));
            continue;
        }
        testing_support::expectSameTree(first, state);
    }
}

TEST_F(RigornetTest, TheEndDeletesTheAdjustedPointsAndEndsTheProgram)
{
    for (bool results : {true, false}) {
        SCOPED_TRACE(results);
        if (results)
            put(control::kAdjustedPointFile, {"x"});
        frmRigornet& panel = start();
        panel.cmdEnd_Click();
        QApplication::processEvents();
        EXPECT_FALSE(frame_->isLoaded());
        EXPECT_FALSE(exists(control::kAdjustedPointFile));
        EXPECT_TRUE(dialogs_->records().empty());
        delete frame_;
        frame_ = nullptr;
    }
}

class ResultListTest : public RigornetTest {
protected:
    void SetUp() override
    {
        RigornetTest::SetUp();
        gs().GenbaFolder = siteFolder().string() + "/";
        gs().ViewerPath = "/usr/bin/true";
    }
    frmGenmituKekkaLis& open()
    {
        list_ = std::make_unique<frmGenmituKekkaLis>();
        list_->showModeless();
        return *list_;
    }
    std::unique_ptr<frmGenmituKekkaLis> list_;
    ScopedLauncher launcher_;
};

TEST_F(ResultListTest, SixEntriesAndTheBooksOpenInTheViewerMarkedReadOnly)
{
    put("XYmou_Keisan.txt", {"book"});
    auto& l = open();
    ASSERT_EQ(l.List1->count(), 6);
    EXPECT_EQ(l.List1->item(0)->text().toStdString(), "1.厳密網平均計算データリスト");
    EXPECT_EQ(l.List1->item(4)->text().toStdString(), "5.成  果  表");
    EXPECT_EQ(gs().GradeCode, 0);   // no T_Toukyu.sav

    l.List1_Click(3);   // the height book, never written: the viewer gets its path all the same
    l.List1_Click(2);
    ASSERT_EQ(launcher_.recorder()->launches.size(), 2u);
    EXPECT_EQ(launcher_.recorder()->launches[0].arguments.at(0), (siteFolder() / "Komou_Keisan.txt").string());
    EXPECT_EQ(std::filesystem::status(siteFolder() / "XYmou_Keisan.txt").permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);

    // Without a grade the S・T entry does nothing.
    l.List1_Click(4);
    EXPECT_TRUE(dialogs_->records().empty());
    EXPECT_EQ(launcher_.recorder()->launches.size(), 2u);
}

TEST_F(ResultListTest, TheStBookFollowsTheGrade)
{
    struct Case {
        const char* kind;
        const char* title;
        const char* text;
        bool opened;
    };
    const Case cases[] = {
        {"1,1", "成果表の為のＳ・Ｔ計算簿",
         "１・２級基準点、等級外の計算及び地籍図根三角測量は、\n\n「成果表の為のＳ・Ｔ計算簿」はありません。", false},
        {"1,20", "成果表の為のＳ・Ｔ計算簿", nullptr, false},
        {"1,4", "成果表", "成果表「出力」上の注意\n\n行の間隔を「通常間隔」にしてください。", true},
        {"1,26", "成果表", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        put("T_Toukyu.sav", {c.kind});
        auto& l = open();
        const size_t before = launcher_.recorder()->launches.size();
        if (c.text)
            dialogs_->expectMessage(ui::Answer::OK, c.title, c.text);
        else
            dialogs_->expectMessage(ui::Answer::OK, c.title);
        l.List1_Click(4);
        dialogs_->verifyAllUsed();
        EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
        EXPECT_EQ(launcher_.recorder()->launches.size(), before + (c.opened ? 1 : 0));
    }
}

TEST_F(ResultListTest, TheDataListingIsWrittenAfreshOrItsAbsenceSaid)
{
    auto& l = open();
    dialogs_->expectMessage(ui::Answer::OK, "厳密網平均計算データ", "「厳密網平均計算データ」 は存在しませんでした。");
    l.List1_Click(1);
    dialogs_->verifyAllUsed();
    EXPECT_TRUE(launcher_.recorder()->launches.empty());

    // A damaged data file: the common error box, no listing opened, the listing of the
    // data before left as it was.
    put(kSiteDataFile, {"only a title"});
    put(kListing, {"listing before"});
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ");
    l.List1_Click(1);
    dialogs_->verifyAllUsed();
    EXPECT_TRUE(launcher_.recorder()->launches.empty());
    EXPECT_EQ(text::readLines(siteFolder() / kListing), std::vector<std::string>{"listing before"});

    // A whole data file: the old, read-only listing is replaced and shown read-only.
    put(kSiteDataFile, networkData());
    put(kListing, {"old"});
    text::setReadOnly(siteFolder() / kListing, true);
    l.List1_Click(1);
    ASSERT_EQ(launcher_.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher_.recorder()->launches[0].arguments.at(0), (siteFolder() / kListing).string());
    const auto listing = text::readLines(siteFolder() / kListing);
    EXPECT_GT(listing.size(), 10u);
    EXPECT_NE(listing[0], "old");
    EXPECT_EQ(std::filesystem::status(siteFolder() / kListing).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
}

// One job as a surveyor runs it: the network typed into the editor (known K1, K2, the new
// point P1 near (1500, 1500), both distances, a direction set at P1, the height pair
// K1 ↔ P1), the adjustment, the result tables with their S・T data window and the
// registration of the adjusted points.
TEST_F(RigornetTest, AJobFromTheEditorToTheRegistration)
{
    install(0);   // a local system: the adjustment loads no geoid model
    text::atomicWriteLines(programFolder() / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    frmRigornet& panel = start();
    typeNetworkInEditor(panel);
    dialogs_->verifyAllUsed();
    ASSERT_TRUE(exists(kSiteDataFile));
    EXPECT_EQ(text::readLines(siteFolder() / "T_Toukyu.sav").at(0), "1,3");

    // The adjustment: known points held fixed.
    panel.cmdKeisan_Click();
    EXPECT_EQ(gs().SolutionMode, 1);
    control::forms::frmGenmituKeisan* run = panel.adjustmentWindow();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->txtKubun->text().toStdString(), "３級基準点測量");
    startBothAdjustments(*run);
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_GE(text::Val(gs().CalcDate), 2000.0);
    const auto points = control::readAdjustedPoints(siteFolder());
    ASSERT_EQ(points.fresh.size(), 1u);
    EXPECT_NEAR(points.fresh[0].X, 1500, 0.001);
    EXPECT_NEAR(points.fresh[0].Y, 1500, 0.001);
    EXPECT_NEAR(points.fresh[0].Height, 105, 0.01);

    // The result tables of the 3rd grade with S・T: the S・T data window offers the
    // station lists only, never the network diagram.
    control::bas_T_SeikaComment::writeCommentFile(siteFolder(), {"", "", "", "", ""});
    panel.cmdSeika_Click();
    EXPECT_EQ(panel.adjustmentWindow(), nullptr);
    control::forms::frmT_Seika* menu = panel.resultMenu();
    ASSERT_NE(menu, nullptr);
    // The attribute data offer the new point with the grade chosen in the editor.
    {
        ScopedModals modals;
        modals.expect<control::forms::frmTrv_属性Data>([](control::forms::frmTrv_属性Data& w) {
            EXPECT_EQ(w.Combo1->currentText().toStdString(), "23:３級基準点");
            ASSERT_EQ(w.PointCount(), 3);
            for (int row = 1; row <= 3; ++row)
                EXPECT_EQ(w.SS1->GetText(2, row), w.SS1->GetText(1, row) == "P1" ? "23:３級基準点" : "")
                    << w.SS1->GetText(1, row);
            w.cmdWrite->click();
        });
        menu->cmdZokuseiData->click();
    }
    ASSERT_TRUE(exists(control::kAttributeFile));
    dialogs_->expectMessage(ui::Answer::Yes, "成果表の作成", "成果表はＳ・Ｔ計算付きにする。？");
    menu->cmdSeika_Click();
    dialogs_->verifyAllUsed();
    ASSERT_NE(menu->stMenu(), nullptr);
    menu->stMenu()->cmdDataIn_Click();
    control::forms::frmGenmituSeika_Data* st = menu->stMenu()->entryWindow();
    ASSERT_NE(st, nullptr);
    EXPECT_FALSE(st->cmdMouzu->isEnabled());
    EXPECT_EQ(st->List1->item(3)->text().toStdString(), "右のリストから");
    EXPECT_EQ(st->List2->count(), 3);

    // The registration takes the adjusted points from the next free number.
    panel.cmdSeikaToTrv_Click();
    EXPECT_EQ(panel.resultMenu(), nullptr);
    control::forms::frmGenmitu_toTrv* reg = panel.registrationWindow();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->Text1->text().toStdString(), "1");

    // A second adjustment stopped at its first question keeps the results of the first,
    // but the result tables are no longer made from them.
    const auto adjusted = testing_support::fileBytes(siteFolder() / control::kAdjustedPointFile);
    panel.cmdKeisan_Click();
    run = panel.adjustmentWindow();
    ASSERT_NE(run, nullptr);
    dialogs_->expectMessage(ui::Answer::No, "ＸＹ網平均計算", HasSubstr("計算を続ける ？"));
    run->cmdStart_Click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / control::kAdjustedPointFile), adjusted);
    dialogs_->expectMessage(ui::Answer::OK, "成果表の作成", "計算日 確認のため 「平均計算」 からやり直してください。");
    panel.cmdSeika_Click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(panel.resultMenu(), nullptr);
}

// The result sheets of a 1st grade network, then the new point moved far beyond any zone
// in the adjusted results: the tables stop with the common box naming the point, and the
// sheets made before, like every other file, stay byte for byte.
TEST_F(RigornetTest, ResultSheetsOfAPointBeyondRangeNameItAndKeepTheSheetsBefore)
{
    const std::string model = gs().ProgramFolder + "geoid.asc";
    testing_support::writeUniformGeoidModel(model, 40.0);
    site::writeGeoidPathFile({model, model, model, "2011"});
    text::atomicWriteLines(programFolder() / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    frmRigornet& panel = start();
    {
        ScopedModals modals;
        modals.expect<frmGenmituData>([&](frmGenmituData& e) {
            e.Combo1->setCurrentIndex(0);
            e.Combo1_Click();
            testing_support::typeSmallRigorousNetwork(e);
            dialogs_->expectMessage(ui::Answer::Yes, "厳密網データ作成");
            e.cmdEnd_Click();
        });
        panel.cmdDataSinki_Click();
    }
    dialogs_->verifyAllUsed();
    panel.cmdKeisan_Click();
    control::forms::frmGenmituKeisan* run = panel.adjustmentWindow();
    ASSERT_NE(run, nullptr);
    startBothAdjustments(*run);
    ASSERT_EQ(gs().AbortFlag, 0);
    ASSERT_EQ(gs().GradeCode, 1);

    control::bas_T_SeikaComment::writeCommentFile(siteFolder(), {"", "", "", "", ""});
    panel.cmdSeika_Click();
    control::forms::frmT_Seika* menu = panel.resultMenu();
    ASSERT_NE(menu, nullptr);
    {
        ScopedModals modals;
        modals.expect<control::forms::frmTrv_属性Data>([](control::forms::frmTrv_属性Data& w) { w.cmdWrite->click(); });
        menu->cmdZokuseiData->click();
    }
    dialogs_->expectMessage(ui::Answer::OK, "成果表の作成", "**  成果表作成 終了  **");
    menu->cmdSeika_Click();
    dialogs_->verifyAllUsed();
    ASSERT_TRUE(exists(control::kGradeTableFile));

    auto points = control::readAdjustedPoints(siteFolder());
    ASSERT_EQ(points.fresh.size(), 1u);
    points.fresh[0].X = 1e12;
    control::writeAdjustedPoints(siteFolder(), points);
    const auto before = testing_support::treeState(siteFolder());
    dialogs_->expectMessage(ui::Answer::OK, "成果表の作成", "今までの 「編集済み」 成果表が失われます。");
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ",
                            HasSubstr("\n点「P1」の成果表の値が大きすぎます。ＸＹ網平均計算の結果を確かめてください。"));
    menu->cmdSeika_Click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(testing_support::treeState(siteFolder()), before);
}

// A network in a plane system, from the editor through the adjustment and the result tables
// to the result numeric data: the business name typed with the input method on and the
// geoid heights chosen go into the file, and the registration of result numeric data reads
// back every adjusted point.
TEST_F(RigornetTest, ResultNumericDataOfAPlaneNetworkHoldTheTypedNameAndTheAdjustedPoints)
{
    const std::string model = gs().ProgramFolder + "geoid.asc";
    testing_support::writeUniformGeoidModel(model, 40.0);
    site::writeGeoidPathFile({model, model, model, "2011"});
    text::atomicWriteLines(programFolder() / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    frmRigornet& panel = start();
    typeNetworkInEditor(panel);
    dialogs_->verifyAllUsed();
    panel.cmdKeisan_Click();
    control::forms::frmGenmituKeisan* run = panel.adjustmentWindow();
    ASSERT_NE(run, nullptr);
    startBothAdjustments(*run);
    ASSERT_EQ(gs().AbortFlag, 0);

    panel.cmdSeika_Click();
    control::forms::frmT_Seika* menu = panel.resultMenu();
    ASSERT_NE(menu, nullptr);
    const auto tablesAsk = [&] {
        dialogs_->expectMessage(ui::Answer::No, "成果表の作成", "成果表はＳ・Ｔ計算付きにする。？");
        dialogs_->expectMessage(ui::Answer::OK, "成果表の作成", "**  成果表作成 終了  **");
    };
    ASSERT_NO_FATAL_FAILURE(testing_support::makeNamedNumericDataAfterTables(*menu, dialogs_, tablesAsk, "３級基準点",
                                                                             "令和６年度　基準点測量"));

    const auto file = siteFolder() / control::bas_Trv_成果数値::kControlPointNumericFile;
    const auto lines = text::readLines(file);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Z00,新設,1,02.00,");
    EXPECT_EQ(lines[1], "Z01,令和６年度　基準点測量,");
    EXPECT_EQ(lines[2], "Z02,0,9,");
    const auto points = exchange::readNumericPoints(file, 9);
    const auto adjusted = control::readAdjustedPoints(siteFolder());
    std::vector<std::string> names;
    for (const auto& p : points) {
        names.push_back(p.name);
        SCOPED_TRACE(p.name);
        const control::AdjustedPointRecord* a = nullptr;
        for (const auto* group : {&adjusted.known, &adjusted.fresh})
            for (const auto& q : *group)
                if (q.PointName == p.name)
                    a = &q;
        ASSERT_NE(a, nullptr);
        EXPECT_NEAR(p.X, a->X, 0.0005);
        EXPECT_NEAR(p.Y, a->Y, 0.0005);
        EXPECT_NEAR(p.H, a->Height, 0.0005);
        EXPECT_EQ(p.system, 9);
    }
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("K1", "K2", "P1"));
    for (const std::string& l : lines)
        if (l.rfind("A01,", 0) == 0) {
            EXPECT_THAT(l, ::testing::EndsWith(",40.000,"));
        }
}

}  // namespace
}  // namespace zv::rigornet::tests
