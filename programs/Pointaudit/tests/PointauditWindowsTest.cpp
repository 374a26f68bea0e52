// The existing-point check driven as a user clicks it: the frame and its step panel, the
// model check before the field-book steps, the settings window and its run, the results
// list and the comparison table.
#include "bas_KansokuNamaDataHyouzi.h"
#include "bas_KitiTrv_Hikakuhyo.h"
#include "bas_KitiTrv_Keisan.h"
#include "control/forms/frmT_Syubo.h"
#include "FaultInjection.h"
#include "fieldbook/forms/frmHT_Tuusin.h"
#include "frmKitiTrv_Keisan.h"
#include "frmKitiTrv_KekkaLis.h"
#include "frmPointaudit.h"
#include "MDI_Pointaudit.h"
#include "PointauditFixture.h"
#include "site/forms/frmKaniGosa.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::pointaudit::testing {
namespace {

namespace K = bas_KitiTrv_Keisan;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;

class PointauditWindowsTest : public PointauditTest {
protected:
    void SetUp() override
    {
        PointauditTest::SetUp();
        registerKnown({{"S", 0, 0, 35}, {"P", 522.9077, 0, 57}, {"Q", 0, 300, 40}});
        frame.showFrame();
        ASSERT_TRUE(frame.isLoaded());
        panel = frame.stepPanel();
        ASSERT_NE(panel, nullptr);
    }
    void chooseModel(const std::string& model)
    {
        panel->Combo1->setCurrentText(QString::fromStdString(model));
        panel->Combo1_Click();
    }
    void observe(const std::string& second = "Q")
    {
        writeObservations({{"S",
                            "1.450",
                            {{"P", "0.0000", "2.3015", "1.600", "523.456"},
                             {second, "90.0010", "0.0000", "1.450", "300.0335"}}}});
    }
    frmKitiTrv_Keisan* openSettings()
    {
        panel->cmd_Keisan->click();
        return panel->settingsWindow();
    }
    std::vector<std::string> listLines(QListWidget* list)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < list->count(); ++i)
            lines.push_back(list->item(i)->text().toStdString());
        return lines;
    }
    bool writable(const std::string& name) const
    {
        using std::filesystem::perms;
        return (std::filesystem::status(sitePath(name)).permissions() & perms::owner_write) != perms::none;
    }

    MDI_Pointaudit frame;
    frmPointaudit* panel = nullptr;
};

TEST_F(PointauditWindowsTest, FrameStartsOnTheCurrentSiteWithTheModelsInOrder)
{
    EXPECT_EQ(frame.caption(), "既設基準点 点検観測  " + site::gs().GenbaFolder);
    EXPECT_EQ(panel->caption(), "既設基準点 点検観測");
    std::vector<std::string> models;
    for (int i = 0; i < panel->Combo1->count(); ++i)
        models.push_back(panel->Combo1->itemText(i).toStdString());
    EXPECT_EQ(models, (std::vector<std::string>{"標準ﾌｫｰﾏｯﾄ(APA)", "ﾄﾌﾟｺﾝ Fc-5", "ﾄﾌﾟｺﾝ Fc-7", "ﾄﾌﾟｺﾝ GTS-6",
                                                "ﾄﾌﾟｺﾝ GTS-700", "ｿｷｱ SDR7(SDR3P)", "ｿｷｱ POWER SET(SD_format)",
                                                "ﾆｺﾝ GF-300", "ｼﾞｵｼﾞﾒｰﾀｰ 600"}));
    EXPECT_TRUE(site::gs().HTModel.empty());
}

