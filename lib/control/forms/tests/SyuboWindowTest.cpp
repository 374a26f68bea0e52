// The conversion run window: the run-method check, a successful new run and a run
// ending in a data error. Its check-survey runs are tested from the check-survey menu that
// opens it in that mode.
#include "control/files/ObservationData.h"
#include "control/forms/frmT_Syubo.h"
#include "FaultInjection.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>

namespace zv::control::forms {
namespace {

using fieldbook::StationObservations;
using site::gs;
using ::testing::AllOf;
using ::testing::HasSubstr;
namespace bs = control::bas_T_Syubo;

StationObservations station(const std::string& name)
{
    StationObservations st;
    st.StationName = name;
    st.InstrumentHeight = 1.5;
    st.SetCount = 1;
    st.DirectionCount = 2;
    st.SightName[1] = "P1";
    st.SightName[2] = "P2";
    st.HzR[1][2] = 30;
    st.HzL[1][1] = 180;
    st.HzL[1][2] = 210;
    st.VzR[1][1] = st.VzR[1][2] = 90;
    st.VzL[1][1] = st.VzL[1][2] = 270;
    return st;
}

class SyuboWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        gs().GenbaFolder = temp_.path().string() + "/";
        gs().WorkName = "試験";
        gs().HTModel = "標準ﾌｫｰﾏｯﾄ(APA)";
        gs().SyuboMode = 1;
        text::atomicWrite(temp_ / "Zv_TrvData.dat", "raw\r\n");
        text::atomicWrite(temp_ / "T_Tenken.sav", "kept\r\n");
        window_.readerFor = [this](const std::string&) {
            return [this](std::string_view, StationObservations& st, control::ConversionRun& run) {
                for (const auto& name : stations_) {
                    st = station(name);
                    run.StationPending = true;
                    if (name == "S2")
                        throw text::RuntimeError::of(text::err::TypeMismatch);
                    bs::CompleteStation(st, run);
                }
            };
        };
        window_.showModeless();
    }
    void TearDown() override { site::resetState(); }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    std::vector<std::string> stations_{"S1", "S3"};
    frmT_Syubo window_;
};

TEST_F(SyuboWindowTest, LoadPresetsTheRunAndListsTheChoice)
{
    EXPECT_EQ(window_.txtFileName->text().toStdString(), "T_KansokuData.dat");
    EXPECT_EQ(window_.txtKisyu->text().toStdString(), "標準ﾌｫｰﾏｯﾄ(APA)");
    EXPECT_FALSE(window_.txtKisyu->isEnabled());
    EXPECT_EQ(window_.List1->count(), 9);
    EXPECT_EQ(window_.List1->item(5)->text().toStdString(), "    作成方法を選択してください。");
    EXPECT_EQ(gs().PageNo, 1);
}

TEST_F(SyuboWindowTest, RunWithoutAChoiceWarnsAndTouchesNoFile)
{
    dialogs_->expectMessage(ui::Answer::OK, "観測手簿作成", "作成方法を選択してください。");
    window_.cmdKaisi_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
    EXPECT_TRUE(text::findFile(temp_.path(), "T_Tenken.sav").has_value());
    EXPECT_FALSE(text::findFile(temp_.path(), control::kObservationDataFile).has_value());
}

TEST_F(SyuboWindowTest, NewRunConvertsAndLeavesOnlyAddedRuns)
{
    window_.Option1->click();
    EXPECT_EQ(window_.txtPage->text().toStdString(), "1");
    window_.txtPage->setText("3");
    window_.cmdKaisi_Click();
    EXPECT_FALSE(window_.cmdKaisi->isEnabled());
    EXPECT_FALSE(window_.Option1->isEnabled());
    EXPECT_FALSE(window_.Option1->isChecked());
    EXPECT_FALSE(text::findFile(temp_.path(), "T_Tenken.sav").has_value());
    EXPECT_EQ(bs::readNextPage(temp_.path()), 5);
    EXPECT_EQ(window_.List1->item(0)->text().toStdString(), "電子野帳 : 標準ﾌｫｰﾏｯﾄ(APA)");
    // An added run opens the button again, starting from the stored page.
    window_.Option2->click();
    EXPECT_TRUE(window_.cmdKaisi->isEnabled());
    EXPECT_EQ(window_.txtPage->text().toStdString(), "5");
}

