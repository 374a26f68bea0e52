// The frame and step panel of the section characteristics program, taken in the order a
// surveyor takes them: create the water levels, calculate, show the book and the H-A
// curves, and the end.
#include "FaultInjection.h"
#include "frmSectpropsData.h"
#include "frmSectpropsKeisan.h"
#include "hydraulics/forms/frmGR_K_HA.h"
#include "river/KDataFile.h"
#include "SectpropsFixture.h"
#include "site/forms/frmKaniGosa.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/PictureBox.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <gmock/gmock.h>
#include <optional>

namespace zv::sectprops::tests {
namespace {

using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;

constexpr const char* kLevels = "SectpropsData.dat";

TEST_F(SectpropsTest, FrameStartsOnTheCurrentSiteWithItsSixSteps)
{
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "河川断面特性計算  " + site::gs().GenbaFolder);
    ASSERT_NE(panel(), nullptr);
    std::vector<std::string> captions;
    for (QPushButton* b : {panel()->cmdData, panel()->cmdKyorihyoData, panel()->cmdKeisan, panel()->cmdKekka,
                           panel()->cmdHA, panel()->cmdEnd})
        captions.push_back(b->text().toStdString());
    EXPECT_EQ(captions, (std::vector<std::string>{"水位データ 作成", "水位データ 修正・出力", "断面特性計算",
                                                  "計算書表示・出力", "Ｈ－Ａ 曲線", "終了"}));
}

TEST_F(SectpropsTest, CreationRefreshesTheStationsAndWritesTheLevels)
{
    putRiver();
    panel()->cmdData->click();
    EXPECT_EQ(ui::backColor(panel()->SSPanel[1]), 0x00FF00u);
    frmSectpropsData* data = panel()->dataWindow();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->txtSagyou->text().toStdString(), "断面特性の作業");
    EXPECT_EQ(data->txtPitch->text().toStdString(), "1.0");
    EXPECT_EQ(data->SectionCount, 2);
    // The planned high water level came from the marker table through the station file.
    EXPECT_EQ(river::KDataFile(siteFolder()).get(2).PlanHWL, 12.5);

    data->cmdWrite->click();
    const auto file = lines(kLevels);
    ASSERT_EQ(file.size(), 21u);
    EXPECT_EQ(std::vector<std::string>(file.begin() + 4, file.begin() + 12),
              (std::vector<std::string>{"     1, No.1      ,    水  位  摘  要", "     2,           ,    11.000,           ,",
                                        "     3,           ,    12.000,           ,", "     4,           ,    12.500, H.W.L     ,",
                                        "     5,           ,    13.000,           ,", "     6,           ,    14.000,           ,",
                                        "     7,           ,    15.000,           ,", "     8,           ,          ,           ,"}));
    EXPECT_EQ(file.back(), "    17,,,,*** DATA END ***");
    site::forms::frmKaniGosa* list = panel()->resultList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->caption(), "断面特性水位データ作成");
    EXPECT_EQ(list->Label1->text().toStdString(), "作　成　結　果");
    EXPECT_EQ(list->lines(), (std::vector<std::string>{" 測点名[ No.1 ]   6 水位作成", " 測点名[ No.2 ]   6 水位作成", "",
                                                       " 断面特性水位データ 作成終了", ""}));
}

TEST_F(SectpropsTest, PitchBelowACentimetreBecomesOne)
{
    putRiver({"No.1"});
    panel()->cmdData->click();
    frmSectpropsData* data = panel()->dataWindow();
    for (const char* typed : {"0", "abc", "0.004"}) {
        data->txtPitch->setText(typed);
        data->txtPitch_LostFocus();
        EXPECT_EQ(data->txtPitch->text().toStdString(), "0.01") << typed;
    }
    data->txtPitch->setText("0.5");
    data->cmdWrite->click();
    EXPECT_EQ(lines(kLevels)[5], "     2,           ,    10.500,           ,");
    // Creating straight from a box holding 0 (it never lost the focus) would never reach
    // the top level: the least pitch is taken.
    data->txtPitch->setText("0");
    data->cmdWrite->click();
    EXPECT_EQ(data->txtPitch->text().toStdString(), "0.01");
    EXPECT_EQ(lines(kLevels)[5], "     2,           ,    10.240,           ,");
    EXPECT_EQ(lines(kLevels)[6], "     3,           ,    10.250,           ,");
}