TEST_F(PointauditWindowsTest, RawDataFileOfEveryModel)
{
    const std::pair<const char*, const char*> table[] = {
        {"標準ﾌｫｰﾏｯﾄ(APA)", "Zv_KitiTrvData.dat"},    {"ﾄﾌﾟｺﾝ Fc-5", "Fc_KitiTrvData.dat"},
        {"ﾄﾌﾟｺﾝ Fc-7", "Fc_KitiTrvData.dat"},         {"ﾄﾌﾟｺﾝ GTS-6", "Fc_KitiTrvData.dat"},
        {"ﾄﾌﾟｺﾝ GTS-700", "Fc_KitiTrvData.dat"},      {"ｿｷｱ SDR7(SDR3P)", "Sk_KitiTrvData.dat"},
        {"ｿｷｱ POWER SET(SD_format)", "Sd_KitiTrvData.dat"}, {"ﾆｺﾝ GF-300", "Zv_KitiTrvData.dat"},
        {"ｼﾞｵｼﾞﾒｰﾀｰ 600", "Gd_KitiTrvData.dat"}};
    for (const auto& [model, file] : table)
        EXPECT_EQ(bas_KansokuNamaDataHyouzi::rawDataFileName(model).value_or(""), file) << model;

    chooseModel("ﾆｺﾝ GF-300");
    ScopedLauncher launcher;
    panel->cmdDataMi->click();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_THAT(launcher.recorder()->launches[0].arguments.back(), HasSubstr("Zv_KitiTrvData.dat"));
}

TEST_F(PointauditWindowsTest, FieldBookStepsNeedAModelAndCloseEachOther)
{
    for (QPushButton* step : {panel->cmdFcDatain, panel->cmdDataMi, panel->cmdSyubo}) {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "観測データ作成", "電子野帳の機種を選択してください。");
        step->click();
        EXPECT_EQ(panel->importWindow(), nullptr);
        EXPECT_EQ(panel->handbookWindow(), nullptr);
        EXPECT_EQ(site::gs().AbortFlag, 0);
    }
    chooseModel("標準ﾌｫｰﾏｯﾄ(APA)");
    panel->cmdFcDatain->click();
    ASSERT_NE(panel->importWindow(), nullptr);
    EXPECT_EQ(site::gs().HTDataKind, 1);
    EXPECT_EQ(ui::backColor(panel->SSPanel[1]), 0xFFFF00u);

    site::gs().SyuboMode = 2;   // left by nothing in this program: the step sets its own mode
    panel->cmdSyubo->click();
    EXPECT_EQ(panel->importWindow(), nullptr);
    ASSERT_NE(panel->handbookWindow(), nullptr);
    EXPECT_EQ(site::gs().SyuboMode, 0);
    EXPECT_EQ(ui::backColor(panel->SSPanel[3]), 0xFFFF00u);
    EXPECT_NE(ui::backColor(panel->SSPanel[1]), 0xFFFF00u);
}

TEST_F(PointauditWindowsTest, CalculationNeedsTheObservationFile)
{
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "点検比較表の作成",
                           "観測データファイルがありません。\n\n「点検手簿の作成」 からやり直してください。");
    EXPECT_EQ(openSettings(), nullptr);
    EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
}

TEST_F(PointauditWindowsTest, SettingsFromTheirBoxes)
{
    observe();
    auto* w = openSettings();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtArea->text().toStdString(), "9");
    auto s = w->settings();
    ASSERT_TRUE(s);
    EXPECT_EQ(std::make_tuple(s->S1, s->S2, s->A, s->V), std::make_tuple(20, -100, 60, 100));
    w->Option2->click();
    w->Check3->click();
    w->txtHm->setText("12.3");
    w->txtA->setText("30.5");   // halves go to the even number
    s = w->settings();
    ASSERT_TRUE(s);
    EXPECT_EQ(std::make_tuple(s->S1, s->S2, s->A, s->V), std::make_tuple(-100, 5000, 30, -100));
    EXPECT_DOUBLE_EQ(s->Hm, 12.3);
    EXPECT_FALSE(w->txtS1->isEnabled());
    EXPECT_FALSE(w->txtV->isEnabled());
}

TEST_F(PointauditWindowsTest, SiteWithoutASystemTakesNoMeanHeights)
{
    install(0);
    observe();
    auto* w = openSettings();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->txtHm->isEnabled());
    EXPECT_FALSE(w->txtGeoid->isEnabled());
    w->txtHm->setText("50");
    const auto s = w->settings();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Hm, 0);
    EXPECT_EQ(s->N, 0);
}

