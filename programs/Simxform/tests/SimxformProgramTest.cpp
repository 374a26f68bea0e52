// The Simxform program as a surveyor uses it: the fit of the start-up sample pairs and of
// pairs typed or picked, its checks, the report and the coefficient file; single points
// transformed and registered by hand; the batch over a SIMA file and its registration.
#include "FaultInjection.h"
#include "fieldbook/forms/frmRadialobs_toTrv.h"
#include "frmIkkatuHenkan.h"
#include "frmSimxformHenkan.h"
#include "frmZahyoList.h"
#include "MDISimxformHenkan.h"
#include "ProgramSiteFixture.h"
#include "SimxformReport.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::simxform {
namespace {

using text::Space;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

// A SIMA file of another tool: a comment record of an unknown kind among the headers, a
// point without a height, and a point after the end of the point block.
const char* kSima =
    "G00,01,テスト,\r\n"
    "Z01,コメント,x,\r\n"
    "Z00,座標データ,\r\n"
    "A00,\r\n"
    "A01,    1,W8             ,    1751.750,    3016.004,     12.345,\r\n"
    "A01,    2,W9             ,    1841.468,    3308.378,           ,\r\n"
    "A99,\r\n"
    "A01,    3,V2             ,    1375.603,    3277.879,      5.000,\r\n";

class SimxformProgram : public testing_support::ProgramSiteFixture<MDISimxformHenkan> {
protected:
    SimxformProgram() : ProgramSiteFixture(9, " 変換作業 ") {}

    frmSimxformHenkan& w() { return *frame->mainWindow(); }
    std::string cell(int col, int row) { return w().SS1->GetText(col, row); }
    void type(int col, int row, const std::string& text) { ASSERT_TRUE(w().SS1->enterText(col, row, text)); }

    site::TrvRecord point(int32_t no) { return site::TrvFile::openCurrent(false).read(no); }
    int32_t lastNo() { return site::TrvFile::openCurrent(false).lastNo(); }

    // The line index of the first line equal to `line`, or -1.
    static int indexOf(const std::vector<std::string>& lines, const std::string& line)
    {
        const auto it = std::find(lines.begin(), lines.end(), line);
        return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
    }

    frmIkkatuHenkan& openBatch()
    {
        w().cmd_Ikkatu_Click();
        EXPECT_NE(w().batchWindow(), nullptr);
        return *w().batchWindow();
    }
    void chooseSima(frmIkkatuHenkan& b)
    {
        dialogs->expectOpenFile(sima().string(), "Simaデータの読み込みファイル名を指定してください。");
        b.cmdSansyou_Click();
    }
    void convert(frmIkkatuHenkan& b)
    {
        dialogs->expectMessage(Answer::OK, "ヘルマート座標変換", "**  変換 終了  **");
        b.cmdKaisi_Click();
    }
    std::filesystem::path sima()
    {
        const auto path = siteFolder() / "genba.sim";
        if (!std::filesystem::exists(path))
            testing_support::putBytes(path, text::toCp932(kSima));
        return path;
    }

    ScopedDialogs dialogs;
};

TEST_F(SimxformProgram, SamplePairsFitWithTheScaleHeldThenFree)
{
    EXPECT_EQ(frame->caption(), "ヘルマート座標変換  " + siteFolder().string() + "/");
    EXPECT_EQ(textOf(w().txtSagyou), "変換作業");
    EXPECT_EQ(cell(1, 3), "▽W10");
    EXPECT_EQ(cell(7, 4), "1.0");
    EXPECT_FALSE(w().cmd_Ikkatu->isEnabled());
    EXPECT_FALSE(w().cmdTextOut->isEnabled());
    EXPECT_TRUE(w().SSCheck1->isChecked());

    w().cmdKeisuKeisan_Click();
    EXPECT_EQ(textOf(w().txtSinsyuku), " 1.000000000");
    EXPECT_EQ(textOf(w().txtAngle), "   6 19 25.46");
    const char* residuals[4][2] = {{"0.015", "-0.029"}, {"0.011", "-0.006"}, {"0.007", "0.039"}, {"-0.034", "-0.005"}};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(cell(8, r), residuals[r - 1][0]) << r;
        EXPECT_EQ(cell(9, r), residuals[r - 1][1]) << r;
    }
    EXPECT_EQ(cell(8, 5), "");
    EXPECT_EQ(textOf(w().txtMx), "  0.011");
    EXPECT_EQ(textOf(w().txtMy), "   0.014");
    EXPECT_EQ(textOf(w().txtdgx), "  -60 478.119");
    EXPECT_EQ(w().lblComent->text().toStdString(), "上記、変換係数で良ければ変換計算を開始してください。");
    EXPECT_TRUE(w().cmd_Ikkatu->isEnabled());
    EXPECT_TRUE(w().cmdTextOut->isEnabled());
    EXPECT_NEAR(w().coefficients().A, 0.993915, 5e-7);
    EXPECT_NEAR(w().coefficients().C, -61791.35, 0.005);

