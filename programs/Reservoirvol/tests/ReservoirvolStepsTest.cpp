// The frame and step panel of the reservoir capacity program, taken in the order a
// surveyor takes them: search and create the levels, calculate, show the curve, end.
#include "FaultInjection.h"
#include "frmReservoirvol.h"
#include "frmReservoirvolData.h"
#include "frmReservoirvolKeisan.h"
#include "hydraulics/forms/frmGR_K_HA.h"
#include "MDIReservoirvol.h"
#include "ProgramSiteFixture.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "TestFiles.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <optional>
#include <utility>

namespace zv::reservoirvol::tests {
namespace {

using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;

// Adds a small river to the shared program fixture, which supplies the loaded frame and the site
// folder. The step windows are always fetched through the panel, since they are deleted when they
// unload.
class ReservoirvolTest : public testing_support::ProgramSiteFixture<MDIReservoirvol> {
protected:
    ReservoirvolTest() : ProgramSiteFixture(9, "貯水池の作業") {}

    frmReservoirvol* panel() const { return frame->panel(); }
    // Two flow sections 10 m wide, 100 m apart, beds 10.3 and 12, banks 13.2.
    void putRiver()
    {
        std::vector<std::string> results = {"ダム湖"};
        // Both sections are boxes with upright sides at offsets 0 and 10, so the width is 10 m at
        // every level between bed and bank. Filled to 13.2, No.1 is 2.9 m deep (29 m2) and No.2 is
        // 1.2 m deep (12 m2).
        for (const auto& [name, td, bed] : {std::tuple{"No.1", "0", "10.3"}, std::tuple{"No.2", "100", "12"}})
            results.insert(results.end(), {std::string(name) + "," + td + ",13.2,13.2,0,2026.04.01", "63, 0, 13.2",
                                           std::string(" 2, 0, ") + bed, std::string(" 2, 10, ") + bed, "63, 10, 13.2",
                                           "99,          ,"});
        results.push_back(",,,,,,,,,** END **");
        putLines(river::kSectionResultFile, results);
    }
};

TEST_F(ReservoirvolTest, LevelsAreSearchedCreatedCalculatedAndDrawn)
{
    ASSERT_TRUE(frame->isLoaded());
    // The constructor sets the bare title; the site folder behind it shows that the frame has been
    // started on the current site.
    EXPECT_EQ(frame->caption(), "貯水容量計算  " + site::gs().GenbaFolder);
    putRiver();
    panel()->cmdData->click();
    EXPECT_EQ(ui::backColor(panel()->SSPanel[1]), 0x00FF00u);
    frmReservoirvolData* data = panel()->dataWindow();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->txtSagyou->text().toStdString(), "貯水池の作業");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "水位標高検索", HasSubstr("全ての断面"));
        data->cmdSuiiSansyo->click();
    }
    // The highest point 13.2 gives 14 and the lowest bed 10.3 gives 11: both proposals are the
    // next whole metre up.
    EXPECT_EQ(data->txtBP->text().toStdString(), "14");
    EXPECT_EQ(data->txtEP->text().toStdString(), "11");
    data->txtPitch->setText("0.5");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "貯水容量データ作成", "**  作成 終了  **");
        data->cmdWrite->click();
    }
    // Creating the levels closes the window, which deletes itself on unload, so the test asks the
    // panel and no longer touches data.
    EXPECT_EQ(panel()->dataWindow(), nullptr);
    // Three lines stand before the levels and one after them. From 14 down to 11 at 0.5 there are
    // 3 / 0.5 + 1 = 7 levels.
    EXPECT_EQ(lines("ReservoirvolData.dat").size(), 3u + 7u + 1u);

    panel()->cmdKeisan->click();
    frmReservoirvolKeisan* keisan = panel()->calculationWindow();
    ASSERT_NE(keisan, nullptr);
    EXPECT_EQ(keisan->LevelCount, 7);
    {
        // The start button checks the method before the decimals, so each click gets one step
        // further: no method, no decimals, then the run itself.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "貯水容量計算", "計算方法を選択してください。");
        keisan->cmdKeisan->click();
        keisan->Option2->setChecked(true);
        dialogs->expectMessage(Answer::OK, "貯水容量計算", "計算桁を選択してください。");
        keisan->cmdKeisan->click();
        keisan->Opt_2->setChecked(true);
        dialogs->expectMessage(Answer::OK, "貯水容量計算", "**  計算 終了  **");
        keisan->cmdKeisan->click();
    }
    EXPECT_EQ(panel()->calculationWindow(), nullptr);
    // 14 down to 11 all hold storage; the curve starts one level step below them.
    const auto curve = lines("Reservoirvol_HV.dat");
    // One starting point, seven levels and the closing line make 9. The starting point is the
    // lowest level less one pitch, 11 - 0.5 = 10.5, with zero volume.
    ASSERT_EQ(curve.size(), 9u);
    EXPECT_EQ(curve.front(), "10.5,0,\"\"");
    EXPECT_EQ(curve.back(), ",,");

    panel()->cmdHV->click();
    EXPECT_EQ(site::gs().CurveKind, 2);
    ASSERT_NE(panel()->curveWindow(), nullptr);
    // Ending from the panel closes the whole frame and also sets CurveKind back to 0, although the
    // curve window was still open.
    panel()->cmdEnd->click();
    EXPECT_EQ(site::gs().CurveKind, 0);
    EXPECT_FALSE(frame->isLoaded());
}