TEST_F(PointauditWindowsTest, ATooLargeToleranceIsRefusedBeforeAnythingIsDeleted)
{
    observe();
    auto* w = openSettings();
    ASSERT_NE(w, nullptr);
    for (QLineEdit* box : {w->txtS1, w->txtA, w->txtV}) {
        const QString old = box->text();
        box->setText("40000");
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "既設基準点 点検観測の計算", HasSubstr("許容値が大きすぎます"));
        w->cmdKeisan->click();
        EXPECT_FALSE(siteHas(K::kRecordFile));
        EXPECT_EQ(w->resultList(), nullptr);
        box->setText(old);
    }
}

// The heights and tolerances as typed: a comma, a letter or an exponent is refused naming
// the box as 計算開始 is clicked, before anything is deleted or computed; a geoid height
// typed with the input method on is its ASCII reading.
TEST_F(PointauditWindowsTest, TypedHeightsAndTolerancesAreTakenAsTypedOrRefused)
{
    namespace keyboard = ui::testing::keyboard;
    observe();
    auto* w = openSettings();
    ASSERT_NE(w, nullptr);
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* named;
    };
    for (const Case& c : {Case{w->txtHm, "12,3", "「作業地域の平均標高」の 「12,3」"},
                          Case{w->txtHm, "1e300", "「作業地域の平均標高」の 「1e300」"},
                          Case{w->txtGeoid, "36.5m", "「平均ジオイド高」の 「36.5m」"},
                          Case{w->txtS1, "2O", "「距離の許容値」の 「2O」"},
                          Case{w->txtA, "6,0", "「水平角の許容値」の 「6,0」"},
                          Case{w->txtV, "1-00", "「高低差の許容値」の 「1-00」"}}) {
        SCOPED_TRACE(c.typed);
        const QString old = c.box->text();
        keyboard::clickInto(c.box);
        keyboard::retypeInto(c.box, c.typed);
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
            QTest::mouseClick(w->cmdKeisan, Qt::LeftButton);
            QApplication::processEvents();
        }
        EXPECT_TRUE(keyboard::hasFocus(c.box));
        EXPECT_FALSE(siteHas(K::kRecordFile));
        EXPECT_EQ(w->resultList(), nullptr);
        keyboard::retypeInto(c.box, old.toStdString());
    }
    keyboard::clickInto(w->txtGeoid);
    keyboard::retypeInto(w->txtGeoid, "３６．５");
    w->Check3->click();   // height check off
    QTest::mouseClick(w->cmdKeisan, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(w->resultList(), nullptr);
    EXPECT_THAT(w->resultList()->lines(), Contains("S          P         -0.011   0         ◯ "));
}

TEST_F(PointauditWindowsTest, RunResultListTableAndReadOnlyBooks)
{
    observe();
    auto* w = openSettings();
    ASSERT_NE(w, nullptr);
    w->txtGeoid->setText("36.5");
    w->Check3->click();   // height check off
    w->cmdKeisan->click();
    ASSERT_NE(w->resultList(), nullptr);
    EXPECT_EQ(w->resultList()->caption(), "既設基準点 点検観測");
    EXPECT_THAT(w->resultList()->lines(), Contains("S          P         -0.011   0         ◯ "));
    EXPECT_THAT(w->resultList()->lines(), Contains(" 正常に計算されました。"));
    EXPECT_TRUE(siteHas(K::kCheckBookFile));
    EXPECT_TRUE(siteHas(K::kComputedBookFile));

    panel->cmdKekka->click();
    EXPECT_EQ(panel->settingsWindow(), nullptr);   // another step closes the settings and their list
    auto* list = panel->resultsList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(listLines(list->List1), frmKitiTrv_KekkaLis::entries());
    ScopedLauncher launcher;
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "点検比較表の出力", HasSubstr("印刷のﾎﾟｲﾝﾄ・ｻｲｽﾞを「８」"));
    list->List1_Click(5);
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_THAT(launcher.recorder()->launches[0].arguments.back(), HasSubstr("KitiTrv_Hikakuhyo.txt"));
    EXPECT_FALSE(writable(K::kCheckBookFile));
    EXPECT_FALSE(writable(K::kComputedBookFile));
    EXPECT_TRUE(writable(control::kKnownPointCheckDataFile));
    EXPECT_TRUE(writable(bas_KitiTrv_Hikakuhyo::kTableFile));

    // A second run replaces the read-only books.
    w = openSettings();
    ASSERT_NE(w, nullptr);
    w->cmdKeisan->click();
    EXPECT_TRUE(writable(K::kCheckBookFile));
    EXPECT_FALSE(siteHas(bas_KitiTrv_Hikakuhyo::kTableFile));
}

