// The land readjustment program as a surveyor runs it: the main window starts on the
// current site, plots the points, lines and parcel areas, zooms, and hands picked points
// to the line entry and distance windows; it ends on the user's answer.
#include "FaultInjection.h"
#include "frmGR_Kukaku.h"
#include "frmL_Area.h"
#include "frmL_KessenDataIn.h"
#include "frmL_Kyori.h"
#include "InstalledSite.h"
#include "parcel/AreaRecords.h"
#include "parcel/forms/frmAreaKeisanPage.h"
#include "plot/PlotGeometry.h"
#include "ProgramSiteFixture.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "SitePoints.h"
#include "TempFolder.h"
#include "TypingAtEveryStop.h"
#include "ui/Colors.h"
#include "ui/PictureBox.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::replotting {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using ui::Answer;
using ui::PictureBox;
using ui::testing::ScopedDialogs;
namespace keyboard = ui::testing::keyboard;

// The texts on the picture with their top-left corners.
struct Printed {
    std::string text;
    double x, y;
    uint32_t colour;
};

std::vector<Printed> printed(const PictureBox& p)
{
    std::vector<Printed> out;
    for (const auto& prim : p.primitives())
        if (prim.kind == PictureBox::Primitive::Kind::Text) out.push_back({prim.text, prim.x1, prim.y1, prim.color});
    return out;
}

const Printed* findText(const std::vector<Printed>& texts, const std::string& text)
{
    auto it = std::find_if(texts.begin(), texts.end(), [&](const Printed& p) { return p.text == text; });
    return it == texts.end() ? nullptr : &*it;
}

std::vector<std::string> listLines(const QListWidget* list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    return out;
}

std::string trimmedText(const QLineEdit* box) { return box->text().trimmed().toStdString(); }

class ReplottingProgram : public testing_support::ProgramSiteFixture<frmGR_Kukaku> {
protected:
    ReplottingProgram() : ProgramSiteFixture(9, "区画整理作業") {}

    frmGR_Kukaku& main() { return *frame; }
    // A click on point `no` where the plot draws it.
    void pick(int no)
    {
        const auto& e = main().points.at(static_cast<size_t>(no - 1));
        const plot::PicturePoint p = plot::toPicture(main().map, main().AxisMode, e.X, e.Y);
        clickAt(p.x, p.y);
    }
    void clickAt(double x, double y)
    {
        main().Picture1_MouseMove(0, 0, x, y);
        main().Picture1_MouseDown(1, 0, x, y);
        main().Picture1_MouseUp(1, 0, x, y);
    }
    plot::PicturePoint onPicture(double X, double Y)
    {
        return plot::toPicture(main().map, main().AxisMode, X, Y);
    }
};

TEST_F(ReplottingProgram, StartsWithAnEmptyPlotAndEndsOnlyOnYes)
{
    ASSERT_TRUE(main().isLoaded());
    EXPECT_EQ(main().caption(), "区画整理  " + siteFolder().string() + "/");
    EXPECT_TRUE(main().Picture1->primitives().empty());
    EXPECT_TRUE(main().lbl_X->text().isEmpty());
    EXPECT_TRUE(main().Check1->isChecked());
    EXPECT_FALSE(main().Check2->isChecked());
    main().Picture1_MouseMove(0, 0, 4500, 3000);   // nothing plotted: no coordinates
    EXPECT_TRUE(main().lbl_X->text().isEmpty());

    putLines("Mesh.sav", {"0,0"});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::No, "Zorvatrine", "区画整理 を終了しますか ？");
        main().cmdEND_Click();
        EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Question);
        EXPECT_EQ(dialogs->records().at(0).buttons, ui::Buttons::YesNo);
    }
    EXPECT_TRUE(main().isLoaded());
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / "Mesh.sav"));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes, "Zorvatrine", "区画整理 を終了しますか ？");
        main().close();   // the close box
    }
    EXPECT_FALSE(main().isLoaded());
}