    // The coefficient file gives back the window's coefficients exactly, and the page
    // position after the title of the point list: 5 + 4 pairs + 8 + 4 + 2 lines.
    const auto keisu = lines(CoefficientFileName);
    ASSERT_EQ(keisu.size(), 5u);
    EXPECT_EQ(keisu[4], "1,23");
    const CoefficientFile stored = readCoefficientFile(siteFolder());
    EXPECT_EQ(stored.k.A, w().coefficients().A);
    EXPECT_EQ(stored.k.B, w().coefficients().B);
    EXPECT_EQ(stored.k.C, w().coefficients().C);
    EXPECT_EQ(stored.k.D, w().coefficients().D);

    const auto report = lines(ReportFileName);
    ASSERT_GE(report.size(), 5u);
    EXPECT_EQ(report[0], "");
    EXPECT_EQ(report[1], "");
    EXPECT_EQ(report[2], Space(145) + "Page   1");
    EXPECT_EQ(report[4], Space(64) + "ヘ  ル  マ  ー  ト  座  標  変  換");
    EXPECT_EQ(report[10], Space(16) + "▽W8" + Space(11) + " " + "    1 751.750" + "  " + "    3 016.004" + "  →  " + "W8" +
                              Space(13) + " " + "  -60 382.477" + "  " + "  -72 022.192" + Space(5) + "  1.0" + "  " +
                              "   0.015" + "  " + "  -0.029" + "  " + "   0.032");
    EXPECT_NE(indexOf(report, Space(7) + "\u3000" + Space(14) + "回転角 =  " + "   6 19 25.46" + Space(7) + "伸縮率 =    " +
                                  " 1.000000000"),
              -1);
    EXPECT_EQ(report.back(), Space(10) + "４．変換点列");
    EXPECT_EQ(std::count(report.begin(), report.end(), "\f"), 0);

    w().SSCheck1->setChecked(false);
    w().cmdKeisuKeisan_Click();
    EXPECT_EQ(textOf(w().txtSinsyuku), " 0.999888124");
    EXPECT_EQ(textOf(w().txtAngle), "   6 19 25.46");
    EXPECT_NEAR(w().coefficients().A, 0.993804, 5e-7);
    EXPECT_NEAR(w().coefficients().C, -61791.21, 0.005);
}

// "1841,468" typed as a pair's coordinate is refused naming the cell, never fitted as
// 1841468; the fit shown stays as it was.
TEST_F(SimxformProgram, APairTypedWithACommaIsRefusedNamingTheCell)
{
    w().cmdKeisuKeisan_Click();
    const std::string scale = textOf(w().txtSinsyuku);
    const std::string before = cell(2, 1);
    QApplication::setActiveWindow(w().window());
    w().SS1->SetFocus();
    w().SS1->SetActiveCell(2, 1);
    ui::testing::keyboard::type("1841,468");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー",
                               ::testing::HasSubstr("1 行目の「" + w().SS1->colHeader(2) + "」の 「1841,468」"));
        w().cmdKeisuKeisan->click();
    }
    EXPECT_EQ(textOf(w().txtSinsyuku), scale);
    EXPECT_EQ(cell(2, 1), before);
    ui::testing::keyboard::press(Qt::Key_Escape);  // the typing is dropped, the cell keeps its value
    w().cmdKeisuKeisan->click();
    EXPECT_EQ(textOf(w().txtSinsyuku), scale);
}

TEST_F(SimxformProgram, PairChecksLeaveTheLastFitAsItWas)
{
    w().cmdKeisuKeisan_Click();
    const Coefficients fitted = w().coefficients();

    // A source name without its target stops the fit before anything changes.
    w().SS1->SetText(4, 3, "");
    dialogs->expectMessage(Answer::OK, "エラー", "参照点の数は同じにしてください。");
    w().cmdKeisuKeisan_Click();
    EXPECT_EQ(dialogs->records().back().icon, ui::Icon::Critical);
    EXPECT_EQ(w().coefficients().A, fitted.A);
    EXPECT_EQ(cell(8, 1), "0.015");
    EXPECT_TRUE(w().cmd_Ikkatu->isEnabled());

    w().cmdAllClear_Click();
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(textOf(w().txtAngle), "");
    EXPECT_FALSE(w().cmd_Ikkatu->isEnabled());
    type(1, 1, "A");
    type(2, 1, "100");
    type(4, 1, "A");
    type(5, 1, "200");
    dialogs->expectMessage(Answer::OK, "エラー", "参照点は２点以上入力してください。");
    w().cmdKeisuKeisan_Click();
    // A pair below the first empty row would be left out of the fit: refused naming the row.
    type(1, 3, "C");
    type(4, 3, "C");
    dialogs->expectMessage(Answer::OK, "入力エラー",
                           ::testing::HasSubstr("2 行目の「" + w().SS1->colHeader(1) + "」・「" + w().SS1->colHeader(4) +
                                                "」が空欄です。\n\nこの行から下に入力された行は計算に入りません。"));
    w().cmdKeisuKeisan_Click();
    EXPECT_EQ(w().SS1->ActiveRow(), 2);

    // Two pairs with the scale free fit exactly: no minus sign before a zero residual.
    w().SS1->SetText(1, 3, "");
    w().SS1->SetText(4, 3, "");
    type(1, 2, "B");
    type(2, 2, "350");
    type(3, 2, "-75.5");
    type(4, 2, "B");
    type(5, 2, "-4700");
    type(6, 2, "6600");
    type(7, 1, "1.0");
    type(7, 2, "1.0");
    w().SSCheck1->setChecked(false);
    w().cmdKeisuKeisan_Click();
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(cell(8, r), "0.000") << r;
        EXPECT_EQ(cell(9, r), "0.000") << r;
    }
    EXPECT_EQ(textOf(w().txtMx), "  0.000");
    EXPECT_TRUE(w().cmd_Ikkatu->isEnabled());
}

