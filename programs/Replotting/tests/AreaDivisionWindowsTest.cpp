// The area-division windows as a surveyor runs them from the main window: the corners
// picked in the plot, the area (and direction) typed, the division points shown with
// their proposed numbers and names and registered into the point file.
#include "frmGR_Kukaku.h"
#include "frmL_SanBun.h"
#include "frmL_TeiBun.h"
#include "InstalledSite.h"
#include "plot/PlotGeometry.h"
#include "ProgramSiteFixture.h"
#include "RefusedEntries.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "SitePoints.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/LegacyText.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::replotting {
namespace {

using ui::Answer;
using ui::testing::ScopedDialogs;
namespace keyboard = ui::testing::keyboard;

std::string divisionText(const QLineEdit* box) { return box->text().trimmed().toStdString(); }

site::TrvRecord divisionRecord(int no)
{
    site::TrvFile file = site::TrvFile::openCurrent(false);
    return file.read(no);
}

class AreaDivisionWindows : public testing_support::ProgramSiteFixture<frmGR_Kukaku> {
protected:
    AreaDivisionWindows() : ProgramSiteFixture(9, "区画整理作業") {}
    frmGR_Kukaku& main() { return *frame; }
    void pick(int no)
    {
        const auto& e = main().points.at(static_cast<size_t>(no - 1));
        const plot::PicturePoint p = plot::toPicture(main().map, main().AxisMode, e.X, e.Y);
        main().Picture1_MouseMove(0, 0, p.x, p.y);
        main().Picture1_MouseDown(1, 0, p.x, p.y);
        main().Picture1_MouseUp(1, 0, p.x, p.y);
    }
    // The worked polygon, its last registered number 120.
    void putPolygon()
    {
        testing_support::putSitePoints({{1, "A1", 100, 90}, {2, "A2", 110, 5}, {3, "A3", 50, -10}, {4, "A4", 0, 0},
                                        {5, "A5", -5, 100}, {120, "Z", 300, 300}});
        main().cmdHyouzi_Click();
    }
    void pickPolygon()
    {
        for (int no = 1; no <= 5; ++no) pick(no);
    }
};

TEST_F(AreaDivisionWindows, FixedDirectionShowsProposesAndRegistersBothPoints)
{
    putPolygon();
    main().NextPointName = "K7";
    main().K_TeiBun->trigger();
    frmL_TeiBun* w = main().divisionWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(site::gs().PlotTool, 120);
    EXPECT_EQ(w->windowTitle().toStdString(), "面積分割　定方向分割");
    pickPolygon();
    w->txtArea1->setText("5000");
    w->txtKaku->setText("5");
    w->cmdKeisan_Click();
    EXPECT_EQ(divisionText(w->txtPX1), "105.079506");
    EXPECT_EQ(divisionText(w->txtPY1), "46.824198");
    EXPECT_EQ(divisionText(w->txtPX2), "-1.873352");
    EXPECT_EQ(divisionText(w->txtPY2), "37.467035");
    EXPECT_EQ(divisionText(w->txtPNo1), "121");
    EXPECT_EQ(divisionText(w->txtPName1), "K7");
    EXPECT_EQ(divisionText(w->txtPNo2), "122");
    EXPECT_EQ(divisionText(w->txtPName2), "K8");
    EXPECT_EQ(main().NextPointName.substr(0, 2), "K8");
    w->cmdToroku_Click();
    EXPECT_EQ(text::trimmed(divisionRecord(121).Name), "K7");
    EXPECT_DOUBLE_EQ(divisionRecord(121).X, 105.079506);
    EXPECT_DOUBLE_EQ(divisionRecord(122).Y, 37.467035);
    EXPECT_EQ(divisionRecord(122).Code, 12);
    EXPECT_EQ(main().NextPointName.substr(0, 2), "K9");
    EXPECT_TRUE(w->txtPX1->text().isEmpty());
    EXPECT_EQ(site::gs().InputRow, 1);
}

// The area and direction walked with Enter to 計算開始, and the numbers and names to
// register clicked to 登録: what is no value of its box is refused naming the box, nothing
// is calculated or registered; full-width digits are taken as ASCII.
TEST_F(AreaDivisionWindows, FixedDirectionRefusesWhatIsNoValueOfItsBox)
{
    putPolygon();
    main().NextPointName = "K7";
    main().K_TeiBun->trigger();
    frmL_TeiBun* w = main().divisionWindow();
    ASSERT_NE(w, nullptr);
    pickPolygon();
    entry_refusals::expectRefusedOnEnter({{w->txtArea1, "5000"}, {w->txtKaku, "5"}},
                                         {{w->txtArea1, "5000,5", "「分割面積」の 「5000,5」"},
                                          {w->txtKaku, "5.6", "「方向角」の 「5.6」 は角度として読めません"},
                                          {w->txtKaku, "5°", "「方向角」の 「5°」"}},
                                         [&] { EXPECT_TRUE(w->txtPX1->text().isEmpty()); });
    keyboard::clickInto(w->txtArea1);
    keyboard::retypeInto(w->txtArea1, "５０００");
    keyboard::pressEnter();
    keyboard::retypeInto(w->txtKaku, "５");
    keyboard::pressEnter();
    EXPECT_TRUE(keyboard::hasFocus(w->cmdKeisan));
    keyboard::pressEnter();
    EXPECT_EQ(divisionText(w->txtPX1), "105.079506");
    EXPECT_EQ(divisionText(w->txtPY2), "37.467035");

    entry_refusals::expectRefusedOnClick(
        w->cmdToroku,
        {{w->txtPNo1, "121a", "「登録No 1」の 「121a」", "１２１"},
         {w->txtPName2, "𠮷8", "「点名 2」の「𠮷」は Shift-JIS にない文字", "K8"},
         {w->txtPName1, "K7-LONGER-NAME-1", "「点名 1」の 「K7-LONGER-NAME-1」 は長すぎて", "K7"}},
        [&] {
            EXPECT_TRUE(divisionRecord(121).empty());
            EXPECT_TRUE(divisionRecord(122).empty());
        });
    QTest::mouseClick(w->cmdToroku, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(text::trimmed(divisionRecord(121).Name), "K7");
    EXPECT_DOUBLE_EQ(divisionRecord(121).X, 105.079506);
    EXPECT_EQ(text::trimmed(divisionRecord(122).Name), "K8");
}

TEST_F(AreaDivisionWindows, ParallelDivisionTakesPackedAnglesAndRefusesTooLargeAnArea)
{
    putPolygon();
    main().K_TaiheiBun->trigger();
    frmL_TeiBun* w = main().divisionWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label4->text().toStdString(), "対辺方向角");
    pickPolygon();
    w->txtArea1->setText("5000");
    w->txtKaku->setText("10");
    w->cmdKeisan_Click();
    EXPECT_EQ(divisionText(w->txtPX1), "104.531148");
    EXPECT_EQ(divisionText(w->txtPY2), "32.764719");
    // A second calculation on the same picks: too large an area keeps the shown points.
    w->txtArea1->setText("11000");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー",
                               "指定された多角形の範囲内に値が見つかりません。\n\n計算を中止します。");
        w->cmdKeisan_Click();
    }
    EXPECT_EQ(divisionText(w->txtPX1), "104.531148");
}