TEST_F(PointauditWindowsTest, AnUnregisteredPointFailsTheRunAndRemovesTheBooks)
{
    observe("X");
    auto* w = openSettings();
    ASSERT_NE(w, nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "既設基準点 点検観測", "点検観測 計算エラー 計算結果を参照してください。");
        w->cmdKeisan->click();
        EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
    }
    ASSERT_NE(w->resultList(), nullptr);
    EXPECT_THAT(w->resultList()->lines(), Contains(" 測点[ X ]座標 File 未登録"));
    EXPECT_FALSE(siteHas(K::kCheckBookFile));
    EXPECT_FALSE(siteHas(K::kComputedBookFile));

    // The failed run does not hold back the next step.
    chooseModel("標準ﾌｫｰﾏｯﾄ(APA)");
    panel->cmdFcDatain->click();
    EXPECT_NE(panel->importWindow(), nullptr);

    // The table of the records written before the stop.
    panel->cmdKekka->click();
    ScopedLauncher launcher;
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "点検比較表の出力");
    panel->resultsList()->List1_Click(5);
    EXPECT_EQ(launcher.recorder()->launches.size(), 1u);
    const auto table = siteLines(bas_KitiTrv_Hikakuhyo::kTableFile);
    EXPECT_EQ(std::count_if(table.begin(), table.end(),
                            [](const std::string& l) { return l.find("┃ P          ← S") != std::string::npos; }),
              1);
}