// Pairs typed so that no transformation fits them (every source point the same, every
// target point the same, weights adding up to 0) stop on a division: the box names the
// columns, no fit is shown and the report of the last good fit stays.
TEST_F(SimxformProgram, PairsWithoutAFitNameTheColumnsInTheErrorBox)
{
    w().cmdKeisuKeisan_Click();
    const auto report = text::findFile(site::gs().GenbaFolder, ReportFileName);
    ASSERT_TRUE(report.has_value());
    const std::string reportBytes = text::readBytes(*report);
    struct Case {
        const char* second[6];  // x, y, X, Y of the second pair, the two weights
        const char* named;
    };
    const Case cases[] = {
        {{"100", "0", "-4700", "6600", "1.0", "1.0"}, "「x」「y」が全ての参照点で同じ点です。"},
        {{"350", "-75.5", "200", "0", "1.0", "1.0"}, "「X」「Y」が全ての参照点で同じ点です。"},
        {{"350", "-75.5", "-4700", "6600", "0", "0"}, "「重量」の合計が 0 です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        w().cmdAllClear_Click();
        for (const auto& [col, text] : {std::pair{1, "A"}, {2, "100"}, {3, "0"}, {4, "A"}, {5, "200"}, {6, "0"}})
            type(col, 1, text);
        type(1, 2, "B");
        type(4, 2, "B");
        for (int col : {2, 3, 5, 6})
            type(col, 2, c.second[col < 5 ? col - 2 : col - 3]);
        type(7, 1, c.second[4]);
        type(7, 2, c.second[5]);
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr(c.named));
        w().cmdKeisuKeisan->click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(textOf(w().txtSinsyuku), "");
        EXPECT_EQ(cell(8, 1), "");
        EXPECT_EQ(text::readBytes(*report), reportBytes);
    }
}

TEST_F(SimxformProgram, TwentyPairsBreakThePageBeforeTheCoefficientsNineteenDoNot)
{
    struct Case {
        int pairs;
        bool breakBefore;
        const char* position;
    };
    for (const Case c : {Case{19, false, "2,6"}, Case{20, true, "2,14"}}) {
        SCOPED_TRACE(c.pairs);
        w().cmdAllClear_Click();
        for (int r = 1; r <= c.pairs; ++r) {
            const double t = r * 0.3;
            w().SS1->SetText(1, r, "P" + std::to_string(r));
            w().SS1->SetValue(2, r, 1000 * std::cos(t));
            w().SS1->SetValue(3, r, 1000 * std::sin(t));
            w().SS1->SetText(4, r, "Q" + std::to_string(r));
            w().SS1->SetValue(5, r, 500 + 1000 * std::cos(t + 0.1));
            w().SS1->SetValue(6, r, -200 + 1000 * std::sin(t + 0.1));
            w().SS1->SetText(7, r, "1.0");
        }
        w().cmdKeisuKeisan_Click();
        const auto report = lines(ReportFileName);
        const int section2 = indexOf(report, Space(10) + "２．変換係数");
        ASSERT_GT(section2, 0);
        EXPECT_EQ(report[static_cast<size_t>(section2 - 2)] == Space(64) + "ヘ  ル  マ  ー  ト  座  標  変  換", c.breakBefore);
        EXPECT_EQ(report[static_cast<size_t>(section2 - 1)], "");
        EXPECT_EQ(indexOf(report, "\f") < section2, c.breakBefore);
        EXPECT_EQ(lines(CoefficientFileName)[4], c.position);
    }
}

