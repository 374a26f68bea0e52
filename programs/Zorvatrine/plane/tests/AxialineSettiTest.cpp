// Radial setting-out: the report of a run on a local and on a plane-system site, the
// nearest base points and their ties, ground distances, the input checks, page breaks,
// and the window's picks, boxes and geoid model.
#include "calc/fun_Dbl_Format.h"
#include "control/adjust/GeoidModel.h"
#include "PlaneSiteFixture.h"
#include "site/InstallationSettings.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/plane/AxialineSetti.h"
#include "Zorvatrine/plane/bas_4Ten_Gyaku.h"
#include "Zorvatrine/plane/frmAxialineSetti.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::plane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

class AxialineSettiRun : public testing::PlaneSiteTest {
protected:
    std::vector<std::string> run(AxialineSetti::Inputs in, AxialineSetti::GeoidLookup geoid = {},
                                 AxialineSetti::RunResult* result = nullptr)
    {
        if (!geoid)
            geoid = [](double, double) { return 0.0; };
        zv::site::TrvFile file(folder() / zv::site::TrvFileName, zv::site::gs().Trvmax, false);
        const auto r = AxialineSetti::Run(file, in, geoid, folder() / AxialineSetti::ReportName, pageNo);
        if (result)
            *result = r;
        return lines(AxialineSetti::ReportName);
    }
    // The point numbers of the rows, "*n" for a base row, "" for an empty line.
    static std::vector<std::string> shape(const std::vector<std::string>& got)
    {
        std::vector<std::string> out;
        for (const auto& l : got) {
            if (l.size() > 20 && l.find("  ( ") == 18)
                out.push_back((l[11] == '*' ? "*" : "") + zv::text::trimmed(l.substr(12, 6)));
            else if (l == "\f")
                out.push_back("ff");
            else if (l.find("Page") != std::string::npos)
                out.push_back("page");
        }
        return out;
    }
    int16_t pageNo = 1;
};

TEST_F(AxialineSettiRun, LocalSystemReportsPlaneDistancesAsGround)
{
    zv::site::gs().AreaNo = 0;
    registerPoint(1, "BASE", 0, 0, 12.5);
    registerPoint(2, "K2", 3, 4);
    registerPoint(3, "K3", 0, -10);
    registerPoint(4, "S1", 100, 0);
    registerPoint(5, "S2", -3, -4);
    registerPoint(6, "S3", 0.0004, 0);
    AxialineSetti::Inputs in{1, 3, 4, 6, 5, 0, 0};
    const auto got = run(in);
    ASSERT_EQ(got.size(), 38u);
    EXPECT_EQ(got[0], "");
    EXPECT_EQ(got[1], std::string(100, ' ') + "Page   1");
    EXPECT_EQ(got[3], std::string(47, ' ') + "逆  座  標  計  算  [ 放 射 ]" + std::string(15, ' ') + "座標系 =  0");
    EXPECT_EQ(got[5], std::string(103, ' ') + "m");
    EXPECT_EQ(got[6], std::string(88, ' ') + "基準標高 =    0.000");
    EXPECT_EQ(got[7], std::string(88, ' ') + "ｼﾞｵｲﾄﾞ高 =    0.000");
    EXPECT_EQ(got[8], "            登録No    点 名                    Ｘ座標         Ｙ座標                    縮尺係数 = 1.000000");
    EXPECT_EQ(got[10], "           *     1  ( BASE            )          0.000          0.000         m          ° ′ ″      m");
    EXPECT_EQ(got[11], "                 2  ( K2              )          3.000          4.000        5.000     53  7 48       5.000");
    EXPECT_EQ(got[12], "                 3  ( K3              )          0.000        -10.000       10.000    270  0  0      10.000");
    EXPECT_EQ(got[13], "");
    // Within 5 m: S2 exactly on the radius and S3 at the base's place; not S1.
    EXPECT_EQ(got[14], "                 5  ( S2              )         -3.000         -4.000        5.000    233  7 48       5.000");
    EXPECT_EQ(got[15], "                 6  ( S3              )          0.000          0.000        0.000      0  0  0       0.000");
    EXPECT_THAT(shape(got), ElementsAre("page", "*1", "2", "3", "5", "6", "*2", "1", "3", "6", "*3", "1", "2", "ff"));
    EXPECT_EQ(pageNo, 2);
}