TEST_F(ReservoirvolTest, StepsWithoutTheirFilesSayWhatIsMissing)
{
    ScopedDialogs dialogs;
    // The site has no level file yet, so the step is refused with a box and no calculation window
    // is created.
    dialogs->expectMessage(Answer::OK, "貯水容量計算", HasSubstr("貯水容量水位データがありません。"));
    panel()->cmdKeisan->click();
    EXPECT_EQ(panel()->calculationWindow(), nullptr);
    dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("貯水容量の結果ファイルがありません。"));
    panel()->cmdHV->click();
    EXPECT_EQ(panel()->curveWindow(), nullptr);

    // Creation refused for a zero end level; an existing file is kept on Cancel.
    panel()->cmdData->click();
    frmReservoirvolData* data = panel()->dataWindow();
    // The end level 0 alone causes the refusal: 100 down to 0 at a pitch of 1 is otherwise a plain
    // descending range.
    data->txtBP->setText("100");
    data->txtEP->setText("0");
    data->txtPitch->setText("1");
    dialogs->expectMessage(Answer::OK, "貯水容量データ作成", "計算開始水位・終了水位を変更してください。");
    data->cmdWrite->click();
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / "ReservoirvolData.dat"));
    // The text is no level data, so finding it unchanged afterwards proves that Cancel neither
    // rewrote nor emptied the file.
    putLines("ReservoirvolData.dat", {"old"});
    dialogs->expectMessage(Answer::Cancel, "貯水容量水位データ作成", "今までの水位データが失われます。");
    panel()->cmdData->click();
    EXPECT_EQ(panel()->dataWindow(), nullptr);
    EXPECT_EQ(lines("ReservoirvolData.dat"), std::vector<std::string>{"old"});
}

// Leaving the pitch: a blank, zero or too fine pitch becomes the finest one; a negative
// one keeps its sign, as the creation takes its size.
TEST_F(ReservoirvolTest, APitchUnderTheFinestInSizeBecomesTheFinest)
{
    panel()->cmdData->click();
    frmReservoirvolData* data = panel()->dataWindow();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->txtPitch->text().toStdString(), "");
    // The limit of 0.01 applies to the size: -0.005 is too fine and becomes a positive 0.01, while
    // -2 is coarse enough and stays. 0.01 itself is accepted.
    for (const auto& [typed, kept] : {std::pair{"", "0.01"}, std::pair{"0", "0.01"}, std::pair{"-0.005", "0.01"},
                                      std::pair{"-2", "-2"}, std::pair{"0.01", "0.01"}, std::pair{"0.5", "0.5"}}) {
        data->txtPitch->setText(typed);
        // Calling the handler directly keeps the test independent of real focus changes.
        data->txtPitch_LostFocus();
        EXPECT_EQ(data->txtPitch->text().toStdString(), kept) << "typed " << typed;
    }
}