TEST_F(ReplottingProgram, PlotShowsNamedPointsAndParcelAreasAtTheirCentroids)
{
    testing_support::putSitePoints({{1, "A", 100, 100}, {2, "B", 100, 200}, {3, "C", 200, 200}, {4, "D", 200, 100}});
    parcel::writeAreaRun(siteFolder() / "Area.sav", {{"1-1", "", 123.456789, 150, 150}, {"1-2", "宅地", 10, 120, 120}});

    main().Check2->setChecked(true);   // "面積表示"
    main().cmdHyouzi_Click();
    EXPECT_EQ(main().PlotReady, 1);
    const auto texts = printed(*main().Picture1);
    const Printed* b = findText(texts, "B");
    ASSERT_NE(b, nullptr);
    const plot::PicturePoint pb = onPicture(100, 200);
    EXPECT_DOUBLE_EQ(b->x, pb.x + 60);
    EXPECT_DOUBLE_EQ(b->y, pb.y - 50);
    EXPECT_EQ(b->colour, ui::vbBlue);

    const plot::PicturePoint c = onPicture(150, 150);
    const Printed* name = findText(texts, "1-1");
    const Printed* area = findText(texts, "123.45㎡");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(area, nullptr);
    EXPECT_DOUBLE_EQ(name->y, c.y - 100);
    EXPECT_DOUBLE_EQ(area->x, c.x);
    EXPECT_DOUBLE_EQ(area->y, c.y);   // no category: the area stands under the name
    EXPECT_EQ(area->colour, ui::vbBlack);
    const Printed* withCategory = findText(texts, "10.00㎡");
    ASSERT_NE(withCategory, nullptr);
    EXPECT_DOUBLE_EQ(withCategory->y, onPicture(120, 120).y + 100);

    // The pointer's coordinates once the plot is fitted.
    main().Picture1_MouseMove(0, 0, pb.x, pb.y);
    EXPECT_EQ(main().lbl_X->text().toStdString(), "X =     100.000");
    EXPECT_EQ(main().lbl_Y->text().toStdString(), "Y =     200.000");

    // "面積表示" cleared: the next redraw has no labels.
    main().Check2->setChecked(false);
    main().cmdHyouzi_Click();
    EXPECT_EQ(findText(printed(*main().Picture1), "123.45㎡"), nullptr);
}

// An Area.sav cut short (a run stopped by a full disk under the older program) is named
// as such rather than labelled as far as it goes.
TEST_F(ReplottingProgram, ACutAreaFileIsReportedAndNoParcelIsLabelled)
{
    testing_support::putSitePoints({{1, "A", 100, 100}, {2, "B", 100, 200}});
    const std::string whole = parcel::encodeAreaRecord({"1-1", "", 123.456789, 150, 150}) +
                              parcel::encodeAreaRecord({"1-2", "", 10, 120, 120});
    testing_support::putBytes(siteFolder() / "Area.sav", whole.substr(0, parcel::AreaRecordBytes + 20));
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("(Area.sav: 2 番目のレコードが 20 バイトしかありません)"));
    main().Check2->setChecked(true);   // "面積表示"
    main().cmdHyouzi_Click();
    EXPECT_EQ(findText(printed(*main().Picture1), "123.45㎡"), nullptr);
    EXPECT_NE(findText(printed(*main().Picture1), "B"), nullptr);
}

TEST_F(ReplottingProgram, LineEntryWritesThePickedRouteAndThePlotDrawsIt)
{
    testing_support::putSitePoints({{1, "S", 0.5, 0.5}, {3, "A", 100, 100}, {7, "B", 150, 180}, {9, "Q", 300, 300}});
    main().cmdHyouzi_Click();
    main().Kes_Tikukai->trigger();
    frmL_KessenDataIn* entry = main().lineEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(site::gs().PlotTool, 100);
    EXPECT_EQ(entry->Combo1->currentText().toStdString(), "地区界");

    pick(3);
    pick(7);
    EXPECT_THAT(listLines(entry->List2),
                ::testing::ElementsAre("    3|A              ", "    7|B              "));
    entry->cmdWrite_Click();
    EXPECT_THAT(lines("L_TikukaiKessenData.dat"),
                ::testing::ElementsAre("D00,    1,1              ,2,", "B01,    3,A              ,",
                                       "B01,    7,B              ,", "D99,"));
    EXPECT_EQ(entry->List2->count(), 0);
    EXPECT_EQ(site::gs().InputRow, 1);

    // One point is no line: refused, and the point is dropped.
    pick(9);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "１点以下では結線データとして扱えません。\n\n入力データをクリアします。");
        entry->cmdWrite_Click();
    }
    EXPECT_EQ(lines("L_TikukaiKessenData.dat").size(), 4u);
    EXPECT_EQ(entry->List2->count(), 0);

    // The next redraw draws the route in the district boundary's black.
    main().cmdHyouzi_Click();
    const plot::PicturePoint a = onPicture(100, 100), b = onPicture(150, 180);
    const auto& prims = main().Picture1->primitives();
    EXPECT_TRUE(std::any_of(prims.begin(), prims.end(), [&](const PictureBox::Primitive& p) {
        return p.kind == PictureBox::Primitive::Kind::Line && p.color == ui::vbBlack && p.x1 == a.x && p.y1 == a.y &&
               p.x2 == b.x && p.y2 == b.y;
    }));

    // A route written after choosing another kind starts again at 1 in that kind's file.
    entry->Combo1->setCurrentIndex(1);
    entry->Combo1_Click();
    EXPECT_EQ(main().LineKind, 12);
    pick(7);
    pick(9);
    entry->cmdWrite_Click();
    EXPECT_EQ(lines("L_TyuusinKessenData.dat").at(0), "D00,    1,1              ,2,");
}