TEST_F(SimxformProgram, HandPointsAreTransformedRegisteredAndReported)
{
    // Before any fit the window holds no coefficients: every point goes to 0.
    w().txt_xn->setText("1751.750");
    w().txt_yn->setText("3016.004");
    w().txt_hn_LostFocus();
    EXPECT_EQ(textOf(w().txtXN), "0.000");
    EXPECT_EQ(textOf(w().txtYN), "0.000");

    w().cmdKeisuKeisan_Click();
    w().txtName->setText("▽W8");
    w().txt_xn->setText("1751.750");
    w().txt_yn->setText("3016.004");
    w().txt_hn->setText("12.3456");
    w().txt_hn_LostFocus();
    EXPECT_EQ(textOf(w().txtXN), "-60 382.462");
    EXPECT_EQ(textOf(w().txtYN), "-72 022.221");
    EXPECT_EQ(textOf(w().txtHN), "12.346");
    EXPECT_EQ(textOf(w().txtPNo), "1");
    EXPECT_EQ(textOf(w().txtPName), "");
    EXPECT_TRUE(w().cmdToroku->isEnabled());
    w().txtPName->setText("T5");
    w().cmdToroku_Click();
    site::TrvRecord r = point(1);
    EXPECT_EQ(text::trimmed(r.Name), "T5");
    EXPECT_DOUBLE_EQ(r.X, -60382.462);
    EXPECT_DOUBLE_EQ(r.Y, -72022.221);
    EXPECT_DOUBLE_EQ(r.H, 12.346);
    EXPECT_EQ(r.Code, 17);
    EXPECT_EQ(lastNo(), 1);
    EXPECT_EQ(textOf(w().txtPName), "T6");
    EXPECT_EQ(textOf(w().txtPNo), "2");
    EXPECT_EQ(textOf(w().txtName), "");
    EXPECT_FALSE(w().cmdToroku->isEnabled());

    // Without heights: the height boxes go, the point is transformed when y is left and
    // registered as a point without height.
    w().Check2->setChecked(false);
    w().Check2_Click();
    EXPECT_FALSE(w().txt_hn->isVisibleTo(&w()));
    w().txtName->setText("▽W9");
    w().txt_xn->setText("1841.468");
    w().txt_yn->setText("3308.378");
    w().txt_yn_LostFocus();
    EXPECT_EQ(textOf(w().txtXN), "-60 325.494");
    EXPECT_EQ(textOf(w().txtPName), "T6");
    w().cmdToroku_Click();
    r = point(2);
    EXPECT_EQ(text::trimmed(r.Name), "T6");
    EXPECT_EQ(r.Code, 10);
    EXPECT_DOUBLE_EQ(r.H, 0);

    const auto report = lines(ReportFileName);
    ASSERT_GE(report.size(), 6u);
    EXPECT_EQ(report[report.size() - 5], Space(7) + "\u3000" + Space(6) + "（変換前）" + Space(50) + "\u3000" + "（変換後）");
    EXPECT_EQ(report[report.size() - 2], Space(16) + "▽W8" + Space(11) + " " + "    1 751.750" + "  " + "    3 016.004" +
                                             "  " + "    12.346" + "  →  " + "T5" + Space(13) + " " + "  -60 382.462" +
                                             "  " + "  -72 022.221" + "  " + "    12.346");
    EXPECT_EQ(report.back(), Space(16) + "▽W9" + Space(11) + " " + "    1 841.468" + "  " + "    3 308.378" + "  →  " +
                                 "T6" + Space(13) + " " + "  -60 325.494" + "  " + "  -71 721.744");

    // The last usable number is the capacity less one; past it, or below 1, nothing is
    // written and the entry stays.
    auto registerAs = [&](const char* number, const char* name) {
        w().txtName->setText("X");
        w().txt_xn->setText("1");
        w().txt_yn->setText("2");
        w().txt_yn_LostFocus();
        w().txtPNo->setText(number);
        w().txtPName->setText(name);
        w().cmdToroku_Click();
    };
    registerAs("999", "Z");
    EXPECT_EQ(text::trimmed(point(999).Name), "Z");
    EXPECT_EQ(lastNo(), 999);
    EXPECT_EQ(dialogs->records().size(), 0u);
    dialogs->expectMessage(Answer::OK, "座標ファイル", "登録点数をオーバーしました。 Max = 999");
    registerAs("1000", "Y");
    EXPECT_EQ(textOf(w().txtPName), "Y");
    dialogs->expectMessage(Answer::OK, "座標ファイル", "登録No は 1 以上を入力してください。");
    registerAs("0", "Y");
    EXPECT_EQ(lastNo(), 999);
    // A name beyond the 15 columns of the point file's name field is refused naming the box,
    // never registered cut.
    registerAs("6", "T6");
    EXPECT_EQ(text::trimmed(point(6).Name), "T6");
    QApplication::setActiveWindow(w().window());
    w().txtName->setText("X");
    w().txt_xn->setText("1");
    w().txt_yn->setText("2");
    w().txt_yn_LostFocus();
    w().txtPNo->setText("6");
    ui::testing::keyboard::clickInto(w().txtPName);
    ui::testing::keyboard::retypeInto(w().txtPName, "吉田測点ABCDEFGH");
    dialogs->expectMessage(Answer::OK, "入力エラー",
                           ::testing::AllOf(::testing::HasSubstr("「新点名」の 「吉田測点ABCDEFGH」 は長すぎて"),
                                            ::testing::HasSubstr("半角 15 文字（全角 7 文字）以内")));
    w().cmdToroku_Click();
    EXPECT_EQ(text::trimmed(point(6).Name), "T6");
    // An empty name registers the number as the name.
    registerAs("5", "");
    EXPECT_EQ(text::trimmed(point(5).Name), "5");
    EXPECT_EQ(lines(ReportFileName).size(), report.size() + 3);
}