// A calculation that stops, on section results that are gone or cut short or on a full
// disk, shows one box and leaves the books and the curve of the run before, and every
// other file, byte for byte; the window stays for another try.
TEST_F(ReservoirvolTest, ACalculationThatStopsKeepsTheBooksOfTheRunBefore)
{
    putRiver();
    panel()->cmdData->click();
    frmReservoirvolData* data = panel()->dataWindow();
    ASSERT_NE(data, nullptr);
    data->txtBP->setText("14");
    data->txtEP->setText("11");
    // 14 down to 11 at a pitch of 1 gives four levels: 14, 13, 12 and 11.
    data->txtPitch->setText("1");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "貯水容量データ作成", "**  作成 終了  **");
        data->cmdWrite->click();
    }
    // Runs one calculation from the panel and expects exactly one box. The titles and texts are
    // matchers, so a case can ask for the whole text or a part of it. A failed ASSERT_NE leaves
    // only this lambda, not the test.
    auto calculate = [&](const ::testing::Matcher<const std::string&>& title,
                         const ::testing::Matcher<const std::string&>& box) {
        panel()->cmdKeisan->click();
        frmReservoirvolKeisan* keisan = panel()->calculationWindow();
        ASSERT_NE(keisan, nullptr);
        keisan->Option1->setChecked(true);
        keisan->Opt_3->setChecked(true);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, title, box);
        keisan->cmdKeisan->click();
        dialogs->verifyAllUsed();
    };
    calculate(::testing::Eq("貯水容量計算"), ::testing::Eq("**  計算 終了  **"));
    ASSERT_TRUE(std::filesystem::exists(siteFolder() / "ReservoirvolKeisan.txt"));
    const std::string results = testing_support::fileBytes(siteFolder() / river::kSectionResultFile);
    // Taken after a good run, so the snapshot holds that run's books and curve, which the failing
    // runs below must leave alone.
    const auto sound = testing_support::treeState(siteFolder());

    // Declared outside the table because the limit has to outlast the spoil function that sets it
    // and stay in force during the calculation.
    std::optional<testing_support::FileSizeLimit> full;
    const struct {
        const char* what;
        std::function<void()> spoil;
        const char* title;
        ::testing::Matcher<const std::string&> box;
        // True where the case itself removes or shortens the section results, so that file must be
        // left out of the comparison.
        bool resultsChanged;
    } cases[] = {
        {"no section results", [&] { std::filesystem::remove(siteFolder() / river::kSectionResultFile); }, "エラー",
         HasSubstr("河川横断の結果ファイルがありません。"), true},
        {"section results cut short",
         [&] { testing_support::putBytes(siteFolder() / river::kSectionResultFile, results.substr(0, results.size() / 2)); },
         "ｴﾗｰ", HasSubstr("ｴﾗｰが発生しました。"), true},
        {"a full disk", [&] { full.emplace(64); }, "ｴﾗｰ", HasSubstr("ディスクの空き容量が不足しています。"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        calculate(::testing::Eq(c.title), c.box);
        // The limit is lifted before the section results are written back below; it would hold for
        // that write too.
        full.reset();
        EXPECT_NE(panel()->calculationWindow(), nullptr);
        // The result file is taken out of both snapshots when the case has spoiled it. Every other
        // file is still compared, so a leftover partial or temporary file would fail the test as
        // well.
        auto expected = sound, now = testing_support::treeState(siteFolder());
        if (c.resultsChanged) {
            expected.erase(river::kSectionResultFile);
            now.erase(river::kSectionResultFile);
        }
        EXPECT_EQ(now, expected);
        // Each case starts from whole section results, so its box can come only from its own
        // fault.
        testing_support::putBytes(siteFolder() / river::kSectionResultFile, results);
    }

    // A level of the level data that is no number ("14.0.0", by its leading number
    // 14.0) is refused naming the file and line when the window opens and again when the
    // run reads it, and nothing is written.
    std::string levels = testing_support::fileBytes(siteFolder() / "ReservoirvolData.dat");
    const size_t at = levels.find("14.000");
    ASSERT_NE(at, std::string::npos);
    testing_support::putBytes(siteFolder() / "ReservoirvolData.dat", levels.replace(at, 6, "14.0.0"));
    const auto spoiled = testing_support::treeState(siteFolder());
    {
        const auto refusal = HasSubstr("ReservoirvolData.dat の 4 行目を読めません。（水位「14.0.0」が数値ではありません）");
        ScopedDialogs dialogs;
        // The same box is expected twice: once from Form_Load, which still leaves the window open,
        // and once from the run started in it.
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", refusal);
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", refusal);
        panel()->cmdKeisan->click();
        frmReservoirvolKeisan* keisan = panel()->calculationWindow();
        ASSERT_NE(keisan, nullptr);
        keisan->Option1->setChecked(true);
        keisan->Opt_3->setChecked(true);
        keisan->cmdKeisan->click();
        dialogs->verifyAllUsed();
    }
    EXPECT_EQ(testing_support::treeState(siteFolder()), spoiled);
}

// An earlier summary that cannot be removed (a folder holds its name) stops the run with
// the error box before anything is written.
TEST_F(ReservoirvolTest, AnEarlierSummaryThatWillNotGoStopsTheRun)
{
    putRiver();
    panel()->cmdData->click();
    frmReservoirvolData* data = panel()->dataWindow();
    ASSERT_NE(data, nullptr);
    data->txtBP->setText("14");
    data->txtEP->setText("11");
    data->txtPitch->setText("1");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "貯水容量データ作成", "**  作成 終了  **");
        data->cmdWrite->click();
    }
    std::filesystem::create_directory(siteFolder() / "ReservoirvolSyukei.txt");
    // The file inside matters: a plain remove can delete an empty folder, but not one that holds
    // something.
    putLines("ReservoirvolSyukei.txt/kept.txt", {"kept"});
    panel()->cmdKeisan->click();
    frmReservoirvolKeisan* keisan = panel()->calculationWindow();
    ASSERT_NE(keisan, nullptr);
    keisan->Option1->setChecked(true);
    keisan->Opt_3->setChecked(true);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::_);
        keisan->cmdKeisan->click();
    }
    // The same window is still open for another try. No run came before in this test, so a book or
    // curve found here could only come from the stopped one.
    EXPECT_EQ(panel()->calculationWindow(), keisan);
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / "ReservoirvolKeisan.txt"));
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / "Reservoirvol_HV.dat"));
    EXPECT_EQ(lines("ReservoirvolSyukei.txt/kept.txt"), std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace zv::reservoirvol::tests