// The line entry's route comes from picks only and its kind from a pure list: what a
// surveyor types at each of its stops (a number with a comma, full-width digits, a
// character the file cannot hold) is taken by no control, and the route written is the
// one picked, in the file of the kind chosen.
TEST_F(ReplottingProgram, TypingAtTheLineEntryReachesNothingItWrites)
{
    testing_support::putSitePoints({{3, "A", 100, 100}, {7, "B", 150, 180}});
    main().cmdHyouzi_Click();
    main().Kes_Tikukai->trigger();
    frmL_KessenDataIn* entry = main().lineEntry();
    ASSERT_NE(entry, nullptr);
    entry->activateWindow();
    keyboard::clickInto(entry->cmdCAN);
    const std::vector<QWidget*> stops = testing_support::typeAtEveryStop({"12,5", "１２", "𠮷"});
    EXPECT_GE(stops.size(), 4u);
    for (const QWidget* stop : stops)
        EXPECT_FALSE(testing_support::takesTyping(stop)) << stop->objectName().toStdString();
    EXPECT_EQ(entry->Combo1->currentText().toStdString(), "地区界");
    EXPECT_EQ(entry->List2->count(), 0);
    pick(3);
    pick(7);
    QTest::mouseClick(entry->cmdWrite, Qt::LeftButton);
    EXPECT_THAT(lines("L_TikukaiKessenData.dat"),
                ::testing::ElementsAre("D00,    1,1              ,2,", "B01,    3,A              ,",
                                       "B01,    7,B              ,", "D99,"));
}

TEST_F(ReplottingProgram, ARouteThatCannotBeWrittenStaysPicked)
{
    testing_support::putSitePoints({{1, "A", 10, 10}, {2, "B", 50, 60}});
    main().cmdHyouzi_Click();
    main().kes_Gaiku->trigger();
    // Something that is not a file stands where the block-line file goes.
    std::filesystem::create_directory(siteFolder() / "L_GaikuKessenData.dat");
    pick(1);
    pick(2);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::_);
        main().lineEntry()->cmdWrite_Click();
    }
    EXPECT_EQ(main().lineEntry()->List2->count(), 2);
    EXPECT_EQ(site::gs().InputRow, 3);
    // Once the obstacle is gone the same route is written, numbered 1.
    std::filesystem::remove(siteFolder() / "L_GaikuKessenData.dat");
    main().lineEntry()->cmdWrite_Click();
    EXPECT_EQ(lines("L_GaikuKessenData.dat").at(0), "D00,    1,1              ,2,");
}

TEST_F(ReplottingProgram, TwoPointsInThePickBoxHandOnTheLowerNumberEvenWhenFarther)
{
    testing_support::putSitePoints(
        {{1, "SW", 1, 1}, {2, "FAR", 100, 100}, {5, "NEAR", 100, 100.8}, {8, "NE", 200, 200}});
    main().cmdHyouzi_Click();
    main().Kes_Kakuti->trigger();
    // The click lands on point 5; point 2 is inside the ±50-unit box as well.
    const plot::PicturePoint p5 = onPicture(100, 100.8), p2 = onPicture(100, 100);
    ASSERT_LT(std::abs(p5.x - p2.x), 50);
    clickAt(p5.x, p5.y);
    EXPECT_THAT(listLines(main().lineEntry()->List2), ::testing::ElementsAre("    2|FAR            "));
}