TEST_F(AxialineSettiRun, GroundDistanceFromHeightGeoidAndScale)
{
    // The plane system's origin: scale factor 0.9999 there.
    registerPoint(1, "B1", 0, 0, 0);
    registerPoint(2, "B2", 0, 1000, 100);
    registerPoint(3, "S", 1000, 0);
    AxialineSetti::Inputs in{1, 2, 3, 3, 2000, 50, 9};
    AxialineSetti::RunResult result;
    const auto got = run(in, [](double, double) { return 40.0; }, &result);
    EXPECT_TRUE(result.outsideModel.empty());
    // B1 has no height: the typed 50 m; B2 its own 100 m.
    EXPECT_EQ(got[6], std::string(88, ' ') + "基準標高 =   50.000");
    EXPECT_EQ(got[7], std::string(88, ' ') + "ｼﾞｵｲﾄﾞ高 =   40.000");
    EXPECT_THAT(got[8], ::testing::EndsWith("縮尺係数 = 0.999900"));
    const double G = AxialineSetti::GroundDistance(1000, 50, 40, 0.9999);
    EXPECT_NEAR(G, 1000 * (6370090.0 / (0.9999 * 6370000)), 1e-9);
    EXPECT_THAT(got[13], ::testing::EndsWith(zv::calc::fun_Dbl_Format::Dbl_Format(G, 12, 3)));
    EXPECT_THAT(got[13], HasSubstr("1 000.000"));
    const auto second = std::find(got.begin() + 14, got.end(), std::string(88, ' ') + "基準標高 =  100.000");
    EXPECT_NE(second, got.end());
}

TEST_F(AxialineSettiRun, BasesOutsideTheGeoidModelAreSkipped)
{
    registerPoint(1, "B1", 0, 0);
    registerPoint(2, "B2", 10, 0);
    registerPoint(3, "S", 5, 0);
    AxialineSetti::Inputs in{2, 1, 3, 3, 100, 0, 9};
    AxialineSetti::RunResult result;
    // The model holds nothing north of the first base.
    const auto got = run(in, [](double, double lat) { return lat > 36.00001 ? zv::control::geoid::NoData : 30.0; },
                         &result);
    EXPECT_THAT(result.outsideModel, ElementsAre(2));
    // B2 is still a nearest point of B1, only no base of its own.
    EXPECT_THAT(shape(got), ElementsAre("page", "*1", "2", "3", "ff"));
}

// A fault part way through a run (here at the second base) adds none of its lines: the
// report keeps the run before whole, and the page counter stays where that run left it.
TEST_F(AxialineSettiRun, ARunThatStopsPartWayAddsNothing)
{
    registerPoint(1, "B1", 0, 0);
    registerPoint(2, "B2", 10, 0);
    registerPoint(3, "S", 5, 0);
    const AxialineSetti::Inputs in{1, 2, 3, 3, 100, 0, 9};
    run(in, [](double, double) { return 30.0; });
    const std::string before = zv::text::readBytes(folder() / AxialineSetti::ReportName);
    const int16_t page = pageNo;
    int calls = 0;
    EXPECT_THROW(run(in,
                     [&](double, double) {
                         if (++calls == 2)
                             throw zv::text::RuntimeError::of(zv::text::err::InputPastEnd);
                         return 30.0;
                     }),
                 zv::text::RuntimeError);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(zv::text::readBytes(folder() / AxialineSetti::ReportName), before);
    EXPECT_EQ(pageNo, page);
}