// The pitch typed as a surveyor types it, Enter on to 作成開始: "0,5", which its leading
// digit made the least pitch, and a letter are refused naming the box and nothing is
// written; full-width digits are taken as ASCII.
TEST_F(SectpropsTest, ATypedPitchThatIsNoNumberIsRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    putRiver({"No.1"});
    panel()->cmdData->click();
    frmSectpropsData* data = panel()->dataWindow();
    ASSERT_NE(data, nullptr);
    keyboard::clickInto(data->txtPitch);
    for (const char* typed : {"0,5", "0.5m"}) {
        SCOPED_TRACE(typed);
        keyboard::retypeInto(data->txtPitch, typed);
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "入力エラー",
                               ::testing::HasSubstr(std::string("「作成水位のピッチ」の 「") + typed + "」"));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(data->txtPitch));
        EXPECT_FALSE(std::filesystem::exists(siteFolder() / kLevels));
    }
    keyboard::retypeInto(data->txtPitch, "０．５");
    keyboard::pressEnter(2);   // to 作成開始, and 作成開始
    EXPECT_EQ(lines(kLevels)[5], "     2,           ,    10.500,           ,");
}

TEST_F(SectpropsTest, CreatingAgainAsksBeforeTheOldLevelsAreLost)
{
    putRiver();
    putLines(kLevels, {"old"});
    std::filesystem::remove(sitePath(river::kStationRecordFile));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "河川断面特性計算", "今までの水位データが失われます。");
        panel()->cmdData->click();
    }
    // Cancel keeps the old data, but the station file is refreshed all the same.
    EXPECT_EQ(lines(kLevels), std::vector<std::string>{"old"});
    EXPECT_TRUE(siteHas(river::kStationRecordFile));
    EXPECT_EQ(panel()->dataWindow(), nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "河川断面特性計算", "今までの水位データが失われます。");
        panel()->cmdData->click();
    }
    EXPECT_FALSE(siteHas(kLevels));
    ASSERT_NE(panel()->dataWindow(), nullptr);
    // Without creating, the calculation finds no data.
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "断面特性計算",
                           "水位データファイルがありません。\n\n「水位データ 作成」 からやり直してください。");
    panel()->cmdKeisan->click();
    EXPECT_EQ(panel()->dataWindow(), nullptr);
    EXPECT_EQ(panel()->calculationWindow(), nullptr);
}

TEST_F(SectpropsTest, CreationWithoutAMarkerTableStopsAfterItsBox)
{
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "距離標のデータファイルがありません。");
    panel()->cmdData->click();
    EXPECT_EQ(panel()->dataWindow(), nullptr);
}

// A creation that stops, on a section point that is no number, the section results gone or a
// full disk, leaves the levels of the creation before and the surveyor's corrections to them
// byte for byte, with one box.
TEST_F(SectpropsTest, AStoppedCreationLeavesTheCorrectedLevelsOfTheOneBefore)
{
    putRiver();
    panel()->cmdData->click();
    frmSectpropsData* data = panel()->dataWindow();
    ASSERT_NE(data, nullptr);
    data->cmdWrite->click();
    auto corrected = lines(kLevels);
    corrected.at(6) = "     3,           ,    12.100,           ,";
    putLines(kLevels, corrected);
    const std::string results = testing_support::fileBytes(sitePath(river::kSectionResultFile));
    const std::string records = testing_support::fileBytes(sitePath(river::kStationRecordFile));
    const auto restore = [&] {
        testing_support::putBytes(sitePath(river::kSectionResultFile), results);
        testing_support::putBytes(sitePath(river::kStationRecordFile), records);
    };
    std::optional<testing_support::SmallDisk> disk;
    const struct {
        const char* what;
        std::function<bool()> spoil;
    } cases[] = {
        {"a section point height spelled NaN",
         [&] {
             std::string spoilt = results;
             const auto at = spoilt.rfind(" 2, 10, 10.23");
             spoilt.replace(at, 13, " 2, 10, NaN");
             testing_support::putBytes(sitePath(river::kSectionResultFile), spoilt);
             return true;
         }},
        {"no section results",
         [&] {
             std::filesystem::remove(sitePath(river::kSectionResultFile));
             return true;
         }},
        {"a full disk",
         [&] {
             disk.emplace(siteFolder(), 0);
             return disk->available();
         }},
    };
    ScopedDialogs dialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.spoil()) {
            disk.reset();
            continue;  // this machine does not let a test mount a small disk
        }
        const auto before = testing_support::treeState(siteFolder());
        const size_t shown = dialogs->records().size();
        dialogs->expectMessage(Answer::OK);
        data->cmdWrite->click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(dialogs->records().size(), shown + 1);
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
        EXPECT_EQ(lines(kLevels), corrected);
        disk.reset();
        restore();
    }
}