TEST_F(AreaDivisionWindows, FixedPointRegistersItsOnlyRow)
{
    putPolygon();
    main().NextPointName = "K7";
    main().K_TeitenBun->trigger();
    frmL_TeiBun* w = main().divisionWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(site::gs().PlotTool, 123);
    EXPECT_TRUE(w->txtPX1->isHidden());
    pickPolygon();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "データエラー", "分割面積を入力してください。");
        w->cmdKeisan_Click();
    }
    w->txtArea3->setText("10000");
    w->cmdKeisan_Click();
    EXPECT_EQ(divisionText(w->txtPX2), "-4.425837");
    EXPECT_EQ(divisionText(w->txtPY2), "88.516746");
    EXPECT_EQ(divisionText(w->txtPNo2), "121");
    EXPECT_EQ(divisionText(w->txtPName2), "K7");
    EXPECT_EQ(main().NextPointName.substr(0, 2), "K7");
    w->cmdToroku_Click();
    EXPECT_DOUBLE_EQ(divisionRecord(121).X, -4.425837);
    EXPECT_EQ(text::trimmed(divisionRecord(121).Name), "K7");
    EXPECT_EQ(main().NextPointName.substr(0, 2), "K8");
}

// A concave block whose corner quadrilateral P1-P2-P5-P6 crosses itself: the line from
// P1 to Q2 on P5-P6 lies inside it and cuts off the area typed, and is offered.
TEST_F(AreaDivisionWindows, FixedPointDivisionOfABlockWhoseCornerQuadrilateralCrossesItself)
{
    testing_support::putSitePoints({{1, "B1", 41050.668, -110801.022},
                                    {2, "B2", 40988.109, -110877.200},
                                    {3, "B3", 41034.443, -110732.396},
                                    {4, "B4", 41042.483, -110708.863},
                                    {5, "B5", 41183.724, -110825.517},
                                    {6, "B6", 41067.939, -110877.611}});
    main().cmdHyouzi_Click();
    main().K_TeitenBun->trigger();
    frmL_TeiBun* w = main().divisionWindow();
    ASSERT_NE(w, nullptr);
    for (int no = 1; no <= 6; ++no) pick(no);
    keyboard::clickInto(w->txtArea3);
    keyboard::retypeInto(w->txtArea3, "11566.040");
    keyboard::pressEnter();
    EXPECT_TRUE(keyboard::hasFocus(w->cmdKeisan));
    keyboard::pressEnter();
    EXPECT_EQ(divisionText(w->txtPX2), "41 129.106300");
    EXPECT_EQ(divisionText(w->txtPY2), "-110 850.090602");
}