TEST_F(ReplottingProgram, DistanceWindowMeasuresFromPickToPickAndKeepsTheTotal)
{
    testing_support::putSitePoints({{1, "A", 0, 0}, {2, "B", 3, 4}, {3, "C", 3, 10}});
    main().cmdHyouzi_Click();
    main().Toolbar8_ButtonClick();
    frmL_Kyori* kyori = main().distanceWindow();
    ASSERT_NE(kyori, nullptr);
    EXPECT_EQ(site::gs().PlotTool, 115);
    pick(1);
    EXPECT_TRUE(kyori->txtS->text().isEmpty());
    pick(2);
    EXPECT_EQ(kyori->txtT->text().toStdString(), "53°7′48″");
    EXPECT_EQ(trimmedText(kyori->txtS), "5.000");
    EXPECT_EQ(trimmedText(kyori->txtTS), "5.000");
    pick(3);
    EXPECT_EQ(trimmedText(kyori->txtS), "6.000");
    EXPECT_EQ(trimmedText(kyori->txtTS), "11.000");
    kyori->Keta_6_Click();
    kyori->cmdClear_Click();
    EXPECT_TRUE(kyori->txtTS->text().isEmpty());
    pick(3);
    pick(1);
    EXPECT_EQ(trimmedText(kyori->txtTS), "10.440307");

    // Closed by its close box, the window takes no more picks: a later pick goes nowhere
    // and does not bring it back.
    kyori->close();
    EXPECT_EQ(main().distanceWindow(), nullptr);
    EXPECT_EQ(site::gs().PlotTool, 0);
    EXPECT_EQ(site::gs().InputRow, 1);
    pick(2);
    EXPECT_EQ(main().distanceWindow(), nullptr);
}

TEST_F(ReplottingProgram, AreaWindowShowsTheAreaOnceTheFirstCornerIsPickedAgain)
{
    testing_support::putSitePoints({{1, "A", 0, 0}, {2, "B", 0, 10}, {3, "C", 10, 10}, {4, "D", 10, 0},
                                    {5, "E", 100, 100}, {6, "F", 100, 110.0004}, {7, "G", 110.0004, 110.0004},
                                    {8, "H", 110.0004, 100}});
    main().cmdHyouzi_Click();
    main().Toolbar9_ButtonClick();
    frmL_Area* area = main().areaWindow();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(site::gs().PlotTool, 119);
    for (int no : {1, 2, 3, 4}) pick(no);
    EXPECT_TRUE(area->txtArea->text().isEmpty());
    pick(1);
    EXPECT_EQ(area->txtArea->text().toStdString(), " 100㎡");
    EXPECT_EQ(site::gs().InputRow, 1);
    // The other way round gives the same area; the first pick of a new polygon empties the box.
    pick(1);
    EXPECT_TRUE(area->txtArea->text().isEmpty());
    for (int no : {4, 3, 2, 1}) pick(no);
    EXPECT_EQ(area->txtArea->text().toStdString(), " 100㎡");
    // The corners are rounded to the chosen decimals before the sum.
    for (int no : {5, 6, 7, 8, 5}) pick(no);
    EXPECT_EQ(area->txtArea->text().toStdString(), " 100㎡");
    area->Keta_6_Click();
    for (int no : {5, 6, 7, 8, 5}) pick(no);
    EXPECT_EQ(area->txtArea->text().toStdString(), " 100.0080002㎡");
    // "クリア" drops the corners picked so far.
    pick(1);
    pick(2);
    area->cmdClear_Click();
    for (int no : {3, 4, 1, 3}) pick(no);
    EXPECT_EQ(area->txtArea->text().toStdString(), " 50㎡");

    // The distance window from the menu, with six decimals.
    main().K_Kyori->trigger();
    EXPECT_EQ(main().areaWindow(), nullptr);
    frmL_Kyori* kyori = main().distanceWindow();
    ASSERT_NE(kyori, nullptr);
    kyori->Keta_6_Click();
    pick(1);
    pick(3);
    pick(1);
    main().K_AreaSokutei->trigger();
    ASSERT_NE(main().areaWindow(), nullptr);
    EXPECT_EQ(main().distanceWindow(), nullptr);
    main().areaWindow()->close();
    EXPECT_EQ(site::gs().PlotTool, 0);
}