TEST_F(SimxformProgram, BatchTransformsTheSimaPointsAndHandsThemToRegistration)
{
    w().cmdKeisuKeisan_Click();
    frmIkkatuHenkan& b = openBatch();
    EXPECT_EQ(b.caption(), "Simaデータ　一括変換");
    EXPECT_FALSE(b.cmdKaisi->isEnabled());
    EXPECT_FALSE(b.txtTuika->isEnabled());
    chooseSima(b);
    EXPECT_EQ(b.lblXYDir->text().toStdString(), sima().string());
    convert(b);
    EXPECT_FALSE(b.cmdKaisi->isEnabled());
    EXPECT_TRUE(b.cmdtoTrv->isEnabled());
    // Up to the end of the point block; an empty height is 0.
    EXPECT_THAT(lines(fieldbook::kSimxformResultFile),
                ::testing::ElementsAre("\"W8             \",-60382.462,-72022.221,12.345",
                                       "\"W9             \",-60325.494,-71721.744,0"));
    const auto report = lines(ReportFileName);
    EXPECT_EQ(report[report.size() - 2], Space(16) + "W8" + Space(13) + " " + "    1 751.750" + "  " + "    3 016.004" + "  " +
                                             "    12.345" + "  →  " + "W8" + Space(13) + " " + "  -60 382.462" + "  " +
                                             "  -72 022.221" + "  " + "    12.345");
    EXPECT_EQ(report.back().substr(report.back().size() - 10), "     0.000");

    b.cmdtoTrv_Click();
    fieldbook::forms::frmRadialobs_toTrv* reg = b.registrationWindow();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->caption(), "ヘルマート変換 座標ファイル登録");
    EXPECT_EQ(reg->Text1->text().toStdString(), "1");
    dialogs->expectMessage(Answer::OK, "座標ファイル", "2 番まで書き込まれました。");
    reg->cmdOK_Click();
    EXPECT_EQ(text::trimmed(point(1).Name), "W8");
    EXPECT_EQ(point(1).Code, 17);
    EXPECT_DOUBLE_EQ(point(1).H, 12.345);
    EXPECT_DOUBLE_EQ(point(2).Y, -71721.744);
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / fieldbook::kSimxformResultFile));

    // New names and no heights: the affix before or after the name, 8888.888 for the
    // height, report lines without the height columns, registered as code 10 with H 0.
    struct Case {
        bool before;
        const char* first;
    };
    // A character the results and the point file cannot hold is refused naming the box,
    // and nothing is converted. One beyond the basic plane (two UTF-16 units in a box of one
    // character) is shown whole as typed, never as half of it.
    for (const char* typed : {"鷗", "𠮷"}) {
        SCOPED_TRACE(typed);
        namespace keyboard = ui::testing::keyboard;
        chooseSima(b);
        b.Check1->setChecked(false);
        b.Check1_Click();
        keyboard::clickInto(b.txtTuika);
        keyboard::retypeInto(b.txtTuika, typed);
        EXPECT_EQ(b.txtTuika->text().toStdString(), typed);
        dialogs->expectMessage(Answer::OK, "入力エラー",
                               ::testing::HasSubstr(std::string("「新点名の文字」の「") + typed + "」"));
        QTest::mouseClick(b.cmdKaisi, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(b.txtTuika));
        EXPECT_FALSE(std::filesystem::exists(siteFolder() / fieldbook::kSimxformResultFile));
        // The box still holds one character: a second key is not taken.
        keyboard::press(Qt::Key_End);
        keyboard::type("A");
        EXPECT_EQ(b.txtTuika->text().toStdString(), typed);
    }
    for (const Case c : {Case{true, "TW8"}, Case{false, "W8T"}}) {
        chooseSima(b);
        b.Check1->setChecked(false);
        b.Check1_Click();
        b.txtTuika->setText("T");
        (c.before ? b.Option1 : b.Option2)->setChecked(true);
        b.Check2->setChecked(false);
        convert(b);
        const auto kekka = lines(fieldbook::kSimxformResultFile);
        ASSERT_EQ(kekka.size(), 2u);
        EXPECT_EQ(kekka[0], "\"" + std::string(c.first) + Space(12) + "\",-60382.462,-72022.221,8888.888");
        const auto appended = lines(ReportFileName);
        EXPECT_EQ(appended[appended.size() - 2], Space(16) + "W8" + Space(13) + " " + "    1 751.750" + "  " +
                                                     "    3 016.004" + "  →  " + c.first + Space(12) + " " +
                                                     "  -60 382.462" + "  " + "  -72 022.221");
    }
    b.cmdtoTrv_Click();
    dialogs->expectMessage(Answer::OK, "座標ファイル", "4 番まで書き込まれました。");
    b.registrationWindow()->cmdOK_Click();
    EXPECT_EQ(text::trimmed(point(3).Name), "W8T");
    EXPECT_EQ(point(3).Code, 10);
    EXPECT_DOUBLE_EQ(point(3).H, 0);
}