// The work name and the first page typed as a surveyor types them, then 作成開始 clicked:
// a name the files cannot hold and a page that is no whole number are refused naming the
// box, and nothing is converted; full-width digits are taken as ASCII.
TEST_F(SyuboWindowTest, AWorkNameOrPageThatIsNoValueOfItsBoxIsRefused)
{
    namespace keyboard = ui::testing::keyboard;
    window_.Option1->click();
    for (auto [box, typed, named] : {std::tuple{window_.txtSagyou, "𠮷田地区", "「作業名」の「𠮷」"},
                                     {window_.txtPage, "3,5", "「手簿のページ」の 「3,5」"},
                                     {window_.txtPage, "3a", "「手簿のページ」の 「3a」"}}) {
        SCOPED_TRACE(typed);
        const std::string before = box->text().toStdString();
        keyboard::clickInto(box);
        keyboard::retypeInto(box, typed);
        dialogs_->expectMessage(ui::Answer::OK, "入力エラー", HasSubstr(named));
        QTest::mouseClick(window_.cmdKaisi, Qt::LeftButton);
        dialogs_->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(box));
        EXPECT_TRUE(text::findFile(temp_.path(), "T_Tenken.sav").has_value());
        EXPECT_FALSE(text::findFile(temp_.path(), control::kObservationDataFile).has_value());
        keyboard::retypeInto(box, before);
    }
    keyboard::retypeInto(window_.txtPage, "３");
    QTest::mouseClick(window_.cmdKaisi, Qt::LeftButton);
    EXPECT_EQ(bs::readNextPage(temp_.path()), 5);
}

TEST_F(SyuboWindowTest, EveryRunEndsWithNeitherChoiceMade)
{
    // A page no integer holds stops before the run; a data error stops the run.
    window_.Option1->click();
    window_.txtPage->setText("99999");
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", HasSubstr("6"));
    window_.cmdKaisi_Click();
    EXPECT_FALSE(window_.Option1->isChecked());
    EXPECT_FALSE(window_.Option2->isChecked());
    EXPECT_FALSE(text::findFile(temp_.path(), control::kObservationDataFile).has_value());

    stations_ = {"S1", "S2"};
    window_.Option1->click();
    dialogs_->expectMessage(ui::Answer::OK, "観測手簿作成", HasSubstr("データエラー"));
    window_.cmdKaisi_Click();
    EXPECT_FALSE(window_.Option1->isChecked());
    EXPECT_FALSE(window_.Option2->isChecked());
    dialogs_->verifyAllUsed();
}

TEST_F(SyuboWindowTest, DataErrorNamesTheStationAndKeepsTheRunButton)
{
    stations_ = {"S1", "S2"};
    window_.Option1->click();
    dialogs_->expectMessage(ui::Answer::OK, "観測手簿作成", "測 点： S2  データエラー 観測結果を参照してください。");
    window_.cmdKaisi_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_TRUE(window_.cmdKaisi->isEnabled());
    EXPECT_TRUE(window_.Option1->isEnabled());
    // Nothing of the run is written, S1 before the error neither; the list shows it.
    EXPECT_FALSE(text::findFile(temp_.path(), control::kObservationDataFile).has_value());
    EXPECT_FALSE(window_.List1->findItems("S1", Qt::MatchContains).isEmpty());
    EXPECT_EQ(window_.List1->item(window_.List1->count() - 1)->text().toStdString(),
              " 「観測生データ」をチェックしてください。");
}

// The handbook the display marked read-only is writable for the run: a run that stops
// gives it its mark back with its bytes; one that goes through leaves the new one writable.
TEST_F(SyuboWindowTest, AStoppedRunGivesTheHandbookItsReadOnlyMarkBack)
{
    window_.Option1->click();
    window_.cmdKaisi_Click();
    const auto handbook = temp_ / bs::kHandbookFile;
    text::setReadOnly(handbook, true);
    const auto before = testing_support::treeState(temp_.path());
    stations_ = {"S1", "S2"};
    window_.Option2->click();
    dialogs_->expectMessage(ui::Answer::OK, "観測手簿作成", HasSubstr("データエラー"));
    window_.cmdKaisi_Click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(testing_support::treeState(temp_.path()), before);
    stations_ = {"S3"};
    window_.Option2->click();
    window_.cmdKaisi_Click();
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_NE((std::filesystem::status(handbook).permissions() & std::filesystem::perms::owner_write),
              std::filesystem::perms::none);
}