TEST_F(ReplottingProgram, DistanceWindowShowsSecondsToThreeDecimalsWithSixDecimals)
{
    testing_support::putSitePoints({{1, "A", 0, 0}, {2, "B", 3, 4}});
    main().cmdHyouzi_Click();
    main().K_Kyori->trigger();
    frmL_Kyori* kyori = main().distanceWindow();
    ASSERT_NE(kyori, nullptr);
    kyori->Keta_6_Click();
    pick(1);
    pick(2);
    EXPECT_EQ(kyori->txtT->text().toStdString(), "53°7′48.368″");
    EXPECT_EQ(trimmedText(kyori->txtS), "5.000000");
}

TEST_F(ReplottingProgram, OpeningAnotherWindowClosesTheOpenOneAndItsPicks)
{
    testing_support::putSitePoints({{1, "A", 10, 10}, {2, "B", 50, 60}});
    main().cmdHyouzi_Click();
    main().kes_Gaiku->trigger();
    pick(1);
    main().K_Kyori->trigger();
    EXPECT_EQ(main().lineEntry(), nullptr);
    ASSERT_NE(main().distanceWindow(), nullptr);
    EXPECT_EQ(site::gs().PlotTool, 115);
    EXPECT_EQ(site::gs().InputRow, 0);
}

// The area calculation run from the menu by the keyboard alone: Enter from the page number
// starts it, and the next Enter closes the result list it shows, which is read, not typed
// into; the settings window then takes the keyboard again.
TEST_F(ReplottingProgram, AreaResultListOpenedByEnterClosesOnTheNextEnter)
{
    testing_support::putSitePoints({{5, "K5", 0, 0}, {8, "K8", 0, 10}, {9, "K9", 10, 10}, {10, "K10", 10, 0}});
    putLines("Parcelmaker.dat",
             {std::string(9, ' ') + "※※  画地データ作成  ※※       [ Parcelmaker.dat ]", "作業名 ： 面積作業",
              "D00,    1,四角           ,1,", "B01,    5,K5             ,", "B01,    8,K8             ,",
              "B01,    9,K9             ,", "B01,   10,K10            ,", "D99,"});
    main().K_AreaKeisan->trigger();
    parcel::forms::frmAreaKeisanPage* settings = main().areaSettings();
    ASSERT_NE(settings, nullptr);
    keyboard::clickInto(settings->txtPage);
    keyboard::enterInto(settings->txtPage, "1");
    ASSERT_TRUE(keyboard::hasFocus(settings->cmdKeisan));
    keyboard::pressEnter();
    site::forms::frmKaniGosa* results = main().areaResults();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(results->isVisible());
    EXPECT_THAT(results->lines(), ::testing::Contains(HasSubstr("四角")));
    EXPECT_TRUE(keyboard::hasFocus(results->cmdOK));
    keyboard::pressEnter();
    EXPECT_EQ(main().areaResults(), nullptr);
    EXPECT_NE(main().areaSettings(), nullptr);
}