// A point typed as the surveyor types it: source name, x, y and h along the Enter chain,
// then the new name; the focus is left on the name.
void typeHandPoint(frmSimxformHenkan& w, const char* newName)
{
    namespace keyboard = ui::testing::keyboard;
    keyboard::clickInto(w.txtName);
    for (const auto& [box, typed] : {std::pair{w.txtName, "▽W8"}, {w.txt_xn, "1751.750"}, {w.txt_yn, "3016.004"},
                                     {w.txt_hn, "12.3456"}}) {
        ASSERT_TRUE(keyboard::hasFocus(box));
        keyboard::retypeInto(box, typed);
        keyboard::pressEnter();
    }
    ASSERT_TRUE(keyboard::hasFocus(w.txtPName));
    keyboard::retypeInto(w.txtPName, newName);
}

// The number the entry proposes follows the point file as it is when the surveyor types:
// points another program registered meanwhile are never written over.
TEST_F(SimxformProgram, TheProposedNumberFollowsPointsRegisteredMeanwhile)
{
    namespace keyboard = ui::testing::keyboard;
    // The window read the last number 0 as it opened.
    w().cmdKeisuKeisan_Click();
    {
        auto file = site::TrvFile::openCurrent();
        std::vector<site::TrvRecord> others(3);
        for (int i = 0; i < 3; ++i)
            others[i].Name = "O" + std::to_string(i + 1);
        site::registerPoints(file, 1, others);
    }
    typeHandPoint(w(), "N1");
    EXPECT_EQ(textOf(w().txtPNo), "4");
    keyboard::pressEnter();
    keyboard::pressEnter();
    EXPECT_EQ(text::trimmed(point(3).Name), "O3");
    EXPECT_EQ(text::trimmed(point(4).Name), "N1");
    EXPECT_EQ(lastNo(), 4);
}

// A hand point goes into the point file with its report entry or not at all: an entry a
// full disk refuses puts the slot and the last number back, in one box, and leaves the
// point in its boxes; pressed again with room, 登録 registers it under the heading the
// first entry of the session prints.
TEST_F(SimxformProgram, AHandPointWhoseReportEntryCannotBeWrittenGoesBack)
{
    namespace keyboard = ui::testing::keyboard;
    w().cmdKeisuKeisan_Click();
    const auto before = testing_support::treeState(siteFolder());
    const auto report = lines(ReportFileName);
    {
        testing_support::SmallDisk disk(siteFolder(), 0);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        typeHandPoint(w(), "N1");
        keyboard::pressEnter();
        ASSERT_TRUE(keyboard::hasFocus(w().cmdToroku));
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_TRUE(testing_support::treeState(siteFolder()) == before);
        EXPECT_EQ(textOf(w().txtName), "▽W8");
        EXPECT_EQ(textOf(w().txtPName), "N1");
    }
    QTest::mouseClick(w().cmdToroku, Qt::LeftButton);
    EXPECT_EQ(text::trimmed(point(1).Name), "N1");
    EXPECT_EQ(lastNo(), 1);
    const auto after = lines(ReportFileName);
    ASSERT_GT(after.size(), report.size() + 1);
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + static_cast<long>(report.size())), report);
    const auto headings = [](const std::vector<std::string>& l) {
        return std::count_if(l.begin(), l.end(), [](const std::string& x) { return x.find("（変換前）") != std::string::npos; });
    };
    EXPECT_EQ(headings(after), headings(report) + 1);
    EXPECT_NE(after.back().find("N1"), std::string::npos);
}