// A division refused after one that succeeded: the boxes keep the earlier points, but
// 登録 says there is nothing to register and the point file stays byte for byte. Each
// mode typed and clicked as a surveyor does; in the fixed-point mode the refused line is
// one that would cross the spike of the block (P1 to (0, 50)).
TEST_F(AreaDivisionWindows, ARefusedDivisionLeavesNothingToRegister)
{
    struct Case {
        const char* mode;
        QAction* frmGR_Kukaku::*item;
        QLineEdit* frmL_TeiBun::*area;
        const char* angle;   // typed into txtKaku, or nullptr
        bool spiked;         // the block with a spike instead of the worked polygon
        const char* good;
        const char* refused;
        const char* shownX2;
    };
    const Case cases[] = {
        {"fixed direction", &frmGR_Kukaku::K_TeiBun, &frmL_TeiBun::txtArea1, "5", false, "5000", "99999", "-1.873352"},
        // Q2 (-2.4396415, 48.7928307) found independently by bisection on the clipped area.
        {"perpendicular", &frmGR_Kukaku::K_TyokakuBun, &frmL_TeiBun::txtArea2, nullptr, false, "6000", "99999",
         "-2.439642"},
        {"parallel", &frmGR_Kukaku::K_TaiheiBun, &frmL_TeiBun::txtArea1, "10", false, "5000", "99999", "-1.638236"},
        {"fixed point", &frmGR_Kukaku::K_TeitenBun, &frmL_TeiBun::txtArea3, nullptr, false, "10000", "99999",
         "-4.425837"},
        {"fixed point, a line across the spike", &frmGR_Kukaku::K_TeitenBun, &frmL_TeiBun::txtArea3, nullptr, true,
         "7800", "6800", "-36 512.347000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        if (c.spiked) {
            // The block of the division test shifted far from the origin (signed area of
            // P1 .. P6, Q2 = 6300 + 50 y: 7800 puts Q2 at (0, 70), 6800 at (0, 50)).
            const double dx = -36512.347, dy = -8123.651;
            testing_support::putSitePoints({{1, "B1", 100 + dx, 100 + dy}, {2, "B2", 100 + dx, dy}, {3, "B3", dx, dy},
                                            {4, "B4", dx, 20 + dy}, {5, "B5", 70 + dx, 90 + dy}, {6, "B6", dx, 40 + dy},
                                            {7, "B7", dx, 100 + dy}, {120, "Z", 300, 300}});
            main().cmdHyouzi_Click();
        } else {
            putPolygon();
        }
        (main().*c.item)->trigger();
        frmL_TeiBun* w = main().divisionWindow();
        ASSERT_NE(w, nullptr);
        for (int no = 1; no <= (c.spiked ? 7 : 5); ++no) pick(no);
        QLineEdit* area = w->*c.area;
        keyboard::clickInto(area);
        keyboard::retypeInto(area, c.good);
        if (c.angle) {
            keyboard::clickInto(w->txtKaku);
            keyboard::retypeInto(w->txtKaku, c.angle);
        }
        QTest::mouseClick(w->cmdKeisan, Qt::LeftButton);
        ASSERT_EQ(divisionText(w->txtPX2), c.shownX2);
        const std::string before = testing_support::fileBytes(siteFolder() / site::TrvFileName);
        keyboard::clickInto(area);
        keyboard::retypeInto(area, c.refused);
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "エラー", "指定された多角形の範囲内に値が見つかりません。\n\n計算を中止します。");
            QTest::mouseClick(w->cmdKeisan, Qt::LeftButton);
        }
        EXPECT_EQ(divisionText(w->txtPX2), c.shownX2);   // the boxes keep their text
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "エラー", "登録する点がありません。");
            QTest::mouseClick(w->cmdToroku, Qt::LeftButton);
        }
        EXPECT_EQ(testing_support::fileBytes(siteFolder() / site::TrvFileName), before);
        // Calculated again, the division registers as always.
        keyboard::clickInto(area);
        keyboard::retypeInto(area, c.good);
        QTest::mouseClick(w->cmdKeisan, Qt::LeftButton);
        QTest::mouseClick(w->cmdToroku, Qt::LeftButton);
        std::string shown = c.shownX2;
        std::erase(shown, ' ');
        EXPECT_DOUBLE_EQ(divisionRecord(w->mode() == 123 ? 121 : 122).X, std::stod(shown));
        w->cmdEND_Click();
    }
}