// The area calculation replaces its two books and Area.sav, which labels the plot's
// parcels, together: a parcel out of order, a missing parcel file or a full disk at any
// free size short of the room the three need leaves all three of the run before, with one
// box.
TEST_F(ReplottingProgram, AnAreaCalculationThatStopsKeepsTheBooksAndAreasBefore)
{
    testing_support::putSitePoints({{5, "K5", 0, 0}, {8, "K8", 0, 10}, {9, "K9", 10, 10}, {10, "K10", 10, 0}});
    const std::vector<std::string> parcels{std::string(9, ' ') + "※※  画地データ作成  ※※       [ Parcelmaker.dat ]",
                                           "作業名 ： 面積作業",
                                           "D00,    1,四角           ,1,",
                                           "B01,    5,K5             ,",
                                           "B01,    8,K8             ,",
                                           "B01,    9,K9             ,",
                                           "B01,   10,K10            ,",
                                           "D99,"};
    putLines("Parcelmaker.dat", parcels);
    main().K_AreaKeisan->trigger();
    parcel::forms::frmAreaKeisanPage* settings = main().areaSettings();
    ASSERT_NE(settings, nullptr);
    settings->cmdKeisan->click();
    for (const char* f : {"Area.txt", "AreaKekka.txt", "Area.sav"})
        ASSERT_TRUE(std::filesystem::exists(siteFolder() / f)) << f;

    auto outOfOrder = parcels;
    outOfOrder.back() = "D00,    2,次             ,1,";
    const struct {
        const char* what;
        std::vector<std::string> parcelFile;   // empty: none
        ::testing::Matcher<const std::string&> title, box;
    } cases[] = {
        {"a parcel out of order", outOfOrder, ::testing::Eq("座標面積計算"), HasSubstr("データエラー")},
        {"no parcel file", {}, ::testing::Eq("ｴﾗｰ"), HasSubstr("53")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.parcelFile.empty())
            std::filesystem::remove(siteFolder() / "Parcelmaker.dat");
        else
            putLines("Parcelmaker.dat", c.parcelFile);
        const auto before = testing_support::treeState(siteFolder());
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, c.title, c.box);
        settings->cmdKeisan->click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
    }

    putLines("Parcelmaker.dat", parcels);
    const auto before = testing_support::treeState(siteFolder());
    // The new files go beside the old ones until all are written: each free size short of
    // the pages the three need stops the run at one of them.
    std::uintmax_t needed = 0;
    for (const char* f : {"Area.txt", "AreaKekka.txt", "Area.sav"})
        needed += (std::filesystem::file_size(siteFolder() / f) + 4095) / 4096 * 4096;
    for (std::uintmax_t free = 0; free < needed; free += 4096) {
        SCOPED_TRACE(free);
        testing_support::SmallDisk disk(siteFolder(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ディスクの空き容量が不足しています。"));
        settings->cmdKeisan->click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
    }
}

TEST_F(ReplottingProgram, ZoomButtonsChangeTheViewAndAClickWithoutADragLeavesIt)
{
    testing_support::putSitePoints({{1, "A", 100, 100}, {2, "B", 200, 300}});
    main().Toolbar1_ButtonClick();
    const plot::PlotExtent fitted = main().view;
    EXPECT_DOUBLE_EQ(fitted.xMin, 85);
    EXPECT_DOUBLE_EQ(fitted.yMax, 315);
    main().Toolbar4_ButtonClick();   // 縮小: 15 % of each extent out at both ends
    EXPECT_DOUBLE_EQ(main().view.xMin, 85 - 0.15 * 130);
    main().Toolbar3_ButtonClick();   // 拡大
    EXPECT_EQ(main().ZoomTool, 2);
    const plot::PlotExtent before = main().view;
    clickAt(4000, 2500);   // no dialog is expected: the strict default fails on any
    EXPECT_DOUBLE_EQ(main().view.xMin, before.xMin);
    EXPECT_DOUBLE_EQ(main().view.yMax, before.yMax);
    EXPECT_EQ(main().ZoomTool, 0);

    // "範囲拡大" and a drag over the right half of the picture.
    main().Toolbar2_ButtonClick();
    EXPECT_TRUE(main().Toolbar2->isChecked());
    main().Picture1_MouseDown(1, 0, 4500, 0);
    main().Picture1_MouseMove(1, 0, 9000, 6000);
    main().Picture1_MouseUp(1, 0, 9000, 6000);
    EXPECT_FALSE(main().Toolbar2->isChecked());
    EXPECT_TRUE(main().Picture1->overlay().empty());
    EXPECT_GT(main().view.yMin, before.yMin);
}

TEST(ReplottingTooManyPoints, MoreThan30000PointsAreRefusedAndNothingIsFitted)
{
    testing_support::TempFolder root;
    testing_support::installSite(root.path(), {"区画", 9, 30005, true});
    {
        site::TrvFile trv(testing_support::installedSiteFolder(root.path()) / site::TrvFileName, 30005);
        // The last number is that of a registered point: a header above every record is
        // one a killed registration counted ahead, which opening the site takes back.
        site::TrvRecord top = site::emptyTrvRecord(30001);
        top.Name = "P30001";
        top.Code = 0;
        trv.write(30001, top);
        trv.setLastNo(30001);
        trv.flush();
    }
    frmGR_Kukaku window;
    window.showFrame();
    ASSERT_TRUE(window.isLoaded());
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "座標データの読み込み",
                               "座標データの点数が多すぎます。　表示できるのは　Max = 30000 点までです。\n\n"
                               "座標点の表示を中止します。");
        dialogs->expectMessage(Answer::OK, "座標データ", "座標が登録されていません。");
        window.Toolbar1_ButtonClick();
    }
    EXPECT_TRUE(window.points.empty());
    EXPECT_EQ(window.PlotReady, 0);
    site::resetState();
}

}  // namespace
}  // namespace zv::replotting
