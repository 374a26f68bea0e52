// Registration of route-calculation points into the point file: each distinct point once,
// the known points left out on request, heights not computed as 0, the caption of each
// kind, the range check and the box when the result files are missing.
#include "control/files/KnownPointData.h"
#include "control/files/RouteRegistration.h"
#include "control/files/RouteResultFiles.h"
#include "control/files/SimpleNetworkFiles.h"
#include "control/forms/frmKani_toTrv.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace zv::control::forms {
namespace {

using site::gs;

class RouteRegistrationWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        site::resetState();
        gs().GenbaFolder = temp_.path().string() + "/";
        gs().Trvmax = 1000;
        // The kind decides the caption and where the known points are looked up; 2 is the simple
        // network, whose data file is written at the end of this method.
        gs().AdjustKind = 2;
        site::initialiseTrvFile(temp_.path() / site::TrvFileName, 1000);
        // Two routes from the known points K1 and K2 to the junction J.
        control::RouteCoordinates xy{9, 4, 2026, 12, 17, {}};
        // Six entries but five distinct points, as J ends both routes. P1 lies a fraction of a
        // millimetre off 100 and 0 so that rounding shows.
        xy.routes = {{"  1", {{"K1", 0, 0, 100, 0}, {"P1", 100.00049, 0.0004, 100, 0}, {"J", 200, 0, 0, 0}}},
                     {"  2", {{"K2", 0, 300, 100, 0}, {"P2", 100, 300, 100, 0}, {"J", 200, 0, 0, 0}}}};
        control::writeRouteCoordinates(temp_.path(), xy);
        // Heights are kept in a file of their own with the same route and point names. J is marked
        // as not computed in both routes, so neither can supply a height for it.
        control::writeRouteHeights(temp_.path(), {{"  1", {{"K1", 10}, {"P1", 10.12345}, {"J", control::kNotComputed}}},
                                                  {"  2", {{"K2", 11}, {"P2", 11.5}, {"J", control::kNotComputed}}}});
        control::SimpleNetworkData d;
        d.workNameLine = control::simpleWorkNameLine("登録");
        // These names make K1 and K2 known points; what the routes hold beyond them counts as new.
        d.knownPoints = {{"K1", "B1", 0, 0, 0, 10}, {"K2", "B2", 0, 0, 0, 11}};
        control::writeNetworkLines(temp_.path(), control::networkDataLines(d));
    }
    void TearDown() override {
        delete form_;
        site::resetState();
    }
    // Does not delete an earlier form, unlike a window that can be reopened, so each test calls it
    // at most once and TearDown deletes that one form.
    frmKani_toTrv& open() {
        form_ = new frmKani_toTrv();
        form_->showModeless();
        return *form_;
    }
    site::TrvRecord point(int no) const { return site::TrvFile::openCurrent(false).read(no); }
    int lastNo() const { return site::TrvFile::openCurrent(false).lastNo(); }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    frmKani_toTrv* form_ = nullptr;
};