// A failed run after a good one takes the good run's books with it, whole, so that they
// never stand beside a failed run as its own, and its box says so: a missing point, a
// missing observation file and a full disk at any free size short of the room the books
// need (then the records of the good run stay too).
TEST_F(PointauditWindowsTest, AFailedRunRemovesTheBooksBeforeAndSaysSo)
{
    const std::string note =
        "\n\n前回の計算簿 ( KitiTrv_ST.txt, KitiTrv_SD.txt ) は、別のデータの計算簿として残らないよう削除しました。";
    observe();
    auto* w = openSettings();
    ASSERT_NE(w, nullptr);
    const auto goodRun = [&] {
        w->cmdKeisan->click();
        ASSERT_EQ(site::gs().AbortFlag, 0);
        ASSERT_TRUE(siteHas(K::kCheckBookFile));
    };
    const auto withoutBooks = [&] {
        auto state = testing_support::treeState(siteFolder());
        state.erase(K::kCheckBookFile);
        state.erase(K::kComputedBookFile);
        return state;
    };
    goodRun();

    observe("X");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "既設基準点 点検観測", "点検観測 計算エラー 計算結果を参照してください。" + note);
        w->cmdKeisan->click();
    }
    EXPECT_FALSE(siteHas(K::kCheckBookFile));
    EXPECT_FALSE(siteHas(K::kComputedBookFile));
    // Without books of a run before there is nothing to say.
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "既設基準点 点検観測", "点検観測 計算エラー 計算結果を参照してください。");
        w->cmdKeisan->click();
    }

    observe();
    goodRun();
    std::filesystem::remove(sitePath(control::kKnownPointCheckDataFile));
    auto expected = withoutBooks();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr(note));
        w->cmdKeisan->click();
    }
    EXPECT_EQ(testing_support::treeState(siteFolder()), expected);

    observe();
    goodRun();
    // The run removes the two books before it writes the new ones beside the records: each
    // free size short of the pages the three need stops it at one of them.
    const auto pages = [&](const char* name) {
        return (std::filesystem::file_size(sitePath(name)) + 4095) / 4096 * 4096;
    };
    const std::uintmax_t freed = pages(K::kCheckBookFile) + pages(K::kComputedBookFile);
    const std::uintmax_t needed = freed + pages(K::kRecordFile);
    for (std::uintmax_t free = 0; free + freed < needed; free += 4096) {
        SCOPED_TRACE(free);
        goodRun();
        expected = withoutBooks();
        testing_support::SmallDisk disk(siteFolder(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", AllOf(HasSubstr("ディスクの空き容量が不足しています。"), HasSubstr(note)));
        w->cmdKeisan->click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(testing_support::treeState(siteFolder()), expected);
    }
}

// A direction whose values go beyond what the books and the comparison hold, an angle no
// circle reads or a point registered 200 km off under a ratio tolerance, is refused naming
// where it stands (the observation file's line, or the station and the sighted point),
// never with the bare overflow, and leaves no books.
TEST_F(PointauditWindowsTest, ADirectionBeyondTheComparisonIsRefusedNamingItsPoints)
{
    registerKnown({{"F", 200000, 0, 40}}, 4);
    observe();
    auto* w = openSettings();
    ASSERT_NE(w, nullptr);
    // An angle beyond what the angle conversion holds is refused by the observation file's
    // reader, naming the file; a point off beyond the comparison by the calculation, naming
    // the points.
    const struct {
        const char* what;
        std::string target, angle;
        bool ratio;
        std::string refusal;
    } cases[] = {
        {"an angle of 99999 degrees", "Q", "99999.0000", false, "「99999.0000」が角度の範囲を超えています"},
        {"a point 200 km off under a ratio tolerance", "F", "90.0010", true,
         "オーバーフローしました。\n観測点 [ S ] 視準点 [ F ] の値が大きすぎます。既知点の座標と観測値を確かめてください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeObservations({{"S",
                            "1.450",
                            {{"P", "0.0000", "2.3015", "1.600", "523.456"}, {c.target, c.angle, "0.0000", "1.450", "300.0335"}}}});
        (c.ratio ? w->Option2 : w->Option1)->click();
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr(c.refusal));
            w->cmdKeisan->click();
            dialogs->verifyAllUsed();
        }
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_FALSE(siteHas(K::kCheckBookFile));
        EXPECT_FALSE(siteHas(K::kComputedBookFile));
    }
}

TEST_F(PointauditWindowsTest, TableWithoutACalculationShowsTheErrorBoxAndOpensNothing)
{
    panel->cmdKekka->click();
    ScopedLauncher launcher;
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("53"));
    panel->resultsList()->List1_Click(5);
    EXPECT_TRUE(launcher.recorder()->launches.empty());
    EXPECT_EQ(site::gs().AbortFlag, 1);
}

TEST_F(PointauditWindowsTest, ToolbarStartsThePointFileProgram)
{
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("Pointregistry.exe"));
        frame.Toolbar2_ButtonClick();
    }
    const auto program = siteFolder().parent_path().parent_path() / "program" / "Pointregistry";
    std::ofstream(program) << "#!/bin/sh\n";
    ScopedLauncher launcher;
    frame.Toolbar2->trigger();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].program, program.string());
}

TEST_F(PointauditWindowsTest, EndClosesTheProgram)
{
    chooseModel("標準ﾌｫｰﾏｯﾄ(APA)");
    panel->cmdFcDatain->click();
    panel->cmdEnd->click();
    EXPECT_FALSE(frame.isLoaded());
}

}  // namespace
}  // namespace zv::pointaudit::testing