TEST_F(SyuboWindowTest, ModelReaderConvertsARawApaFile)
{
    window_.readerFor = control::bas_T_Syubo::recordLoopFor;
    text::atomicWrite(temp_ / "Zv_TrvData.dat",
                      "A,header\r\nB,x,GF-300,12345,YAMADA,2026.04.01\r\nC,1,2,15.5,1013,12,1\r\n"
                      "D,S1,,1.500,0,1   002,09:00,10:00,\r\nE,0,\r\n"
                      "F,P1,,1.600,r1,0.0000,85.3000,123.456,123.457,x\r\n"
                      "F,P2,,1.700,r1,45.3020,90.1510,200.100,200.101,x\r\n"
                      "F,P2,,1.700,l1,225.3025,269.4450,200.102,200.103,x\r\n"
                      "F,P1,,1.600,l1,180.0005,274.3000,123.458,123.459,x\r\nZ\r\n");
    window_.Option1->click();
    window_.cmdKaisi_Click();
    EXPECT_EQ(gs().AbortFlag, 0);
    const auto data = text::readLines(temp_ / control::kObservationDataFile);
    ASSERT_EQ(data.size(), 3u + 3u);
    EXPECT_EQ(data[3].substr(0, 17), "    1, S1        ");
    EXPECT_NE(data[4].find("   45.3020"), std::string::npos) << data[4];
    EXPECT_TRUE(text::findFile(temp_.path(), "T_Syubo.txt").has_value());
}