// The registration of the batch reads every result before it writes a point: results
// that cannot be read are refused in one box naming the file and its line, the point file
// and the results stay as they were.
TEST_F(SimxformProgram, BatchResultsThatCannotBeReadRegisterNoPoint)
{
    w().cmdKeisuKeisan_Click();
    frmIkkatuHenkan& b = openBatch();
    chooseSima(b);
    convert(b);
    auto results = lines(fieldbook::kSimxformResultFile);
    ASSERT_EQ(results.size(), 2u);
    results[1] = "\"W9             \",-60325.494,-717x1.744,0";
    putLines(fieldbook::kSimxformResultFile, results);
    const auto before = testing_support::treeState(siteFolder());
    b.cmdtoTrv_Click();
    ASSERT_NE(b.registrationWindow(), nullptr);
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ",
                           ::testing::HasSubstr(std::string(fieldbook::kSimxformResultFile) + " の 2 行目を読めません。"));
    b.registrationWindow()->cmdOK_Click();
    dialogs->verifyAllUsed();
    EXPECT_TRUE(testing_support::treeState(siteFolder()) == before);
}

// Results gone between the conversion and its registration register nothing: the
// registration window says so as it opens and closes, and the point file and the report
// stay as they were.
TEST_F(SimxformProgram, BatchResultsGoneBeforeTheirRegistrationRegisterNoPoint)
{
    w().cmdKeisuKeisan_Click();
    frmIkkatuHenkan& b = openBatch();
    chooseSima(b);
    convert(b);
    std::filesystem::remove(siteFolder() / fieldbook::kSimxformResultFile);
    const auto before = testing_support::treeState(siteFolder());
    dialogs->expectMessage(Answer::OK, "エラー",
                           "登録する点がありません。\n\n計算結果のファイルがありません。\n\n\n[ ヘルマート座標変換 ] からやり直してください。");
    b.cmdtoTrv_Click();
    dialogs->verifyAllUsed();
    EXPECT_TRUE(b.registrationWindow() == nullptr || !b.registrationWindow()->isLoaded());
    EXPECT_TRUE(testing_support::treeState(siteFolder()) == before);
    EXPECT_EQ(lastNo(), 0);
}

// A damaged SIMA file writes nothing: the result file of the last run stays whole, and
// the window keeps its start button for another try.
TEST_F(SimxformProgram, DamagedSimaFileLeavesTheResultsAsTheyWere)
{
    w().cmdKeisuKeisan_Click();
    frmIkkatuHenkan& b = openBatch();
    chooseSima(b);
    convert(b);
    const auto before = lines(fieldbook::kSimxformResultFile);
    const auto reportBefore = lines(ReportFileName);
    testing_support::putBytes(sima(), "A00,\r\nA01,    1,W8 ,    1751.750,    3016.004,  1.0,\r\nA01,    2,W9 ,  17x1.5,  2.0,  3.0,\r\n");
    chooseSima(b);
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr(sima().filename().string() + " の 3 行目を読めません。"));
    b.cmdKaisi_Click();
    EXPECT_EQ(lines(fieldbook::kSimxformResultFile), before);
    EXPECT_EQ(lines(ReportFileName), reportBefore);
    EXPECT_TRUE(b.cmdKaisi->isEnabled());
}

// The report of a fit and its coefficients, and the batch's point list with the results
// it lists, replace their files together: a full disk leaves both of before with the one
// full-disk box, and the batch waits for a fit that was written.
TEST_F(SimxformProgram, AFullDiskKeepsTheReportBesideTheFilesItBelongsTo)
{
    w().cmdKeisuKeisan_Click();
    frmIkkatuHenkan& b = openBatch();
    chooseSima(b);
    convert(b);
    const std::string report = testing_support::fileBytes(siteFolder() / ReportFileName);
    const auto before = testing_support::treeState(siteFolder());

    // The batch again: the report with a second point list does not fit.
    chooseSima(b);
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
    {
        testing_support::FileSizeLimit full(report.size() + 10);
        b.cmdKaisi_Click();
    }
    EXPECT_TRUE(testing_support::treeState(siteFolder()) == before) << "the batch";

    // The fit again: its report does not fit, and the coefficients stay those it does not show.
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
    {
        testing_support::FileSizeLimit full(200);
        w().cmdKeisuKeisan_Click();
    }
    EXPECT_TRUE(testing_support::treeState(siteFolder()) == before) << "the fit";
    EXPECT_FALSE(w().cmd_Ikkatu->isEnabled());
    dialogs->verifyAllUsed();
}

