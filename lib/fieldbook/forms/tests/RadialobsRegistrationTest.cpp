// Registration of computed points into the point file (radial and similarity-
// transformation results) and the raw-data list of the radial program.
#include "fieldbook/forms/frmRadialobs_toTrv.h"
#include "fieldbook/forms/frmT_NamaDataLis.h"
#include "fieldbook/RadialobsResults.h"
#include "PlotSiteFixture.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::fieldbook::forms::testing {
namespace {

using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;

// Adds to the plot site a point file that ends at number 120 and result files as the computing
// programs leave them.
class RadialobsRegistration : public zv::forms::testing::PlotSiteTest {
protected:
    void SetUp() override
    {
        zv::forms::testing::PlotSiteTest::SetUp();
        // The capacity is 1000, but the highest number that can be registered is 999, as the
        // refusal texts below show.
        site::gs().Trvmax = 1000;
        // One stored point at number 120, so the next free number is 121 and the lower numbers are
        // empty.
        writePoints({{120, "LAST", 1, 2, 3, 1}}, 120);
    }
    // `count` results P1, P2, ...; the second without height.
    void writeResults(int count, const char* file = fieldbook::kRadialobsResultFile)
    {
        // Point n gets X = 100 + n and Y = 200 + n, so a record read back shows which result it
        // came from. P1 has an overlong name for the cutting tests, P2 the marker for no height.
        std::vector<fieldbook::RadialPoint> points;
        for (int n = 1; n <= count; ++n)
            points.push_back({"P" + std::to_string(n) + (n == 1 ? "-長い名前です" : ""), 100.0 + n, 200.0 + n,
                              n == 2 ? fieldbook::kRadialobsNoHeight : 10.5});
        // Compared as std::string because two const char pointers would compare addresses, not
        // text. The other result file has the same record layout but is written line by line here.
        if (std::string(file) == fieldbook::kRadialobsResultFile)
            fieldbook::writeRadialobsResults(folder(), points);
        else {
            std::vector<std::string> lines;
            for (const auto& p : points)
                lines.push_back(fieldbook::radialobsRecord(p));
            text::atomicWriteLines(folder() / file, lines);
        }
    }
    // Opens the point file anew on each call, so the tests see what is on disk and not a state
    // from before the registration.
    site::TrvFile points() { return site::TrvFile(folder() / site::TrvFileName, 1000); }
    bool has(const char* name) const { return std::filesystem::exists(folder() / name); }
};

TEST_F(RadialobsRegistration, ProposesTheNextNumberAndRegistersAfterIt)
{
    // Fifteen points from 121 on end at 121 + 15 - 1 = 135, the number the message reports.
    writeResults(15);
    frmRadialobs_toTrv w(1);
    w.load();
    EXPECT_EQ(w.caption(), "放射観測点 座標ファイル登録");
    EXPECT_EQ(w.Label1->text().toStdString(), "計 算 点 は 15 点");
    EXPECT_EQ(w.Label2->text().toStdString(), "座標ファイルは 120 番まで登録済み");
    EXPECT_EQ(w.Text1->text().toStdString(), "121");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル", "135 番まで書き込まれました。");
    w.cmdOK->click();
    EXPECT_FALSE(w.isLoaded());
    // A successful registration uses up the results: the file is deleted, so the same points are
    // not offered again.
    EXPECT_FALSE(has(fieldbook::kRadialobsResultFile));
    auto file = points();
    EXPECT_EQ(file.lastNo(), 135);
    const auto first = file.read(121);
    EXPECT_EQ(first.Name, "P1-長い名      ");   // 10 display columns (前 leaves a blank) in the 15-byte field
    // The code tells whether a height was given: 17 with one, 10 without. For P2 the height is
    // stored as 0, so the marker value does not get into the point file.
    EXPECT_EQ(first.Code, 17);
    EXPECT_DOUBLE_EQ(first.H, 10.5);
    const auto second = file.read(122);
    EXPECT_EQ(second.Code, 10);
    EXPECT_DOUBLE_EQ(second.H, 0);
    EXPECT_DOUBLE_EQ(second.X, 102);
}

TEST_F(RadialobsRegistration, StartBeyondTheCapacityIsRefused)
{
    writeResults(3);
    frmRadialobs_toTrv w(1);
    w.load();
    // 1000 is past the last usable number, 999, so not one point would fit. The window stays open
    // and the results are kept for another try.
    w.Text1->setText("1000");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル登録", HasSubstr("登録可能点番 = 999 番までです。"));
    w.cmdOK->click();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(points().lastNo(), 120);
    EXPECT_TRUE(has(fieldbook::kRadialobsResultFile));
    EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Critical);
}

TEST_F(RadialobsRegistration, PointsThatDoNotFitAreWrittenUpToTheLastUsableNumber)
{
    writeResults(5);
    frmRadialobs_toTrv w(1);
    w.load();
    // Five points from 998 on would end at 1002. Two of them fit, at 998 and 999, so the window
    // asks before writing a part.
    w.Text1->setText("998");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Cancel, "座標ファイル登録", HasSubstr("登録可能点数 = 999 点"));
    w.cmdOK->click();
    // Cancel puts the proposed number back into the box, so 998 has to be entered again for the
    // second round.
    EXPECT_EQ(w.Text1->text().toStdString(), "121");
    w.Text1->setText("998");
    dialogs->expectMessage(Answer::OK, "座標ファイル登録", HasSubstr("全部転送出来ないかもしれません"));
    dialogs->expectMessage(Answer::OK, "座標ファイル", "999 番まで書き込まれました。");
    w.cmdOK->click();
    EXPECT_EQ(points().lastNo(), 999);
    // P1 went to 998 and P2 to 999; the other three points are left out.
    EXPECT_EQ(text::trimmed(points().read(999).Name), "P2");
}

