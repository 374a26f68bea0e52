// The point-to-point surveys and the route precision tables driven from the main menu as
// a surveyor drives them: the step panel of a kind, the data entry, the calculation with
// its table, the data choice, and the route table panels.
#include "corridor/forms/frmRD_SeidoKanri.h"
#include "corridor/forms/frmRD_SeidoRosenMei.h"
#include "corridor/forms/frmRD_SeidoSakusei.h"
#include "FaultInjection.h"
#include "forms/frmT_TrvLis.h"
#include "geodesy/forms/frmKyoukaiTenkanData.h"
#include "MainFrameFixture.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/InstallationSettings.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"
#include "Zorvatrine/precision/frmKyoukaiTenkan.h"
#include "Zorvatrine/precision/frmKyoukaiTenkanDa.h"
#include "Zorvatrine/precision/frmKyoukaiTenkanKeisan.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;
using zv::ui::testing::ScopedLauncher;
namespace zs = zv::site;
namespace pr = zv::zorvatrine::precision;

class PrecisionMenu : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        // No site is chosen when the frame starts; the surveyor chooses one.
        loadQuietly(frame);
        chooseSite("SiteA");
        // As the site manager leaves a chosen site: the current-site file and its identity.
        zs::bas_GenbaKanri::WriteCurrentSite();
        zs::bas_GenbaKanri::ReadCurrentSite();
        zs::writeEraFile({"令和", 2018});
        zs::initialiseTrvFile(zs::trvFilePath(zs::gs().GenbaFolder), zs::gs().Trvmax);
        auto file = zs::TrvFile::openCurrent();
        file.write(1, {1, "A", -1000.0, 2000.0, 0, 0});
        file.write(2, {2, "B", -1000.0, 2020.0, 0, 0});
        file.write(3, {3, "C", -975.0, 2020.0, 0, 0});
        file.setLastNo(3);
        file.flush();
    }
    void TearDown() override
    {
        delete zv::forms::frmT_TrvLis::current();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainFrameTest::TearDown();
    }
    std::filesystem::path site() const { return zs::gs().GenbaFolder; }
    pr::frmKyoukaiTenkan* panel() { return dynamic_cast<pr::frmKyoukaiTenkan*>(frame.openWindow("frmKyoukaiTenkan")); }

    // Types one route into the entry window the panel opened and ends it with Yes.
    void enterRoute(pr::frmKyoukaiTenkan& p, const std::vector<std::pair<std::string, std::string>>& rows)
    {
        auto* entry = dynamic_cast<zv::geodesy::forms::frmKyoukaiTenkanData*>(p.entryWindow());
        ASSERT_NE(entry, nullptr);
        entry->txtH->setText("0");
        entry->txtHg->setText("0");
        entry->Option2->click();
        int r = 1;
        for (const auto& [name, distance] : rows) {
            EXPECT_TRUE(entry->SS1->enterText(1, r, name));
            if (!distance.empty()) {
                EXPECT_TRUE(entry->SS1->enterText(2, r, distance));
            }
            ++r;
        }
        entry->cmdWrite->click();
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes, ::testing::_, HasSubstr("を終了しますか"));
        entry->cmdEnd->click();
    }
    void calculate(pr::frmKyoukaiTenkan& p, bool rounded)
    {
        p.cmdKeisan->click();
        auto* keisan = dynamic_cast<pr::frmKyoukaiTenkanKeisan*>(p.keisanWindow());
        ASSERT_NE(keisan, nullptr);
        (rounded ? keisan->Option1 : keisan->Option2)->setChecked(true);
        keisan->cmdStart->click();
    }

    frmZorvatrine frame;
};

TEST_F(PrecisionMenu, BoundarySurveyRunsFromDataToTable)
{
    click(frame, "Y_KyoukaiTenkan_Click");
    auto* p = panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->caption(), "境界点間測量");
    EXPECT_EQ(p->dataFile(), "KyoukaiTenkanData.dat");

    // No data file yet: the entry window opens directly.
    p->cmdData->click();
    EXPECT_EQ(p->choiceWindow(), nullptr);
    enterRoute(*p, {{"A", "20.002"}, {"B", "25.002"}, {"C", ""}});
    ASSERT_TRUE(exists(site() / "KyoukaiTenkanData.dat"));

    calculate(*p, true);
    auto* results = p->resultList();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->caption(), "境界点間測量");
    EXPECT_THAT(results->lines(), Contains("   正常に計算されました。"));
    EXPECT_THAT(results->lines(), Contains("   正常に作成されました。"));
    EXPECT_EQ(zs::gs().AbortFlag, 0);
    EXPECT_FALSE(exists(site() / "Tenkan.sav"));
    const auto table = zv::text::readLines(site() / "KyoukaiTenkan.sei");
    EXPECT_THAT(table, Contains(HasSubstr("┃ A              ～ B              │   20.000 │")));

    // The table is shown after the printing hints, read-only, in the viewer.
    {
        ScopedDialogs dialogs;
        ScopedLauncher launcher;
        dialogs->expectMessage(Answer::OK, "精度管理表", HasSubstr("A4横"));
        p->cmdSeido->click();
        ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
        EXPECT_EQ(launcher.recorder()->launches[0].arguments.at(0), (site() / "KyoukaiTenkan.sei").string());
        // The calculation's windows went with the step.
        EXPECT_EQ(p->keisanWindow(), nullptr);
        EXPECT_EQ(p->resultList(), nullptr);
    }
    const auto perms = std::filesystem::status(site() / "KyoukaiTenkan.sei").permissions();
    EXPECT_EQ(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none);

    // Another kind from the menu: the panel is loaded anew for it.
    click(frame, "R_HabakuiTenkan_Click");
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->caption(), "用地幅杭点間測量");
    EXPECT_EQ(panel()->dataFile(), "RD_HabakuiTenkanData.dat");
    EXPECT_EQ(zs::gs().TenkanKind, 2);
}