// The triangle's three parts stopped after a calculation that succeeded (parts that
// leave nothing for the third end in the common error box): nothing to register, the
// point file unchanged.
TEST_F(AreaDivisionWindows, ARefusedTriangleLeavesNothingToRegister)
{
    testing_support::putSitePoints({{1, "P1", 100, 50}, {2, "P2", 0, 0}, {3, "P3", 0, 120}, {300, "Z", 500, 500}});
    main().cmdHyouzi_Click();
    main().K_SankakuBun->trigger();
    frmL_SanBun* w = main().triangleWindow();
    ASSERT_NE(w, nullptr);
    for (int no = 1; no <= 3; ++no) pick(no);
    auto typeAreas = [&](const char* a1, const char* a2) {
        keyboard::clickInto(w->txtArea1);
        keyboard::retypeInto(w->txtArea1, a1);
        keyboard::clickInto(w->txtArea2);
        keyboard::retypeInto(w->txtArea2, a2);
    };
    typeAreas("2000", "2000");
    QTest::mouseClick(w->cmdKeisan, Qt::LeftButton);
    ASSERT_EQ(w->List1->count(), 5);
    const std::string before = testing_support::fileBytes(siteFolder() / site::TrvFileName);
    // Two parts of 3000 leave nothing of the 6000 m² triangle for the third.
    typeAreas("3000", "3000");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ｴﾗｰが発生しました。"));
        QTest::mouseClick(w->cmdKeisan, Qt::LeftButton);
    }
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "登録する点がありません。");
        QTest::mouseClick(w->cmdToroku, Qt::LeftButton);
    }
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / site::TrvFileName), before);
}

TEST_F(AreaDivisionWindows, TooFewCornersDropThePicks)
{
    putPolygon();
    main().K_TyokakuBun->trigger();
    frmL_TeiBun* w = main().divisionWindow();
    ASSERT_NE(w, nullptr);
    pick(1);
    pick(2);
    pick(3);
    w->txtArea2->setText("5000");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "データエラー", "分割する多角形を左回り（P1～Pn）に選択してください。");
        w->cmdKeisan_Click();
    }
    EXPECT_EQ(site::gs().InputRow, 1);
    pickPolygon();
    w->cmdKeisan_Click();
    EXPECT_EQ(divisionText(w->txtPX1), "105.313834");
    EXPECT_EQ(divisionText(w->txtPY2), "39.468049");
    // Closed by its close box: picks go nowhere.
    w->close();
    EXPECT_EQ(site::gs().PlotTool, 0);
}

TEST_F(AreaDivisionWindows, TriangleIsListedAndRegisteredAsASeries)
{
    testing_support::putSitePoints({{1, "P1", 100, 50}, {2, "P2", 0, 0}, {3, "P3", 0, 120}, {300, "Z", 500, 500}});
    main().cmdHyouzi_Click();
    main().NextPointName = "S1";
    main().K_SankakuBun->trigger();
    frmL_SanBun* w = main().triangleWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(site::gs().PlotTool, 124);
    pick(1);
    pick(2);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "データエラー", "（Ｐ３）を展開図から選んでください。");
        w->cmdKeisan_Click();
    }
    pick(3);
    EXPECT_EQ(w->lblCment->text().toStdString(), "分割面積（１）を入力して下さい。");
    EXPECT_EQ(w->txtName3->text().toStdString(), "P3");
    w->txtArea1->setText("2000");
    w->txtArea2->setText("2000");
    w->cmdKeisan_Click();
    ASSERT_EQ(w->List1->count(), 5);
    EXPECT_EQ(w->List1->item(1)->text().toStdString(), "   1      49.657796      24.828898");
    EXPECT_EQ(w->List1->item(4)->text().toStdString(), "   4      32.899405      58.345679");
    EXPECT_EQ(divisionText(w->txtPNo), "301");
    EXPECT_EQ(divisionText(w->txtPName), "S1");
    EXPECT_EQ(main().NextPointName.substr(0, 2), "S2");
    w->txtPName->setText("T1");
    w->cmdToroku_Click();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(text::trimmed(divisionRecord(301 + i).Name), "T" + std::to_string(i + 1));
    EXPECT_DOUBLE_EQ(divisionRecord(302).Y, 58.345679);
    EXPECT_EQ(main().NextPointName.substr(0, 2), "T5");
    EXPECT_EQ(w->List1->count(), 0);

    // Areas that put the inner point outside the triangle are refused.
    pick(1);
    pick(2);
    pick(3);
    w->txtArea1->setText("500");
    w->txtArea2->setText("500");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", ::testing::HasSubstr("範囲内に値が見つかりません"));
        w->cmdKeisan_Click();
    }
    EXPECT_EQ(w->List1->count(), 0);
}

