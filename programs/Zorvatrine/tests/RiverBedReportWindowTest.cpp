// The river-bed annual report reached from the river menu after the route sections have been
// turned into river-bed data: the header values it asks for, the user's edited workbook kept
// until a fresh copy of the base sheet is whole, the report written, and the two files
// opened in the spreadsheet program.
#include "corridor/bas_RD_RosenMei.h"
#include "hydraulics/bas_SectpropsKeisan.h"
#include "MainFrameFixture.h"
#include "river/RivsectionKekkaFile.h"
#include "route/RoadsectionResults.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/ProgramSettings.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/Keyboard.h"
#include "Zorvatrine/exchange/frmK_Nenpo.h"
#include "Zorvatrine/exchange/frmRD_toKdata.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;
using zv::ui::testing::ScopedLauncher;

constexpr const char* kBook = "河床年報.xls";
constexpr const char* kTitle = "河床年報作成";

class RiverBedReportWindow : public zv::zorvatrine::testing::MainFrameTest {
protected:
    std::filesystem::path site() const { return sites() / "SiteA"; }
    std::string siteBytes(const char* name) const { return zv::text::readBytes(site() / name); }
};

TEST_F(RiverBedReportWindow, RouteSectionsToTheReportAndItsBook)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    // Confirming the site in the site manager records it and reads its identity file, which
    // gives the work name the report window shows.
    zv::site::bas_GenbaKanri::WriteCurrentSite();
    zv::site::bas_GenbaKanri::ReadCurrentSite();
    ASSERT_EQ(zv::site::gs().WorkName, "作業 SiteA");
    zv::site::writeEraFile({"令和", 2018});

    // The route sections become the river's station records.
    zv::text::atomicWriteLines(site() / zv::route::kRoadsectionKekkaFile,
                               {"天竜川", zv::route::roadsectionStationLine("NO.1", 20, 100, 101.5),
                                zv::route::roadsectionPointLine(-5, 100.2, 0, ""),
                                zv::route::roadsectionPointLine(0, 100.5, 101.5, ""),
                                zv::route::roadsectionPointLine(4, 100.1, 0, ""), zv::route::kRoadsectionStationEnd,
                                zv::route::kRoadsectionEndLine});
    click(frame, "RD_toKdata_Click");
    auto* toK = dynamic_cast<zv::zorvatrine::exchange::frmRD_toKdata*>(frame.openWindow("frmRD_toKdata"));
    ASSERT_NE(toK, nullptr);
    // A river name with a comma (an item more in the river files) or a character they cannot
    // hold is refused naming the box as Enter leaves it, and nothing is converted.
    keyboard::clickInto(toK->txtKasenMei);
    const QString river = toK->txtKasenMei->text();
    for (auto [typed, named] : {std::pair{"天竜,川", "「河川名」に「,」は使えません"}, {"𠮷川", "「河川名」の「𠮷」"}}) {
        keyboard::retypeInto(toK->txtKasenMei, typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(named));
        keyboard::pressEnter();
        EXPECT_TRUE(keyboard::hasFocus(toK->txtKasenMei)) << typed;
        EXPECT_FALSE(std::filesystem::exists(site() / zv::river::kSectionResultFile)) << typed;
    }
    keyboard::retypeInto(toK->txtKasenMei, river.toStdString());
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "Zorvatrine", "横断データ → 河床データ変換 終了");
        keyboard::pressEnter(2);   // to 変換開始, and 変換開始
    }
    toK->cmdEnd->click();
    // What the river programs leave: the river's name and the section characteristics.
    zv::corridor::bas_RD_RosenMei::WriteRouteName(2, "天竜");
    zv::text::atomicWriteLines(site() / "K_JyudanKekka.sav", {"天　竜　川,"});
    zv::text::atomicWriteLines(site() / zv::hydraulics::bas_SectpropsKeisan::kNenpoFile,
                               {"\"NO.1      \"", "100.3,2,6,.33,\"\"", "101.2,10,9,1.125,\"H.W.L\"", ",,,,"});
    writeBytes(site() / kBook, "edited book");

    click(frame, "K_Nenpo_Click");
    auto* w = dynamic_cast<zv::zorvatrine::exchange::frmK_Nenpo*>(frame.openWindow("frmK_Nenpo"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblNengetu->text().toStdString(), "[ 令和元年５月 → 1.05 ]");
    EXPECT_EQ(w->txtSagyou->text().toStdString(), "作業 SiteA");
    EXPECT_FALSE(w->txtSagyou->isEnabled());
    EXPECT_EQ(w->Combo1->currentText().toStdString(), "国土交通省 中部地方整備局");
    EXPECT_EQ(w->Combo1->count(), 9);
    EXPECT_EQ(w->txtKasenMei->toPlainText().toStdString(), "天　竜　川");

    // Each header value is asked for before anything is touched.
    const struct {
        const char* body;
        const char* month;
        const char* river;
        const char* message;
    } missing[] = {{" ", "1.05", "天竜川", "計画機関名を入力してください。"},
                   {"中部", "", "天竜川", "実測年月を入力してください。"},
                   {"中部", "1.05", " ", "河川名を入力してください。"},
                   {"中部", "1.05", "天竜川,本川", "河川名に「,」や改行は使用できません。"}};
    for (const auto& m : missing) {
        SCOPED_TRACE(m.message);
        w->Combo1->setEditText(m.body);
        w->txtNen->setText(m.month);
        w->txtKasenMei->setPlainText(QString::fromUtf8(m.river));
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力データ", m.message);
        w->cmdStart->click();
    }
    EXPECT_EQ(siteBytes(kBook), "edited book");
    EXPECT_FALSE(exists(site() / "K_Nenpo.csv"));

    // Enter walks from the office (one the list does not hold) to the year and the river
    // name, and fits the river name to the 34 columns of its cell.
    // A body the report cannot hold and a month that is no era year.month are refused
    // naming the box as it is left; full-width digits are taken as ASCII.
    keyboard::clickInto(w->Combo1);
    keyboard::retypeInto(w->Combo1, "𠮷田河川事務所");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「計画機関」の「𠮷」"));
        keyboard::pressEnter();
    }
    EXPECT_TRUE(keyboard::hasFocus(w->Combo1));
    keyboard::retypeInto(w->Combo1, "国土交通省 浜松河川国道事務所");
    keyboard::pressEnter();
    for (const char* typed : {"3,1", "3.1abc", "3.13"}) {
        keyboard::retypeInto(w->txtNen, typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(std::string("「実測年月」の 「") + typed + "」"));
        keyboard::pressEnter();
        EXPECT_TRUE(keyboard::hasFocus(w->txtNen)) << typed;
    }
    keyboard::retypeInto(w->txtNen, "３．１");
    keyboard::pressEnter();
    std::string twenty;
    for (int i = 0; i < 20; ++i)
        twenty += "川";
    keyboard::retypeInto(w->txtKasenMei, twenty);
    keyboard::pressEnter();
    EXPECT_EQ(w->Combo1->currentText().toStdString(), "国土交通省 浜松河川国道事務所");
    EXPECT_EQ(w->txtNen->text().toStdString(), "3.1");
    EXPECT_EQ(w->txtKasenMei->toPlainText(), QString(17, QChar(0x5DDD)));
    w->txtKasenMei->setPlainText("天　竜　川");
    // Cancel, or a base sheet missing from the program folder, keeps the edited book.
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, kTitle, "今までの 編集済み河床年報 が失われます。");
        w->cmdStart->click();
        dialogs->expectMessage(Answer::OK, kTitle, "今までの 編集済み河床年報 が失われます。");
        dialogs->expectMessage(Answer::OK, kTitle, "基本シート ( K_Nenpo.xls ) がプログラムフォルダにありません。");
        w->cmdStart->click();
    }
    EXPECT_EQ(siteBytes(kBook), "edited book");
    EXPECT_FALSE(exists(site() / "K_Nenpo.csv"));

    std::filesystem::copy_file(std::filesystem::path(ZV_EXCHANGE_DATA) / "K_Nenpo.xls", programs() / "K_Nenpo.xls");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, kTitle, "今までの 編集済み河床年報 が失われます。");
        dialogs->expectMessage(Answer::OK, kTitle, HasSubstr("( K_Nenpo.csv ) が 1ﾍﾟｰｼﾞ分作成されました。"));
        w->cmdStart->click();
    }
    EXPECT_EQ(siteBytes(kBook), zv::text::readBytes(programs() / "K_Nenpo.xls"));
    const auto csv = zv::text::readLines(site() / "K_Nenpo.csv");
    ASSERT_EQ(csv.size(), 9u);
    EXPECT_EQ(csv[0], "国土交通省 浜松河川国道事務所,,,河   床   年   報,,,,,,,,令和 3 年 10 月  実  測       河川名     天　竜　川,,,,,,,");
    // The station record the route conversion made: TD 20 and the left pile head 101.5.
    EXPECT_EQ(csv[4], "距離標,20,0,0.000,101.500,0.000,0,0,0,0,0,,,,,,,0.00,");
    EXPECT_EQ(csv[5], ",水  位,100.3,101.20" + std::string(15, ','));
    EXPECT_EQ(csv[6], "NO.1,河  積,2,10" + std::string(15, ','));

    // Both files open in the spreadsheet program.
    ScopedLauncher launcher;
    zv::site::writeExcelPath("/usr/bin/calc");
    w->cmdCSV->click();
    w->cmdXLS->click();
    ASSERT_EQ(launcher.recorder()->launches.size(), 2u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), zv::site::gs().GenbaFolder + "K_Nenpo.csv");
    EXPECT_EQ(launcher.recorder()->launches[1].arguments.back(), zv::site::gs().GenbaFolder + kBook);

    // A table cut inside a level block, or none at all, leaves the edited book and the
    // report as they are.
    writeBytes(site() / kBook, "edited again");
    zv::text::atomicWriteLines(site() / zv::hydraulics::bas_SectpropsKeisan::kNenpoFile, {"\"NO.1      \"", "100.3,2,6,.33,\"\""});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, kTitle, "今までの 編集済み河床年報 が失われます。");
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("Sectprops_Nenpo.dat の 2 行目を読めません。（距離標 [ NO.1 ] の水位の途中でファイルが終わっています）"));
        w->cmdStart->click();
    }
    EXPECT_EQ(siteBytes(kBook), "edited again");
    EXPECT_EQ(zv::text::readLines(site() / "K_Nenpo.csv"), csv);
    std::filesystem::remove(site() / zv::hydraulics::bas_SectpropsKeisan::kNenpoFile);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, kTitle, "今までの 編集済み河床年報 が失われます。");
        dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("断面特性の結果ファイルがありません。"));
        w->cmdStart->click();
    }
    EXPECT_EQ(siteBytes(kBook), "edited again");
    w->cmdEnd->click();
    EXPECT_EQ(frame.openWindow("frmK_Nenpo"), nullptr);
}

// The conversion window shows the first line of the route sections as the river name: a
// line there that is not text (a CP932 lead byte without its second byte) is refused
// naming the file and line, never shown garbled; the window, which has nothing to convert,
// closes after that one box, and the file stays as it is.
TEST_F(RiverBedReportWindow, ARiverNameLineThatIsNotTextIsRefusedNamingItWhenTheWindowOpens)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    zv::site::bas_GenbaKanri::WriteCurrentSite();
    zv::site::bas_GenbaKanri::ReadCurrentSite();
    const std::string bytes = zv::text::toCp932("天竜川") + "\x82\r\n" +
                              zv::text::toCp932(zv::route::kRoadsectionEndLine) + "\r\n";
    writeBytes(site() / zv::route::kRoadsectionKekkaFile, bytes);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ",
                               HasSubstr(std::string(zv::route::kRoadsectionKekkaFile) + " の 1 行目を読めません。"));
        click(frame, "RD_toKdata_Click");
        dialogs->verifyAllUsed();
    }
    EXPECT_EQ(frame.openWindow("frmRD_toKdata"), nullptr);
    EXPECT_EQ(siteBytes(zv::route::kRoadsectionKekkaFile), bytes);
}

}  // namespace