TEST_F(PrecisionMenu, MissingPointStopsWithoutATable)
{
    click(frame, "R_IPTenkan_Click");
    auto* p = panel();
    ASSERT_NE(p, nullptr);
    p->cmdData->click();
    enterRoute(*p, {{"A", "20.000"}, {"IP9", ""}});
    calculate(*p, false);
    ASSERT_NE(p->resultList(), nullptr);
    EXPECT_THAT(p->resultList()->lines(), Contains("    測点[ IP9             ]座標File 未登録"));
    EXPECT_THAT(p->resultList()->lines(), Contains("   計算を中止します。"));
    EXPECT_EQ(zs::gs().AbortFlag, 1);
    EXPECT_FALSE(exists(site() / "RD_IPTenkan.sei"));
}

// After a good calculation, one that stops (a point no longer in the point file, a full
// disk) leaves the lists and the table of the good one byte for byte and says why.
TEST_F(PrecisionMenu, AStoppedCalculationKeepsTheListsAndTheTableOfTheRunBefore)
{
    click(frame, "Y_KyoukaiTenkan_Click");
    auto* p = panel();
    ASSERT_NE(p, nullptr);
    p->cmdData->click();
    enterRoute(*p, {{"A", "20.002"}, {"B", "25.002"}, {"C", ""}});
    calculate(*p, true);
    ASSERT_EQ(zs::gs().AbortFlag, 0);
    ASSERT_TRUE(exists(site() / "KyoukaiTenkan.sei"));
    {
        auto file = zs::TrvFile::openCurrent();
        file.write(3, {3, "Z", -975.0, 2020.0, 0, 0});
        file.flush();
    }
    const auto before = zv::testing_support::treeState(site());
    calculate(*p, true);
    EXPECT_EQ(zs::gs().AbortFlag, 1);
    ASSERT_NE(p->resultList(), nullptr);
    EXPECT_THAT(p->resultList()->lines(), Contains("   計算を中止します。"));
    EXPECT_EQ(zv::testing_support::treeState(site()), before);
    {
        auto file = zs::TrvFile::openCurrent();
        file.write(3, {3, "C", -975.0, 2020.0, 0, 0});
        file.flush();
    }
    const auto sound = zv::testing_support::treeState(site());
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ::testing::_, HasSubstr("ディスクの空き容量が不足しています。"));
        zv::testing_support::FileSizeLimit full(64);
        calculate(*p, true);
    }
    EXPECT_EQ(zs::gs().AbortFlag, 1);
    EXPECT_EQ(zv::testing_support::treeState(site()), sound);
}

TEST_F(PrecisionMenu, CalculationAsksForTheDisplayOfDistances)
{
    click(frame, "R_CentTenkan_Click");
    auto* p = panel();
    ASSERT_NE(p, nullptr);
    p->cmdKeisan->click();
    auto* keisan = dynamic_cast<pr::frmKyoukaiTenkanKeisan*>(p->keisanWindow());
    ASSERT_NE(keisan, nullptr);
    EXPECT_EQ(keisan->caption(), "中心点間測量 計算");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "点間測量", "辺長の表示方法を選択してください。");
    keisan->cmdStart->click();
    dialogs->expectMessage(Answer::OK, "点間測量", HasSubstr("データファイルがありません。"));
    keisan->Option2->setChecked(true);
    keisan->cmdStart->click();
    EXPECT_EQ(p->resultList(), nullptr);
}