// The triangle's two areas walked with Enter to 計算開始 and the start number clicked to
// 登録: what is no value of its box is refused naming the box, nothing is calculated or
// registered; full-width digits are taken as ASCII.
TEST_F(AreaDivisionWindows, TriangleRefusesWhatIsNoValueOfItsBox)
{
    testing_support::putSitePoints({{1, "P1", 100, 50}, {2, "P2", 0, 0}, {3, "P3", 0, 120}, {300, "Z", 500, 500}});
    main().cmdHyouzi_Click();
    main().NextPointName = "S1";
    main().K_SankakuBun->trigger();
    frmL_SanBun* w = main().triangleWindow();
    ASSERT_NE(w, nullptr);
    pick(1);
    pick(2);
    pick(3);
    entry_refusals::expectRefusedOnEnter({{w->txtArea1, "2000"}, {w->txtArea2, "2000"}},
                                         {{w->txtArea1, "2000,5", "「分割面積 １」の 「2000,5」"},
                                          {w->txtArea2, "2e3", "「分割面積 ２」の 「2e3」"},
                                          {w->txtArea2, "-2-0", "「分割面積 ２」の 「-2-0」"}},
                                         [&] { EXPECT_EQ(w->List1->count(), 0); });
    keyboard::clickInto(w->txtArea1);
    keyboard::retypeInto(w->txtArea1, "２０００");
    keyboard::pressEnter();
    keyboard::retypeInto(w->txtArea2, "２０００．０");
    keyboard::pressEnter();
    EXPECT_TRUE(keyboard::hasFocus(w->cmdKeisan));
    keyboard::pressEnter();
    ASSERT_EQ(w->List1->count(), 5);
    EXPECT_EQ(w->List1->item(4)->text().toStdString(), "   4      32.899405      58.345679");

    entry_refusals::expectRefusedOnClick(w->cmdToroku,
                                         {{w->txtPNo, "301.5", "「登録開始No」の 「301.5」 は小数以下 0 桁まで", "３０１"},
                                          {w->txtPName, "𠮷1", "「点名」の「𠮷」は Shift-JIS にない文字", "T1"}},
                                         [&] { EXPECT_TRUE(divisionRecord(301).empty()); });
    QTest::mouseClick(w->cmdToroku, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(text::trimmed(divisionRecord(301).Name), "T1");
    EXPECT_DOUBLE_EQ(divisionRecord(302).Y, 58.345679);
}

TEST_F(AreaDivisionWindows, TrianglePointsPastTheFileCapacityStayUnwrittenAndListed)
{
    testing_support::putSitePoints({{1, "P1", 100, 50}, {2, "P2", 0, 0}, {3, "P3", 0, 120}});
    main().cmdHyouzi_Click();
    main().K_SankakuBun->trigger();
    frmL_SanBun* w = main().triangleWindow();
    ASSERT_NE(w, nullptr);
    pick(1);
    pick(2);
    pick(3);
    w->txtArea1->setText("1000");
    w->txtArea2->setText("3000");
    w->cmdKeisan_Click();
    ASSERT_EQ(w->List1->count(), 5);
    const int last = site::gs().Trvmax - 1;
    w->txtPNo->setText(QString::number(last - 1));
    w->txtPName->setText("T1");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "座標ファイル",
                               "登録点数をオーバーしました。 Max = " + std::to_string(last));
        w->cmdToroku_Click();
    }
    EXPECT_DOUBLE_EQ(divisionRecord(last - 1).X, 38.540655);
    EXPECT_EQ(text::trimmed(divisionRecord(last).Name), "T2");
    EXPECT_EQ(w->List1->count(), 5);   // the window keeps its points
}

}  // namespace
}  // namespace zv::replotting