class RoadTest : public SectpropsTest {
protected:
    // The levels created with pitch 1 and the calculation window open.
    frmSectpropsKeisan* calculationWindow()
    {
        putRiver();
        panel()->cmdData->click();
        panel()->dataWindow()->cmdWrite->click();
        panel()->cmdKeisan->click();
        return panel()->calculationWindow();
    }
};

TEST_F(RoadTest, CalculationShowsTheListAndTheBookOpensReadOnly)
{
    frmSectpropsKeisan* calc = calculationWindow();
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(panel()->dataWindow(), nullptr);
    EXPECT_EQ(calc->txtKasenMei->text().toStdString(), "一級河川");
    EXPECT_FALSE(calc->txtKasenMei->isEnabled());
    EXPECT_EQ(calc->CalcDecimals, 3);
    calc->cmdStart->click();
    site::forms::frmKaniGosa* list = panel()->resultList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->caption(), "河川断面特性計算");
    // The creation's heading does not stay on the calculation's list.
    EXPECT_EQ(list->Label1->text().toStdString(), " 計　算　結　果");
    EXPECT_EQ(list->lines(), (std::vector<std::string>{" 測点名 [ No.1       ] 処理終了", " 測点名 [ No.2       ] 処理終了",
                                                       "", " 河川断面特性計算が正常終了しました。", ""}));
    // At 12.5 the section holds 2.27 m of water over 10 m: H - A/B = 10.23.
    EXPECT_NEAR(river::KDataFile(siteFolder()).get(2).MeanBed, 10.23, 1e-9);

    ScopedLauncher launcher;
    panel()->cmdKekka->click();
    EXPECT_EQ(panel()->calculationWindow(), nullptr);
    EXPECT_EQ(panel()->resultList(), nullptr);
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), (siteFolder() / "Sectprops.txt").string());
    EXPECT_EQ(std::filesystem::status(sitePath("Sectprops.txt")).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
    // A second run replaces the read-only book.
    panel()->cmdKeisan->click();
    panel()->calculationWindow()->Option[0]->click();
    panel()->calculationWindow()->cmdStart->click();
    EXPECT_EQ(lines("Sectprops_HA.dat")[2], "12,18,\"\"");
}

TEST_F(RoadTest, MismatchedStationsStopWithTheListOfThoseDone)
{
    frmSectpropsKeisan* calc = calculationWindow();
    auto file = lines(kLevels);
    for (std::string& l : file)
        if (l.find("No.2") != std::string::npos)
            l = "     9, No.2a     ,    水  位  摘  要";
    putLines(kLevels, file);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "データエラー",
                           "河床データ 測点名[ No.2       ]\n水位データ 測点名[ No.2a      ]\n\nが対応しない !!");
    calc->cmdStart->click();
    EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Critical);
    ASSERT_NE(panel()->resultList(), nullptr);
    EXPECT_EQ(panel()->resultList()->lines(), std::vector<std::string>{" 測点名 [ No.1       ] 処理終了"});
}

// A level another tool printed as "not a number" stops the run naming its line, before
// the book and the curve files of the stations above it are begun.
TEST_F(RoadTest, ALevelSpelledNaNStopsTheRunNamingItsLineAndMakesNoBook)
{
    frmSectpropsKeisan* calc = calculationWindow();
    ASSERT_NE(calc, nullptr);
    auto file = lines(kLevels);
    std::size_t damaged = 0;
    for (std::size_t i = file.size(); i-- > 0 && !damaged;)
        if (const auto at = file[i].find(".500"); at != std::string::npos) {
            file[i].replace(at - 2, 6, "1.#QNAN");
            damaged = i + 1;
        }
    ASSERT_NE(damaged, 0u);
    putLines(kLevels, file);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr(std::string(kLevels) + " の " + std::to_string(damaged) +
                                                                   " 行目を読めません。"));
    calc->cmdStart->click();
    if (site::forms::frmKaniGosa* list = panel()->resultList()) {
        EXPECT_THAT(list->lines(), ::testing::Not(::testing::Contains(::testing::HasSubstr("処理終了"))));
    }
    for (const char* book : {"Sectprops.txt", "Sectprops_HA.dat"})
        EXPECT_FALSE(siteHas(book)) << book;
}

// A line added after the banner by a hand edit would read the work name as the river's
// and no station; the run stops naming the line, and no book or curve file is begun.
TEST_F(RoadTest, ALineAddedAfterTheBannerStopsTheRunNamingItsLine)
{
    frmSectpropsKeisan* calc = calculationWindow();
    ASSERT_NE(calc, nullptr);
    auto file = lines(kLevels);
    file.insert(file.begin() + 1, file[1]);
    putLines(kLevels, file);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr(std::string(kLevels) + " の 3 行目を読めません。"));
    calc->cmdStart->click();
    for (const char* book : {"Sectprops.txt", "Sectprops_HA.dat"})
        EXPECT_FALSE(siteHas(book)) << book;
}

