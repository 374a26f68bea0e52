// The route longitudinal and cross-section SIMA conversion window, reached from the route
// menu: an export to a chosen file, then the import of that file with profiles only.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include "MainFrameFixture.h"
#include "forms/frmRDJyuOudan_toSima.h"
#include "section/ProfileFiles.h"
#include "section/RoadsectionResults.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"

namespace {

using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

class RouteSimaWindow : public zorvatrine::testing::MainFrameTest {
protected:
    std::filesystem::path site() const { return sites() / "SiteA"; }
    // The site as the site manager leaves it, with its work name.
    void chooseRouteSite()
    {
        chooseSite("SiteA");
        zv::site::gs().WorkName = "作業 SiteA";
    }
    void writeResults()
    {
        zv::text::atomicWriteLines(site() / zv::section::kRoadprofileKekkaFile,
                                   {"路線A,", zv::section::kekkaSavRow("NO.0", 0.0, 0.0, std::nullopt),
                                    zv::section::kekkaSavRow("NO.1", 20.0, 12.0, 12.5)});
        zv::text::atomicWriteLines(site() / zv::section::kRoadsectionKekkaFile,
                                   {"路線A,", zv::section::roadsectionStationLine("NO.1", 20.0, 12.0, 12.5),
                                    zv::section::roadsectionPointLine(0.0, 12.0, 12.5, ""),
                                    zv::section::kRoadsectionStationEnd, zv::section::kRoadsectionEndLine});
    }
};

TEST_F(RouteSimaWindow, ExportThenImportProfilesOnly)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseRouteSite();
    writeResults();
    click(frame, "RD_toSima_Click");
    auto* w = dynamic_cast<zv::forms::frmRDJyuOudan_toSima*>(frame.openWindow("frmRDJyuOudan_toSima"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtSagyou->text().toStdString(), "作業 SiteA");
    EXPECT_FALSE(w->cmdKekka->isEnabled());

    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "変換方法を選択してください。");
        w->cmdHenkan->click();
    }
    const std::string sim = (site() / "route.sim").string();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "縦・横断データ → SIMAデータ 変換", ::testing::HasSubstr("SIMAデータの書き込み場所"));
        dialogs->expectSaveFile(sim);
        w->Option1->click();
    }
    EXPECT_EQ(w->txtRosenMei->text().toStdString(), "路線A");
    EXPECT_EQ(w->txtFileMei->text().toStdString(), "route.sim");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "変換の範囲を選択してください。");
        w->cmdHenkan->click();
    }
    w->Option5->click();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "縦・横断データ ←→ SIMAデータ 変換", "**  変換 終了  **");
        w->cmdHenkan->click();
    }
    EXPECT_TRUE(w->cmdKekka->isEnabled());
    const auto lines = zv::text::readLines(sim);
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[0], "Z00,／ Zorvatrine 縦・横断 Sima_Format ／,");
    EXPECT_EQ(lines[5], "H01,NO.0           ,       0.000,     0.000,          ,1,");
    EXPECT_EQ(lines.back(), "I99,");

    // The file back, profiles only: the sections stay as they were.
    const std::string sectionsBefore = zv::testing_support::fileBytes(site() / zv::section::kRoadsectionKekkaFile);
    std::filesystem::remove(site() / zv::section::kRoadprofileKekkaFile);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "SIMAデータ → 縦・横断データ 変換", "SIMAデータのファイル名を指定してください。");
        dialogs->expectOpenFile(sim);
        w->Option2->click();
    }
    EXPECT_FALSE(w->cmdKekka->isEnabled());
    w->Option3->click();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "SIMAデータ → 縦・横断データ 変換", ::testing::HasSubstr("書き換えられます"));
        w->cmdHenkan->click();
    }
    EXPECT_FALSE(exists(site() / zv::section::kRoadprofileKekkaFile));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "SIMAデータ → 縦・横断データ 変換", ::testing::HasSubstr("書き換えられます"));
        dialogs->expectMessage(Answer::OK, "縦・横断データ ←→ SIMAデータ 変換", "**  変換 終了  **");
        w->cmdHenkan->click();
    }
    const auto profile = zv::section::readProfileResults(site(), zv::section::kRoadprofileKekkaFile);
    ASSERT_TRUE(profile);
    ASSERT_EQ(profile->rows.size(), 2u);
    EXPECT_DOUBLE_EQ(profile->rows[1].pile, 12.5);
    EXPECT_EQ(zv::testing_support::fileBytes(site() / zv::section::kRoadsectionKekkaFile), sectionsBefore);

    w->cmdKekka->click();   // after an import: the companion window
    ASSERT_NE(w->kekkaWindow(), nullptr);
    EXPECT_EQ(w->kekkaWindow()->caption(), "CSV計算書の表示");
    w->cmdCAN->click();
    EXPECT_EQ(frame.openWindow("frmRDJyuOudan_toSima"), nullptr);
}

TEST_F(RouteSimaWindow, MissingResultsStopTheExportWithoutAFile)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseRouteSite();
    click(frame, "RD_toSima_Click");
    auto* w = dynamic_cast<zv::forms::frmRDJyuOudan_toSima*>(frame.openWindow("frmRDJyuOudan_toSima"));
    ASSERT_NE(w, nullptr);
    const std::string sim = (site() / "none.sim").string();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK);
        dialogs->expectSaveFile(sim);
        w->Option1->click();
    }
    w->Option4->click();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "変換する「縦・横断データ」がありません。\n\n変換を中止します。");
        w->cmdHenkan->click();
    }
    EXPECT_FALSE(exists(sim));
    EXPECT_FALSE(w->cmdKekka->isEnabled());
}

}  // namespace