TEST_F(AxialineSettiRun, NearestBasesTiesAndDeletedPoints)
{
    zv::site::gs().AreaNo = 0;
    registerPoint(1, "B", 0, 0);
    registerPoint(2, "E", 0, 5);     // 5 m
    registerPoint(3, "N", 5, 0);     // 5 m: a tie, only the first met is listed
    registerPoint(4, "F", 7, 0);
    registerPoint(5, "G", 0, 9);
    registerPoint(6, "X", 0, 1);     // deleted
    registerPoint(7, "", 0, 2);      // no name: never listed
    registerPoint(8, "H", 0, 20);
    deletePoint(6);
    // Downwards from 8: at base 1 the scan meets 3 before 2.
    const auto got = run({8, 1, 1, 1, 1, 0, 0});
    const auto s = shape(got);
    const auto base1 = std::find(s.begin(), s.end(), "*1");
    ASSERT_NE(base1, s.end());
    // The nameless point 7 takes the first slot unlisted; 2 ties with 3 and is passed over.
    EXPECT_THAT(std::vector<std::string>(base1, s.end()), ElementsAre("*1", "3", "4", "ff"));
    EXPECT_EQ(std::count(s.begin(), s.end(), "6"), 0);
    EXPECT_EQ(std::count(s.begin(), s.end(), "7"), 0);
    // A range of one base point: no nearest rows.
    pageNo = 1;
    std::filesystem::remove(folder() / AxialineSetti::ReportName);
    EXPECT_THAT(shape(run({1, 1, 2, 3, 100, 0, 0})), ElementsAre("page", "*1", "2", "3", "ff"));
}

TEST_F(AxialineSettiRun, ALongBlockRepeatsTheBaseOnTheNextPage)
{
    zv::site::gs().AreaNo = 0;
    registerPoint(1, "B", 0, 0);
    for (int i = 2; i <= 45; ++i)
        registerPoint(i, "S" + std::to_string(i), i, 0);
    const auto s = shape(run({1, 1, 2, 45, 1000, 0, 0}));
    // The base block takes 6 lines, the empty line 1: the 40th row breaks the page.
    const auto ff = std::find(s.begin(), s.end(), "ff");
    ASSERT_NE(ff, s.end());
    EXPECT_EQ(ff - s.begin(), 1 + 1 + 39);
    EXPECT_THAT(std::vector<std::string>(ff, ff + 4), ElementsAre("ff", "page", "*1", "41"));
}