// A run that stops, on stations that do not match, a level spelled as no number or a full
// disk, shows one box and leaves the book, the curve files and the station records of the
// sound run before byte for byte.
TEST_F(RoadTest, ARunThatStopsLeavesTheBooksAndRecordsOfTheRunBefore)
{
    frmSectpropsKeisan* calc = calculationWindow();
    ASSERT_NE(calc, nullptr);
    calc->cmdStart->click();
    ASSERT_TRUE(siteHas("Sectprops.txt"));
    const auto levels = lines(kLevels);
    auto edited = [&](const std::string& from, const std::string& to) {
        auto file = levels;
        for (std::string& l : file)
            if (const auto at = l.find(from); at != std::string::npos) {
                l.replace(at, from.size(), to);
                break;
            }
        putLines(kLevels, file);
    };
    std::optional<testing_support::FileSizeLimit> full;
    const struct {
        const char* what;
        std::function<void()> spoil;
        std::string box;
    } cases[] = {
        {"stations that do not match", [&] { edited("No.2      ", "No.2a     "); }, "が対応しない !!"},
        {"a level spelled as no number", [&] { edited(".500", "#QNAN"); }, " 行目を読めません。"},
        {"a full disk", [&] { full.emplace(64); }, "ディスクの空き容量が不足しています。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        const auto before = testing_support::treeState(siteFolder());
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, ::testing::_, ::testing::HasSubstr(c.box));
            calc->cmdStart->click();
            full.reset();
            dialogs->verifyAllUsed();
        }
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
        putLines(kLevels, levels);
    }
}

TEST_F(RoadTest, CurveWindowStepsThroughTheSections)
{
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー",
                               "断面特性の結果ファイルがありません。\n\n「断面特性計算」からやり直してください。");
        panel()->cmdHA->click();
        EXPECT_EQ(panel()->curveWindow(), nullptr);
    }
    calculationWindow()->cmdStart->click();
    panel()->cmdHA->click();
    EXPECT_EQ(site::gs().CurveKind, 1);
    hydraulics::forms::frmGR_K_HA* curve = panel()->curveWindow();
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(panel()->calculationWindow(), nullptr);
    EXPECT_EQ(curve->caption(), "断面特性 Ｈ-Ａ曲線");
    EXPECT_EQ(curve->lblSokuten->text().toStdString(), "河川断面特性 Ｈ-Ａ曲線");
    EXPECT_EQ(curve->txtRD_Sokuten->text().toStdString(), "No.1      ");
    curve->cmdHyouzi->click();
    EXPECT_EQ(curve->lblSokuten->text().toStdString(), "No.1");
    EXPECT_EQ(curve->lbl_DL->text().toStdString(), "DL=   11.00");
    EXPECT_EQ(curve->txtRD_Sokuten->text().toStdString(), "No.2      ");
    // The H.W.L level is marked with its area.
    bool marked = false;
    for (const auto& p : curve->Picture1->primitives())
        marked |= p.kind == ui::PictureBox::Primitive::Kind::Text && p.text == "H.W.L = 12.5 m";
    EXPECT_TRUE(marked);
    curve->cmdHyouzi->click();
    EXPECT_EQ(curve->lblSokuten->text().toStdString(), "No.2");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "断面特性 Ｈ-Ａ曲線", "表示が終了しました。");
        curve->cmdHyouzi->click();
    }
    EXPECT_EQ(curve->txtRD_Sokuten->text().toStdString(), "No.1      ");
    EXPECT_TRUE(curve->Picture1->primitives().empty());
    // Another step closes the curve window; the level data opens in the viewer.
    ScopedLauncher launcher;
    panel()->cmdKyorihyoData->click();
    EXPECT_EQ(panel()->curveWindow(), nullptr);
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), sitePath(kLevels).string());
}

TEST_F(SectpropsTest, TheEndStepLeavesTheFrameWithoutAPanel)
{
    putRiver();
    panel()->cmdData->click();
    QPointer<frmSectprops> alive(panel());
    panel()->cmdEnd->click();
    EXPECT_EQ(site::gs().CurveKind, 0);
    EXPECT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->panel(), nullptr);
    EXPECT_FALSE(alive && alive->isLoaded());
    EXPECT_EQ(panel(), nullptr);
}

}  // namespace
}  // namespace zv::sectprops::tests
