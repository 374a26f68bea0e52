// "横断データ → 河床データ 変換" driven as the user drives it: the window finds the route
// results and proposes their route line as the river name, asks before replacing the river
// files, and warns when there are no route results.
#include "InstalledSite.h"
#include "river/KDataFile.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "route/RoadsectionResults.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/LayoutCheck.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/exchange/frmRD_toKdata.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace zv::zorvatrine::exchange {
namespace {

using ::testing::HasSubstr;
using zv::ui::Answer;
namespace zs = zv::site;
namespace ts = zv::testing_support;

class RouteToRiverBedWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ts::InstalledSiteOptions o;
        o.workName = "河床 作業";
        ts::installSite(root.path(), o);
        auto& g = zs::gs();
        g.GenbaFolder = site().string() + "/";
        g.WorkName = "河床 作業";
    }
    void TearDown() override { zs::resetState(); }
    std::filesystem::path site() const { return ts::installedSiteFolder(root.path()); }
    void writeRouteResults()
    {
        zv::text::atomicWriteLines(site() / zv::route::kRoadsectionKekkaFile,
                                   {"天竜川", zv::route::roadsectionStationLine("NO.1", 20, 100, 101.5),
                                    zv::route::roadsectionPointLine(-5, 100.2, 0, ""), zv::route::roadsectionPointLine(0, 100.5, 101.5, ""),
                                    zv::route::kRoadsectionStationEnd, zv::route::kRoadsectionEndLine});
    }

    ts::TempFolder root;
    zv::ui::testing::ScopedDialogs dialogs;
};

TEST_F(RouteToRiverBedWindowTest, ConvertsAfterAskingBeforeReplacingTheRiverFiles)
{
    writeRouteResults();
    zv::text::atomicWriteLines(site() / zv::river::kSectionResultFile, {"old"});
    frmRD_toKdata w;
    w.load();
    EXPECT_EQ(w.txtKasenMei->text(), "天竜川");
    EXPECT_EQ(w.txtSagyou->text(), "河床 作業");
    EXPECT_FALSE(w.txtSagyou->isEnabled());
    EXPECT_EQ(w.Text1->text(), "RoadsectionKekka.sav");

    // Cancel leaves every river file as it was.
    dialogs->expectMessage(Answer::Cancel, "横断データ → 河床データ変換", HasSubstr("よろしいですか ？"));
    w.cmdStart->click();
    EXPECT_EQ(zv::text::readLines(site() / zv::river::kSectionResultFile), std::vector<std::string>{"old"});
    EXPECT_FALSE(std::filesystem::exists(site() / zv::river::kStationRecordFile));

    w.txtKasenMei->setText("天　竜　川");
    dialogs->expectMessage(Answer::OK, "横断データ → 河床データ変換", HasSubstr("書き換えられます"))
        .expectMessage(Answer::OK, "Zorvatrine", "横断データ → 河床データ変換 終了");
    w.cmdStart->click();
    dialogs->verifyAllUsed();
    const auto lines = zv::text::readLines(site() / zv::river::kSectionResultFile);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "天　竜　川");
    EXPECT_EQ(lines[3], " 2,     0.000,   100.500");
    EXPECT_EQ(lines[4], "63,     0.000,   101.500");   // the last line of a section is its range end
    EXPECT_EQ(zv::river::readMarkerRiverName(site()), "天　竜　川");
    EXPECT_EQ(zv::river::readKDataRecords(site()).size(), 1u);

    w.cmdList->click();
    ASSERT_TRUE(w.kekkaWindow());
    EXPECT_EQ(w.kekkaWindow()->cmdOudan->text(), "河川横断結果ファイル");
    w.cmdEnd->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w.kekkaWindow());
}

// The window that cannot open on them says so once and goes: no click is left to show the
// box a second time.
TEST_F(RouteToRiverBedWindowTest, MissingRouteResultsAreNamedAndNothingIsWritten)
{
    dialogs->expectMessage(Answer::OK, "横断データ → 河床データ変換", HasSubstr("「横断測量」 からやり直してください。"));
    frmRD_toKdata w;
    w.showModeless();
    dialogs->verifyAllUsed();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(std::filesystem::exists(site() / zv::river::kSectionResultFile));
    EXPECT_FALSE(std::filesystem::exists(site() / zv::river::kMarkerTableFile));
}

// The main window joins the catalogue through its registration; its companion is shown here.
TEST(RouteToRiverBedWindowLayout, TheCompanionReadsWhole)
{
    zv::ui::testing::expectReadsWhole({"frmRD_toKdataKekka", [](zv::ui::testing::WindowHost& host) -> QWidget* {
                                           return host.show(new frmRD_toKdataKekka());
                                       }});
}

}  // namespace
}  // namespace zv::zorvatrine::exchange