TEST(AxialineSetti, InputChecks)
{
    struct Case {
        AxialineSetti::Inputs in;
        const char* box;
    } cases[] = {{{0, 3, 1, 2, 5}, "基準点の使用範囲をリストの中から選んでください。"},
                 {{1, 3, 1, 0, 5}, "測設点の範囲をリストの中から選んでください。"},
                 {{1, 3, 1, 2, 0.0009}, "計算範囲（半径）を入力してください。"},
                 {{1, 3, 1, 2, 0.001}, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(AxialineSetti::CheckInputs(c.in), c.box);
}

class AxialineSettiWindow : public testing::PlaneSiteTest {
protected:
    void SetUp() override
    {
        PlaneSiteTest::SetUp();
        zv::site::gs().ProgramFolder = folder().string() + "/";
        registerPoint(1, "B1", 0, 0);
        registerPoint(2, "B2", 10, 0);
        registerPoint(3, "S1", 5, 0);
    }
    static void pickLine(frmAxialineSetti& w, int32_t number)
    {
        for (int i = 0; i < w.List1->count(); ++i)
            if (zv::text::Val(w.List1->item(i)->text().toStdString()) == number) {
                w.List1_Click(i);
                return;
            }
        ADD_FAILURE() << "no line " << number;
    }
    // A 2 x 3 model far from the site: every base lies outside it.
    void writeSmallModel()
    {
        std::string text;
        for (int i = 0; i < 28; ++i)
            text += "header\r\n";
        text += "    4.0000     5.0000     6.0000\r\n    1.0000     2.0000     3.0000\r\n";
        std::ofstream(folder() / "model.isg", std::ios::binary) << text;
        zv::site::writeGeoidPathFile({"", "", (folder() / "model.isg").string(), "v"});
    }
};

TEST_F(AxialineSettiWindow, LocalSiteNeedsNoModelAndRefusesATinyRadius)
{
    zv::site::gs().AreaNo = 0;
    frmAxialineSetti w;
    w.showModeless();
    EXPECT_EQ(w.caption(), "中心線等測設計算");
    EXPECT_EQ(w.txtH->text().toStdString(), "0");
    EXPECT_FALSE(w.txtH->isEnabled());
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    w.cmdList->click();
    EXPECT_EQ(w.txtMax->text().toStdString(), "3");
    for (int n : {1, 2, 3, 3})
        pickLine(w, n);
    EXPECT_EQ(w.txtKiEp->text().toStdString(), "2");
    EXPECT_EQ(w.txtSiEp->text().toStdString(), "3");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "計算範囲（半径）を入力してください。");
    w.txtR->setText("0.0009");
    w.cmdHosyaKeisan->click();
    dialogs->verifyAllUsed();
    EXPECT_FALSE(exists(AxialineSetti::ReportName));
    EXPECT_EQ(w.PickStep, 5);
    dialogs->expectMessage(Answer::OK, "中心線等測設計算", "**  計算 終了  **");
    w.txtR->setText("6");
    w.cmdHosyaKeisan->click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(w.PickStep, 1);
    EXPECT_EQ(w.txtKiBp->text().toStdString(), "");
    EXPECT_EQ(w.txtR->text().toStdString(), "");
    EXPECT_TRUE(w.cmdPrint->isEnabled());
    const auto got = lines(AxialineSetti::ReportName);
    EXPECT_EQ(got[8].substr(got[8].size() - 8), "1.000000");
    EXPECT_EQ(got[11], "                 2  ( B2              )         10.000          0.000       10.000      0  0  0      10.000");
    w.cmdEnd->click();
    EXPECT_EQ(bas_4Ten_Gyaku::LoadPageState(folder())[3].SavedPageNo, 2);
}

// A radius or height typed as no number is refused naming its box as 計算開始 is clicked,
// and no report is written; a radius typed full-width is taken as its ASCII reading.
TEST_F(AxialineSettiWindow, TypedRadiusAndHeightFollowTheEntryRule)
{
    namespace keyboard = zv::ui::testing::keyboard;
    zv::site::gs().AreaNo = 0;
    frmAxialineSetti w;
    w.showModeless();
    w.activateWindow();
    w.cmdList->click();
    for (int n : {1, 2, 3, 3})
        pickLine(w, n);
    for (const char* typed : {"6,5", "6a", "1e1"}) {
        keyboard::clickInto(w.txtR);
        keyboard::retypeInto(w.txtR, typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(std::string("「計算範囲（半径）」の 「") + typed));
        QTest::mouseClick(w.cmdHosyaKeisan, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(dialogs->records().size(), 1u) << typed;
        EXPECT_TRUE(keyboard::hasFocus(w.txtR)) << typed;
        EXPECT_FALSE(exists(AxialineSetti::ReportName)) << typed;
    }
    keyboard::retypeInto(w.txtR, "６");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "中心線等測設計算", "**  計算 終了  **");
    QTest::mouseClick(w.cmdHosyaKeisan, Qt::LeftButton);
    QApplication::processEvents();
    dialogs->verifyAllUsed();
    EXPECT_EQ(lines(AxialineSetti::ReportName)[11],
              "                 2  ( B2              )         10.000          0.000       10.000      0  0  0      10.000");
}

TEST_F(AxialineSettiWindow, PlaneSiteWithoutAModelOrOutsideIt)
{
    frmAxialineSetti w;
    w.geoidRows = 2;
    w.geoidColumns = 3;
    w.showModeless();
    w.cmdList->click();
    for (int n : {1, 2, 3, 3})
        pickLine(w, n);
    w.txtR->setText("100");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰ番号  53"));
    w.cmdHosyaKeisan->click();
    dialogs->verifyAllUsed();
    EXPECT_FALSE(exists(AxialineSetti::ReportName));
    EXPECT_EQ(w.txtKiBp->text().toStdString(), "1");

    writeSmallModel();
    dialogs->expectMessage(Answer::OK, "中心線等測設計算", HasSubstr("基準点 : 1, 2"));
    dialogs->expectMessage(Answer::OK, "中心線等測設計算", "**  計算 終了  **");
    w.cmdHosyaKeisan->click();
    dialogs->verifyAllUsed();
    const auto got = lines(AxialineSetti::ReportName);
    EXPECT_EQ(got.size(), 1u + 2 + 1 + 1);   // nothing but the page and the title
}

}  // namespace
}  // namespace zv::zorvatrine::plane