TEST_F(RadialobsRegistration, LowerStartOverwritesAndNeverLowersTheLastNumber)
{
    writeResults(2);
    frmRadialobs_toTrv w(1);
    w.load();
    // The points go to 50 and 51, below the 120 already registered. The message names 51, but the
    // last number in the file must stay 120, or the points above would be lost from the count.
    w.Text1->setText("50");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル", "51 番まで書き込まれました。");
    w.cmdOK->click();
    EXPECT_EQ(points().lastNo(), 120);
}

TEST_F(RadialobsRegistration, StartBelowOneWritesNothingAndKeepsTheResults)
{
    writeResults(2);
    frmRadialobs_toTrv w(1);
    w.load();
    w.Text1->setText("0");
    ScopedDialogs dialogs;
    // No text is given, so the box is checked by its icon alone.
    dialogs->expectMessage(Answer::OK);
    w.cmdOK->click();
    EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Critical);
    EXPECT_TRUE(has(fieldbook::kRadialobsResultFile));
    EXPECT_EQ(points().lastNo(), 120);
    // Number 0 must not be moved up to 1 without a word; the first record is still empty.
    EXPECT_TRUE(points().read(1).empty());
}

// A start typed as a surveyor types it, Enter on to ＯＫ: what is no whole number is
// refused naming the box as it is left and nothing is written; full-width digits are
// taken as ASCII.
TEST_F(RadialobsRegistration, AStartThatIsNoWholeNumberIsRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    writeResults(2);
    frmRadialobs_toTrv w(1);
    w.showModeless();
    keyboard::clickInto(w.Text1);
    // Each of these begins with a usable number. A lenient conversion would take 12 or 50 from it
    // and write the points there.
    for (const char* typed : {"12a", "50,5", "50.5"}) {
        SCOPED_TRACE(typed);
        keyboard::retypeInto(w.Text1, typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(std::string("「登録開始番号」の 「") + typed + "」"));
        // One Enter leaves the box, which is when the text is checked; after the refusal the focus
        // is back in the box.
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(w.Text1));
        EXPECT_TRUE(has(fieldbook::kRadialobsResultFile));
        EXPECT_TRUE(points().read(50).empty());
    }
    keyboard::retypeInto(w.Text1, "５０");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル", "51 番まで書き込まれました。");
    // The first Enter accepts the number and moves on to the button, the second presses it.
    keyboard::pressEnter(2);
    dialogs->verifyAllUsed();
    EXPECT_DOUBLE_EQ(points().read(51).X, 102);
    EXPECT_EQ(points().lastNo(), 120);
}

TEST_F(RadialobsRegistration, MissingResultsCloseTheWindow)
{
    ScopedDialogs dialogs;
    // The message appears while the window loads, so it has to be scripted before load is called.
    dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("[ ヘルマート座標変換 ] からやり直してください。"));
    frmRadialobs_toTrv w(2);
    w.load();
    EXPECT_FALSE(w.isLoaded());
}

// The transformation keeps the full 15-byte name field: three ASCII characters and six full-width
// ones make 3 + 6 x 2 = 15, so this name just fits. The radial results cut the same name to ten
// columns.
TEST_F(RadialobsRegistration, TransformationResultsKeepFifteenColumnNames)
{
    writeResults(1, fieldbook::kSimxformResultFile);
    frmRadialobs_toTrv w(2);
    w.load();
    EXPECT_EQ(w.caption(), "ヘルマート変換 座標ファイル登録");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル", "121 番まで書き込まれました。");
    w.cmdOK->click();
    EXPECT_EQ(points().read(121).Name, "P1-長い名前です");
    EXPECT_FALSE(has(fieldbook::kSimxformResultFile));
}

TEST_F(RadialobsRegistration, RadialRawListOpensTheModelsRawDataAtOnce)
{
    site::gs().ViewerPath = "/usr/bin/true";
    site::gs().HTModel = "ﾄﾌﾟｺﾝ Fc-5";
    frmT_NamaDataLis w(frmT_NamaDataLis::Kind::Radial);
    w.load();
    // Loading drops the model left by another window, so a choice has to be made in this list
    // first.
    EXPECT_TRUE(site::gs().HTModel.empty());
    ScopedLauncher launcher;
    w.Combo1->setCurrentIndex(1);
    w.Combo1_Click();
    // The window stays open after a launch, so a second model can be chosen and its file opened as
    // well.
    w.Combo1->setCurrentIndex(7);
    w.Combo1_Click();
    ASSERT_EQ(launcher.recorder()->launches.size(), 2u);
    EXPECT_THAT(launcher.recorder()->launches[0].arguments.back(), HasSubstr("FcRadialobs_Data.dat"));
    EXPECT_THAT(launcher.recorder()->launches[1].arguments.back(), HasSubstr("Zv_RadialobsData.dat"));
}

}  // namespace
}  // namespace zv::fieldbook::forms::testing