TEST_F(PrecisionMenu, DataChoiceAppendsOrStartsAnew)
{
    click(frame, "R_ZyoukenTenkan_Click");
    auto* p = panel();
    ASSERT_NE(p, nullptr);
    p->cmdData->click();
    enterRoute(*p, {{"A", "20.000"}, {"B", ""}});
    const auto file = site() / "RD_ZyoukenTenkanData.dat";
    const auto written = zv::text::readLines(file);
    ASSERT_EQ(written.size(), 8u);

    // Adding: the end row goes, the entry window appends after the rows.
    p->cmdData->click();
    auto* choice = dynamic_cast<pr::frmKyoukaiTenkanDa*>(p->choiceWindow());
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->caption(), "条件点間データ作成");
    EXPECT_EQ(choice->Text1->text().toStdString(), "RD_ZyoukenTenkanData.dat");
    choice->Option2->click();
    EXPECT_EQ(p->choiceWindow(), nullptr);
    EXPECT_EQ(zs::gs().DataAppendFlag, 1);
    EXPECT_EQ(zv::text::readLines(file), std::vector<std::string>(written.begin(), written.end() - 1));
    enterRoute(*p, {{"B", "25.000"}, {"C", ""}});
    const auto appended = zv::text::readLines(file);
    ASSERT_EQ(appended.size(), 10u);
    EXPECT_THAT(appended[7], HasSubstr(", B "));
    EXPECT_THAT(appended[8], HasSubstr(", C "));
    EXPECT_THAT(appended.back(), HasSubstr(",,,** DATA END **"));

    // Starting anew and cancelling the warning keeps the data.
    p->cmdData->click();
    choice = dynamic_cast<pr::frmKyoukaiTenkanDa*>(p->choiceWindow());
    ASSERT_NE(choice, nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "条件点間測量", "今までの点間データが失われます。");
        choice->Option1->click();
    }
    EXPECT_EQ(p->choiceWindow(), nullptr);
    EXPECT_EQ(p->entryWindow(), nullptr);
    EXPECT_EQ(zv::text::readLines(file), appended);

    // A file holding no more than its header before the end row is started afresh.
    zv::text::atomicWriteLines(file, {written[0], written[1], written[2], written[3], "    1,,,** DATA END **"});
    p->cmdData->click();
    choice = dynamic_cast<pr::frmKyoukaiTenkanDa*>(p->choiceWindow());
    ASSERT_NE(choice, nullptr);
    choice->Option2->click();
    EXPECT_FALSE(exists(file));
    EXPECT_EQ(zs::gs().DataAppendFlag, 0);
    EXPECT_NE(p->entryWindow(), nullptr);
}

TEST_F(PrecisionMenu, RouteTablesAreCreatedBlankWithTheirName)
{
    click(frame, "Y_KyoukaiTenkan_Click");
    ASSERT_NE(panel(), nullptr);
    click(frame, "R_ZyuOudan_Seido_Click");
    EXPECT_EQ(panel(), nullptr);  // the kind belongs to one panel at a time
    auto* route = dynamic_cast<zv::corridor::forms::frmRD_SeidoKanri*>(frame.openWindow("frmRD_SeidoKanri"));
    ASSERT_NE(route, nullptr);
    route->cmdOudan->click();
    auto* table = route->tablePanel();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->caption(), "横断測量");
    table->cmdSakusei->click();
    auto* name = table->nameWindow();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->caption(), "横断測量 精度管理表作成");
    name->txtRosenMei->setPlainText("  国道１号  ");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "精度管理表", "精度管理表作成 終了");
        name->cmdStart->click();
    }
    const auto sei = site() / "RoadsectionSeido.sei";
    ASSERT_TRUE(exists(sei));
    const std::string before = zv::text::readBytes(sei);
    EXPECT_THAT(before, HasSubstr(zv::text::toCp932("国道１号")));

    // Creating over it and cancelling keeps the table and shows no name window.
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "横断測量 精度管理表作成", HasSubstr("既存の精度管理表が書き換えられます。"));
        table->cmdSakusei->click();
    }
    EXPECT_EQ(table->nameWindow(), nullptr);
    EXPECT_EQ(zv::text::readBytes(sei), before);
    // Agreeing, then cancelling the name window, keeps it too: only a new table replaces it.
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "横断測量 精度管理表作成", HasSubstr("よろしいですか ？"));
        table->cmdSakusei->click();
    }
    ASSERT_NE(table->nameWindow(), nullptr);
    table->nameWindow()->cmdCAN->click();
    EXPECT_EQ(zv::text::readBytes(sei), before);

    route->cmdZyuudan->click();
    ASSERT_NE(route->tablePanel(), nullptr);
    EXPECT_EQ(route->tablePanel()->caption(), "縦断測量");
    route->cmdEnd->click();
    EXPECT_EQ(zs::gs().TenkanKind, 0);
    EXPECT_EQ(frame.openWindow("frmRD_SeidoKanri"), nullptr);
}

}  // namespace
}  // namespace zv::zorvatrine::testing