// On a real disk that fills up the files count together: whichever the batch or the fit
// writes last does not fit, and the one before it stays that of before as well.
TEST_F(SimxformProgram, ASmallDiskFillingAtAnyFileKeepsTheReportBesideTheFilesItBelongsTo)
{
    w().cmdKeisuKeisan_Click();
    const std::uintmax_t fitReport = testing_support::fileBytes(siteFolder() / ReportFileName).size();
    const std::uintmax_t coefficients = testing_support::fileBytes(siteFolder() / CoefficientFileName).size();
    frmIkkatuHenkan& b = openBatch();
    chooseSima(b);
    convert(b);
    const std::uintmax_t report = testing_support::fileBytes(siteFolder() / ReportFileName).size();
    const std::uintmax_t results = testing_support::fileBytes(siteFolder() / fieldbook::kSimxformResultFile).size();
    const auto before = testing_support::treeState(siteFolder());

    // The batch again: its report holds a second point list.
    for (const std::uintmax_t free : testing_support::fillingFreeSizes({2 * report - fitReport, results})) {
        SCOPED_TRACE(free);
        testing_support::SmallDisk disk(siteFolder(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        chooseSima(b);
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
        b.cmdKaisi_Click();
        EXPECT_TRUE(testing_support::treeState(siteFolder()) == before) << "the batch";
    }
    // The fit again.
    for (const std::uintmax_t free : testing_support::fillingFreeSizes({fitReport, coefficients})) {
        SCOPED_TRACE(free);
        testing_support::SmallDisk disk(siteFolder(), free);
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
        w().cmdKeisuKeisan_Click();
        EXPECT_TRUE(testing_support::treeState(siteFolder()) == before) << "the fit";
    }
    dialogs->verifyAllUsed();
}

TEST_F(SimxformProgram, PickListsFillTheGridRowByRow)
{
    w().cmdAllClear_Click();
    dialogs->expectOpenFile(sima().string(), "Simaデータの読み込みファイル名を指定してください。");
    w().cmdSimaSansyo_Click();
    frmZahyoList* list = w().pickList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->caption(), "SIMAファイルリスト");
    // Every A01 record, also the one after the end of the point block.
    ASSERT_EQ(list->List1->count(), 3);
    EXPECT_EQ(list->List1->item(0)->text().toStdString(),
              "    1|W8             |       1751.750|       3016.004|      12.345");
    list->List1_Click(0);
    EXPECT_EQ(cell(1, 1), "W8             ");
    EXPECT_EQ(cell(2, 1), "1751.750");
    EXPECT_EQ(cell(3, 1), "3016.004");
    // Name order: V2, W8, W9; after a pick the cursor waits in the target name column.
    list->Option9_Click();
    EXPECT_TRUE(list->List2->isVisibleTo(list));
    list->List2_Click(0);
    EXPECT_EQ(cell(1, 2), "V2             ");
    EXPECT_EQ(cell(3, 2), "3277.879");
    EXPECT_EQ(w().SS1->ActiveRow(), 3);
    EXPECT_EQ(w().SS1->ActiveCol(), 4);

    // Deleting a row does not move the next pick back.
    w().SS1->SetActiveCell(1, 1);
    w().cmdOneClear_Click();
    EXPECT_EQ(cell(1, 1), "V2             ");
    list->List1_Click(1);
    EXPECT_EQ(cell(1, 3), "W9             ");

    // The point-file list starts again at row 1 and sets the weight.
    auto file = site::TrvFile::openCurrent();
    site::TrvRecord r;
    r.Name = "V2";
    r.X = -60785.131;
    r.Y = -71803.365;
    r.Code = 1;
    site::registerPoints(file, 7, {r});
    file.flush();
    w().cmdTrvLis_Click();
    list = w().pickList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->caption(), "座標ファイルリスト");
    ASSERT_EQ(list->List1->count(), 1);
    list->List1_Click(0);
    EXPECT_EQ(cell(4, 1), "V2             ");
    EXPECT_EQ(cell(5, 1), "-60785.131");
    EXPECT_EQ(cell(6, 1), "-71803.365");
    EXPECT_EQ(cell(7, 1), "1.0");
    EXPECT_EQ(cell(1, 1), "V2             ");
}

TEST_F(SimxformProgram, ToolbarStartsTheOtherProgramsAndEndClosesEverything)
{
    const std::filesystem::path program = site::gs().ProgramFolder;
    std::ofstream(program / "Pointregistry") << "#!/bin/sh\n";
    std::ofstream(program / "Pointplotter") << "#!/bin/sh\n";
    ScopedLauncher launcher;
    frame->Toolbar1_ButtonClick();
    frame->Toolbar2_ButtonClick();
    ASSERT_EQ(launcher.recorder()->launches.size(), 2u);
    EXPECT_EQ(launcher.recorder()->launches[0].program, (program / "Pointregistry").string());
    EXPECT_EQ(launcher.recorder()->launches[1].program, (program / "Pointplotter").string());

    // The batch window and the pick list end with the program.
    w().cmdKeisuKeisan_Click();
    w().cmd_Ikkatu_Click();
    dialogs->expectMessage(Answer::OK, "座標ファイル", "座標が登録されていません。");
    w().cmdTrvLis_Click();
    ASSERT_NE(w().pickList(), nullptr);
    QPointer<frmIkkatuHenkan> batch = w().batchWindow();
    QPointer<frmZahyoList> list = w().pickList();
    w().cmdEND_Click();
    EXPECT_TRUE(!batch || !batch->isLoaded());
    EXPECT_TRUE(!list || !list->isLoaded());
    EXPECT_FALSE(frame->isLoaded());
}

}  // namespace
}  // namespace zv::simxform