TEST_F(RouteRegistrationWindowTest, AJunctionInSeveralRoutesGetsOneNumber) {
    auto& f = open();
    EXPECT_EQ(f.windowTitle().toStdString(), "簡易網 座標ﾌｧｲﾙ登録");
    EXPECT_EQ(f.Label1->text().toStdString(), "計 算 点 は 5 点");
    EXPECT_EQ(f.Label3->text().toStdString(), "既知点：  2点");
    EXPECT_EQ(f.Label4->text().toStdString(), "新  点：  3点");
    EXPECT_EQ(f.Label2->text().toStdString(), "座標ファイルは 0 番まで登録済み");
    EXPECT_EQ(f.Text1->text().toStdString(), "1");
    EXPECT_TRUE(f.Check1->isChecked());
    EXPECT_EQ(gs().AreaNo, 9);
    // Five distinct points from 1 end at 5; counting J once per route would have given 6.
    dialogs_->expectMessage(ui::Answer::OK, "座標ファイル", "5 番まで書き込まれました。");
    f.cmdOK_Click();
    // Numbers follow the first appearance along the routes: K1, P1 and J from the first, then K2
    // and P2 from the second, where J is passed over.
    const char* names[] = {"K1", "P1", "J", "K2", "P2"};
    for (int no = 1; no <= 5; ++no) {
        SCOPED_TRACE(no);
        EXPECT_EQ(text::trimmed(point(no).Name), names[no - 1]);
        EXPECT_EQ(point(no).Code, 1);
    }
    EXPECT_TRUE(point(6).empty());
    // 100.00049 is stored as 100.000, 0.0004 as 0 and the height 10.12345 as 10.123.
    EXPECT_EQ(point(2).X, 100.0);     // rounded to millimetres
    EXPECT_EQ(point(2).Y, 0.0);
    EXPECT_EQ(point(2).H, 10.123);
    EXPECT_EQ(point(3).H, 0);         // no height adjusted
    EXPECT_EQ(lastNo(), 5);
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(RouteRegistrationWindowTest, KnownPointsLeftOutTakeNoNumber) {
    {
        // The inner block ends the file object before the window opens the same file.
        auto file = site::TrvFile::openCurrent();
        file.setLastNo(20);
    }
    auto& f = open();
    EXPECT_EQ(f.Text1->text().toStdString(), "21");
    f.Check1->setChecked(false);
    f.Text1->setText("11");
    // Without K1 and K2 three points remain, and from 11 they end at 11 + 3 - 1 = 13.
    dialogs_->expectMessage(ui::Answer::OK, "座標ファイル", "13 番まで書き込まれました。");
    f.cmdOK_Click();
    EXPECT_EQ(text::trimmed(point(11).Name), "P1");
    EXPECT_EQ(text::trimmed(point(12).Name), "J");
    EXPECT_EQ(text::trimmed(point(13).Name), "P2");
    EXPECT_EQ(lastNo(), 20);   // a range below the last number does not lower it
}

TEST_F(RouteRegistrationWindowTest, TheCaptionAndTheCalculationFollowTheAdjustmentKind) {
    struct Case {
        int kind;
        const char *caption, *calculation;
    };
    // Kind 1 has no texts of its own and gets those of kind 2. Both functions are static, so no
    // window is needed here.
    for (const Case& c : {Case{2, "簡易網 座標ﾌｧｲﾙ登録", "平均計算"}, Case{3, "トラバース測量 座標ﾌｧｲﾙ登録", "トラバース計算"},
                          Case{4, "ｵｰﾌﾟﾝﾄﾗﾊﾞｰｽ 座標ﾌｧｲﾙ登録", "ｵｰﾌﾟﾝﾄﾗﾊﾞｰｽ座標計算"}, Case{1, "簡易網 座標ﾌｧｲﾙ登録", "平均計算"}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(frmKani_toTrv::captionOf(c.kind), c.caption);
        EXPECT_EQ(frmKani_toTrv::calculationOf(c.kind), c.calculation);
    }
    // A traverse takes its known points from the known-point data file; only those the
    // routes hold count (K1 here, not K7, K8 and K9).
    gs().AdjustKind = 3;
    // The names are padded with blanks, yet K1 must still match the K1 of the routes. K2 is absent
    // from this file, so it counts as new although the network data file of SetUp lists it.
    text::atomicWriteLines(temp_.path() / control::kKnownPointDataFile,
                           {"", "作業名 ： 登録", "    0,", "    0, Area =,  9", "    0,    m =,  1.000000", "    0,", "    0, 測点名",
                            "1,K1        ,0,0,10,0,", "2,K7        ,5,5,10,0,", "3,K8        ,6,6,10,0,",
                            "4,K9        ,7,7,10,0,"});
    auto& f = open();
    EXPECT_EQ(f.windowTitle().toStdString(), "トラバース測量 座標ﾌｧｲﾙ登録");
    EXPECT_EQ(f.Label3->text().toStdString(), "既知点：  1点");
    // The routes hold five distinct points and only K1 is known, which leaves P1, J, K2 and P2.
    EXPECT_EQ(f.Label4->text().toStdString(), "新  点：  4点");
}

TEST_F(RouteRegistrationWindowTest, MissingResultsSendTheUserBackToTheCalculation) {
    // Only the heights are removed and the coordinates stay: one missing file is enough to refuse
    // the window.
    text::removeFile(temp_.path() / control::kRouteHeightFile);
    // Set before opening, because the message names the calculation of this kind in its brackets.
    gs().AdjustKind = 4;
    dialogs_->expectMessage(ui::Answer::OK, "エラー",
                            "* 登録する点がありません。\n\n* 計算結果のファイルがありません。\n\n\n[ ｵｰﾌﾟﾝﾄﾗﾊﾞｰｽ座標計算 ] からやり直してください。");
    auto& f = open();
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(RouteRegistrationWindowTest, AStartBeyondTheRangeOrBelowOneWritesNothing) {
    // Five points from 1 would need number 5, one more than the limit allows.
    gs().Trvmax = 5;   // numbers 1 to 4 usable
    site::initialiseTrvFile(temp_.path() / site::TrvFileName, 5);
    auto& f = open();
    // This text ends in a blank, which the matching message of the rigorous window does not have.
    dialogs_->expectMessage(ui::Answer::OK, "エラー", "登録範囲を超えています。 Max = 4番まで\n\n登録開始番号を変えてください。 ");
    f.cmdOK_Click();
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(f.Text1->text().toStdString(), "1");
    EXPECT_TRUE(point(1).empty());

    // The limit is widened while the window is open, so the refusal that follows can only come
    // from the empty start and not from the range.
    gs().Trvmax = 1000;
    site::initialiseTrvFile(temp_.path() / site::TrvFileName, 1000);
    f.Text1->setText("");
    dialogs_->expectMessage(ui::Answer::OK);
    f.cmdOK_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
    EXPECT_TRUE(point(1).empty());
    EXPECT_EQ(lastNo(), 0);
    // The range message left the window open for another try; after the error box for the empty
    // start it is closed.
    EXPECT_FALSE(f.isLoaded());
}

TEST(OpenTraverseKnownNamesTest, FirstItemsTrimmedEachOnce) {
    testing_support::TempFolder temp;
    // Covers a quoted and padded name, a bare name with a trailing blank, an empty line, and a
    // repeat. The quotes and blanks go, the empty line yields no name, and the second K1 is
    // dropped, leaving K1 and K2 in file order.
    text::atomicWriteLines(temp.path() / control::kOpenTraverseKnownFile,
                           {"\"K1        \",100,200", "K2 ,1,2", "", "\"K1\",3,4"});
    EXPECT_EQ(control::readOpenTraverseKnownNames(temp.path()), (std::vector<std::string>{"K1", "K2"}));
}

}  // namespace
}  // namespace zv::control::forms