// A damaged comma book is refused with the run's data-error box, which names the book
// and the line; the station it damaged is not converted.
TEST_F(SyuboWindowTest, DamagedCommaBookIsRefusedNamingTheBookAndLine)
{
    window_.readerFor = control::bas_T_Syubo::recordLoopFor;
    const std::string apaHead = "A,header\r\nB,x,GF-300,12345,YAMADA,2026.04.01\r\nC,1,2,15.5,1013,12,1\r\n"
                                "D,S1,,1.500,0,1   002,09:00,10:00,\r\nE,0,\r\n";
    const std::string sdHead = "A00NM,a,b,c,d,xx2xx,f\r\nB20NM,x,SET2110R,123456,a,b,c,d\r\nC00SC,S1,a,b,c,1.500,e\r\n";
    const struct {
        const char* model;
        const char* file;
        std::string book;
        const char* refusal;
    } cases[] = {
        // The first sighting cut before its distances: once they were taken from the next row.
        {"標準ﾌｫｰﾏｯﾄ(APA)", "Zv_TrvData.dat",
         apaHead + "F,P1,,1.600,r1,0.0000,85.3000\r\nF,P2,,1.700,r1,45.3020,90.1510,200.100,200.101,x\r\n"
                   "F,P2,,1.700,l1,225.3025,269.4450,200.102,200.103,x\r\n"
                   "F,P1,,1.600,l1,180.0005,274.3000,123.458,123.459,x\r\nZ\r\n",
         "Zv_TrvData.dat の 6 行目を読めません。"},
        {"ｿｷｱ POWER SET(SD_format)", "Sd_TrvData.dat",
         sdHead + "E00SC,x,P1,R,0.0000,85.3000,123.456,1.600\r\nE00SC,x,P2,R,45.3020,90.1510\r\n"
                  "E00SC,x,P2,L,225.3025,269.4450,200.102,1.700\r\nE00SC,x,P1,L,180.0005,274.3000,123.458,1.600\r\n"
                  "D10SC,x,2,x,0,x\r\nE10SC,x\r\n",
         "Sd_TrvData.dat の 5 行目を読めません。"},
        // A reading the angle conversion cannot hold: refused at its line, never the bare
        // overflow where the station is reduced.
        {"標準ﾌｫｰﾏｯﾄ(APA)", "Zv_TrvData.dat",
         apaHead + "F,P1,,1.600,r1,0.0000,85.3000,123.456,123.457,x\r\nF,P2,,1.700,r1,40000.0000,90.1510,200.100,200.101,x\r\n"
                   "F,P2,,1.700,l1,225.3025,269.4450,200.102,200.103,x\r\n"
                   "F,P1,,1.600,l1,180.0005,274.3000,123.458,123.459,x\r\nZ\r\n",
         "Zv_TrvData.dat の 7 行目を読めません。（6 番目の項目「40000.0000」が角度の範囲を超えています）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        gs().HTModel = c.model;
        text::atomicWrite(temp_ / c.file, text::toCp932(c.book));
        dialogs_->expectMessage(ui::Answer::OK, "観測手簿作成",
                                AllOf(HasSubstr("測 点： S1  データエラー 観測結果を参照してください。"), HasSubstr(c.refusal)));
        window_.Option1->click();
        window_.cmdKaisi_Click();
        EXPECT_EQ(gs().AbortFlag, 1);
        EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
        // No observation data file was written.
        EXPECT_FALSE(text::findFile(temp_.path(), control::kObservationDataFile).has_value());
    }
    dialogs_->verifyAllUsed();
}

// A date whose year no calendar comes near (a garbled date record) is refused with the
// run's data-error box naming the book, the line the date stands on and the station, in
// every book whose date field can hold such a year; the station is not converted. The
// same book with its date mended converts and keeps its day.
TEST_F(SyuboWindowTest, AGarbledDateYearIsRefusedNamingTheBookAndLine)
{
    const auto apa = [](const std::string& date) {
        return "A,header\r\nB,x,GF-300,12345,YAMADA," + date +
               "\r\nC,1,2,15.5,1013,12,1\r\nD,S1,,1.500,0,1   002,09:00,10:00,\r\nE,0,\r\n"
               "F,P1,,1.600,r1,0.0000,85.3000,123.456,123.457,x\r\nF,P2,,1.700,r1,45.3020,90.1510,200.100,200.101,x\r\n"
               "F,P2,,1.700,l1,225.3025,269.4450,200.102,200.103,x\r\n"
               "F,P1,,1.600,l1,180.0005,274.3000,123.458,123.459,x\r\nZ\r\n";
    };
    // Topcon's date record "!!" gives the date on the line after it.
    const auto topcon = [](const std::string& date) {
        std::string book = "!!\r\n  " + date + "\r\n";
        for (const char* l : {"!%S12345", "!&YAMADA", "t(15", "t)1013", "!*ABC`DEF`S1", "!,x`1.500", "t (", "r P1", "r 1.600",
                              "r P2", "r 1.700", "t 09:00", "cnt        02", "t /", "z 0000000", "a 0853000", "dA0123456",
                              "dA0123457", "a 0453020", "a 0901510", "dA0200100", "dA0200101", "a 2253025", "a 2694450",
                              "dA0200102", "dA0200103", "a 1800005", "a 2743000`", "dA0123458", "dA0123459", "t /",
                              "w 0900000", "a 1353020", "a 3153020", "a 2700000", "s 0", "t'10:00"})
            book += std::string(l) + "\r\n";
        return book;
    };
    // Geodimeter's label 51 holds the date as "yyyy.mmdd"; ">" ends the station.
    const auto geodimeter = [](const std::string& date) {
        std::string book;
        for (const std::string& l : std::vector<std::string>{"50=job", "99=x", "55=123456", "53=YAMADA", "51=" + date, "94=1", "95=2", "56=15",
                                    "74=1013.25", "96=1", "2=S1", "3=1.500", "97=0", "91=1   002", "52=9.05",
                                    "52=10.30", "98=0", "5=P1", "6=1.600", "7=0.0000", "8=85.3000", "9=123.456",
                                    "9=123.457", "92=r1", "93=", "5=P2", "6=1.700", "7=45.3020", "8=90.1510",
                                    "9=200.100", "9=200.101", "92=r1", "93=", "5=P2", "7=225.3025", "8=269.4450",
                                    "9=200.102", "92=l1", "93=", "5=P1", "7=180.0005", "8=274.3000", "9=123.458",
                                    "92=l1", "93=", ">"})
            book += l + "\r\n";
        return book;
    };
    const struct {
        const char* model;
        const char* file;
        std::string garbled, sound;
        const char* refusal;
    } cases[] = {
        {"標準ﾌｫｰﾏｯﾄ(APA)", "Zv_TrvData.dat", apa("1e99/11/20"), apa("2026/11/20"),
         "Zv_TrvData.dat の 2 行目を読めません。（測点 S1 の観測日「1e99/11/20」の年が読めません）"},
        {"ﾄﾌﾟｺﾝ GTS-700", "Fc_TrvData.dat", topcon("1e99/11/20"), topcon("2026/11/20"),
         "Fc_TrvData.dat の 2 行目を読めません。（測点 S1 の観測日「1e99/11/20」の年が読めません）"},
        {"ｼﾞｵｼﾞﾒｰﾀｰ 600", "Gd_TrvData.dat", geodimeter("1e99.1120"), geodimeter("2026.1120"),
         "Gd_TrvData.dat の 5 行目を読めません。（測点 S1 の観測日「1e99.11.20」の年が読めません）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        // The window opened for the model, as the menu opens it after the model is chosen.
        gs().HTModel = c.model;
        frmT_Syubo window;
        window.readerFor = control::bas_T_Syubo::recordLoopFor;
        window.showModeless();
        text::atomicWrite(temp_ / c.file, text::toCp932(c.garbled));
        // The books of the model before stay as they were.
        const auto before = testing_support::treeState(temp_.path());
        dialogs_->expectMessage(ui::Answer::OK, "観測手簿作成",
                                AllOf(HasSubstr("測 点： S1  データエラー 観測結果を参照してください。"), HasSubstr(c.refusal)));
        window.Option1->click();
        window.cmdKaisi_Click();
        dialogs_->verifyAllUsed();
        EXPECT_EQ(gs().AbortFlag, 1);
        // No row of S1 reached the outputs: the run before stays as it was.
        EXPECT_EQ(testing_support::treeState(temp_.path()), before);

        // Mended, the book converts S1 and keeps its day.
        text::atomicWrite(temp_ / c.file, text::toCp932(c.sound));
        window.Option1->click();
        window.cmdKaisi_Click();
        dialogs_->verifyAllUsed();
        EXPECT_EQ(gs().AbortFlag, 0);
        EXPECT_EQ(text::readLines(temp_ / control::kObservationDataFile).at(3).substr(0, 17), "    1, S1        ");
        EXPECT_EQ(text::readLines(temp_ / bs::kDayFile), std::vector<std::string>{"S1,20261120,"});
    }
}

// A run that stops, on a data error, a missing raw file or a full disk, shows one box and
// leaves every file of the site, the comparison of the check survey and the read-only
// mark of the handbook too, as the sound run before left them.
TEST_F(SyuboWindowTest, ARunThatStopsLeavesTheSiteAsItWas)
{
    window_.Option1->click();
    window_.cmdKaisi_Click();
    ASSERT_TRUE(text::findFile(temp_.path(), control::kObservationDataFile).has_value());
    text::atomicWrite(temp_ / "T_Tenken.sav", "kept\r\n");
    // The handbook looked at once: its display marks it read-only.
    text::setReadOnly(temp_ / bs::kHandbookFile, true);
    std::optional<testing_support::FileSizeLimit> full;
    const struct {
        const char* what;
        std::function<void()> spoil, mend;
        ::testing::Matcher<const std::string&> box;
    } cases[] = {
        {"a data error", [&] { stations_ = {"S1", "S2"}; }, [&] { stations_ = {"S1", "S3"}; }, HasSubstr("データエラー")},
        {"no raw file", [&] { std::filesystem::remove(temp_ / "Zv_TrvData.dat"); },
         [&] { text::atomicWrite(temp_ / "Zv_TrvData.dat", "raw\r\n"); }, HasSubstr("データエラー")},
        {"a full disk", [&] { full.emplace(64); }, [] {}, HasSubstr("ディスクの空き容量が不足しています。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        const auto before = testing_support::treeState(temp_.path());
        window_.Option2->click();
        dialogs_->expectMessage(ui::Answer::OK, ::testing::_, c.box);
        window_.cmdKaisi_Click();
        full.reset();
        dialogs_->verifyAllUsed();
        EXPECT_EQ(gs().AbortFlag, 1);
        EXPECT_EQ(testing_support::treeState(temp_.path()), before);
        c.mend();
    }
}

}  // namespace
}  // namespace zv::control::forms
