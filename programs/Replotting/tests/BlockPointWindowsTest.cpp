// The block-point windows as a surveyor runs them from the main window: the centre-line
// points picked in the plot, the widths and lengths typed, the points calculated and
// registered into the point file from a start number with names counted on.
#include "CornerSetWindow.h"
#include "frmGR_Kukaku.h"
#include "frmL_GaikuKyoku.h"
#include "frmL_TSumikiri.h"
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
#include "ui/Colors.h"
#include "ui/PictureBox.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

namespace zv::replotting {
namespace {

using ui::Answer;
namespace keyboard = ui::testing::keyboard;
using ui::testing::ScopedDialogs;

std::string shownText(const QLineEdit* box) { return box->text().trimmed().toStdString(); }

site::TrvRecord stored(int no)
{
    site::TrvFile file = site::TrvFile::openCurrent(false);
    return file.read(no);
}

int32_t storedLastNo()
{
    site::TrvFile file = site::TrvFile::openCurrent(false);
    return file.lastNo();
}

// Picks and typing in the main window and its calculation windows.
template <class Base>
class BlockPointSteps : public Base {
protected:
    using Base::Base;
    frmGR_Kukaku& main() { return *window(); }
    virtual frmGR_Kukaku* window() = 0;
    void pick(int no)
    {
        const auto& e = main().points.at(static_cast<size_t>(no - 1));
        const plot::PicturePoint p = plot::toPicture(main().map, main().AxisMode, e.X, e.Y);
        // The click in the plot makes the main window the active one.
        ui::testing::keyboard::clickOn(main().Picture1);
        main().Picture1_MouseMove(0, 0, p.x, p.y);
        main().Picture1_MouseDown(1, 0, p.x, p.y);
        main().Picture1_MouseUp(1, 0, p.x, p.y);
    }
};

class BlockPointWindows : public BlockPointSteps<testing_support::ProgramSiteFixture<frmGR_Kukaku>> {
protected:
    BlockPointWindows() : BlockPointSteps(9, "区画整理作業") {}
    frmGR_Kukaku* window() override { return frame.get(); }
};

// The mesh pitch typed into its list, as a surveyor types it with Enter: an item that is
// no pitch of the list is refused naming the list and the mesh file stays as it was; a
// pitch typed in full-width digits, or without its "m", draws the mesh of that item.
TEST_F(BlockPointWindows, ATypedMeshPitchIsAnItemOfTheListOrRefused)
{
    testing_support::putSitePoints({{1, "V", 1000, 1000}, {2, "A", 1100, 1000}, {3, "B", 1000, 1100}, {30, "Z", 1200, 1200}});
    main().cmdHyouzi_Click();
    QLineEdit* typed = main().Combo1->lineEdit();
    EXPECT_EQ(typed->text().toStdString(), "方眼ピッチ");
    const auto mesh = [this] { return testing_support::fileBytes(siteFolder() / "Mesh.sav"); };
    keyboard::clickInto(typed);
    keyboard::retypeInto(typed, "50m");
    keyboard::pressEnter();
    const std::string fifty = mesh();
    for (const char* bad : {"12m", "100,5", "1e2", "10a"}) {
        SCOPED_TRACE(bad);
        keyboard::retypeInto(typed, bad);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(std::string("「方眼ピッチ」の 「") + bad + "」"));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_EQ(mesh(), fifty);
        EXPECT_EQ(typed->text().toStdString(), bad);
        EXPECT_TRUE(keyboard::hasFocus(typed));
    }
    keyboard::retypeInto(typed, "100m");
    keyboard::pressEnter();
    const std::string hundred = mesh();
    EXPECT_NE(hundred, fifty);
    for (const char* sound : {"５０", "50", "１００"}) {
        SCOPED_TRACE(sound);
        keyboard::retypeInto(typed, sound);
        keyboard::pressEnter();
        const bool isFifty = std::string(sound) == "50" || std::string(sound) == "５０";
        EXPECT_EQ(mesh(), isFifty ? fifty : hundred);
        EXPECT_EQ(typed->text().toStdString(), isFifty ? "50m" : "100m");
    }
}

TEST_F(BlockPointWindows, StraightRoadCornerIsShownProposedAndRegistered)
{
    testing_support::putSitePoints({{1, "V", 1000, 1000}, {2, "A", 1100, 1000}, {3, "B", 1000, 1100}, {30, "Z", 1200, 1200}});
    main().cmdHyouzi_Click();
    main().K_TyokuSumikiri->trigger();
    frmL_TSumikiri* w = main().straightCornerWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(site::gs().PlotTool, 113);
    pick(2);   // centre point 1
    pick(1);   // centre vertex
    pick(3);   // centre point 2
    EXPECT_EQ(w->txtName2->text().toStdString(), "V");
    // The last pick leaves the user typing into the window's first width.
    EXPECT_TRUE(ui::testing::keyboard::hasFocus(w->txtW1));
    EXPECT_EQ(QApplication::activeWindow(), w->window());
    keyboard::enterInto(w->txtW1, "5");
    keyboard::enterInto(w->txtL, "3");
    keyboard::enterInto(w->txtW2, "4");
    EXPECT_EQ(w->txtPX1->text().toStdString(), "    1 006.121320");
    EXPECT_EQ(shownText(w->txtPY1), "1 005.000000");
    EXPECT_EQ(shownText(w->txtPX2), "1 004.000000");
    EXPECT_EQ(shownText(w->txtPY2), "1 007.121320");
    EXPECT_EQ(w->txtPNo1->text().toStdString(), "31");
    EXPECT_EQ(w->txtPNo2->text().toStdString(), "32");

    // The user renumbers the second point to 40 and names the first; Enter on 登録 registers.
    keyboard::clickInto(w->txtPName1);
    keyboard::enterInto(w->txtPName1, "K1");
    keyboard::retypeInto(w->txtPNo2, "40");
    keyboard::pressEnter();
    keyboard::enterInto(w->txtPName2, "K2");
    EXPECT_TRUE(keyboard::hasFocus(w->cmdToroku));
    keyboard::pressEnter();
    const site::TrvRecord k1 = stored(31), k2 = stored(40);
    EXPECT_EQ(k1.Name.substr(0, 2), "K1");
    EXPECT_DOUBLE_EQ(k1.X, 1006.12132);
    EXPECT_EQ(k1.Code, 12);
    EXPECT_EQ(k1.H, 0);
    EXPECT_DOUBLE_EQ(k2.Y, 1007.12132);
    EXPECT_EQ(storedLastNo(), 40);   // raised from 30 in the header record
    EXPECT_EQ(main().NextPointName.substr(0, 2), "K3");
    EXPECT_TRUE(w->txtNo1->text().isEmpty());

    // No cut: the corner alone, and the second point's boxes stay empty.
    pick(2);
    pick(1);
    pick(3);
    keyboard::retypeInto(w->txtW1, "5");
    keyboard::pressEnter();
    keyboard::retypeInto(w->txtL, "0");
    keyboard::pressEnter();
    keyboard::retypeInto(w->txtW2, "4");
    keyboard::pressEnter();
    EXPECT_EQ(shownText(w->txtPX1), "1 004.000000");
    EXPECT_EQ(shownText(w->txtPY1), "1 005.000000");
    EXPECT_TRUE(w->txtPNo2->text().isEmpty());
    EXPECT_TRUE(w->txtPX2->text().isEmpty());
    w->cmdToroku_Click();
    EXPECT_DOUBLE_EQ(stored(41).X, 1004);
    EXPECT_TRUE(stored(42).empty());

    // Closed by its close box: picks no longer reach it.
    w->close();
    EXPECT_EQ(site::gs().PlotTool, 0);
}

// The widths, the cut length, and the numbers and names to register, typed as a surveyor
// types them: what is no value of its box is refused naming the box, nothing is
// calculated or registered, and full-width digits are taken as ASCII.
TEST_F(BlockPointWindows, StraightRoadCornerRefusesWhatIsNoValueOfItsBox)
{
    testing_support::putSitePoints({{1, "V", 1000, 1000}, {2, "A", 1100, 1000}, {3, "B", 1000, 1100}, {30, "Z", 1200, 1200}});
    main().cmdHyouzi_Click();
    main().K_TyokuSumikiri->trigger();
    frmL_TSumikiri* w = main().straightCornerWindow();
    ASSERT_NE(w, nullptr);
    pick(2);
    pick(1);
    pick(3);
    entry_refusals::expectRefusedOnEnter({{w->txtW1, "4"}, {w->txtL, "4"}, {w->txtW2, "4"}},
                                         {{w->txtW1, "5,5", "「中心点 1 の幅員」の 「5,5」"},
                                          {w->txtL, "3a", "「隅切長」の 「3a」"},
                                          {w->txtW2, "1e1", "「中心点 2 の幅員」の 「1e1」"}},
                                         [&] { EXPECT_TRUE(w->txtPX1->text().isEmpty()); });
    keyboard::clickInto(w->txtW1);
    for (auto [box, typed] : {std::pair{w->txtW1, "５"}, {w->txtL, "３"}, {w->txtW2, "４"}}) {
        keyboard::retypeInto(box, typed);
        keyboard::pressEnter();
    }
    EXPECT_EQ(w->txtPX1->text().toStdString(), "    1 006.121320");

    entry_refusals::expectRefusedOnClick(
        w->cmdToroku,
        {{w->txtPNo1, "31,5", "「登録No 1」の 「31,5」", "３１"},
         {w->txtPName1, "𠮷1", "「点名 1」の「𠮷」は Shift-JIS にない文字", "K1"},
         // beyond the 15 columns of the point file's name field
         {w->txtPName1, "隅切点ABCDEFGHIJ", "「点名 1」の 「隅切点ABCDEFGHIJ」 は長すぎて", "K1"}},
        [&] {
            EXPECT_TRUE(stored(31).empty());
            EXPECT_EQ(storedLastNo(), 30);
        });
    QTest::mouseClick(w->cmdToroku, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(stored(31).Name.substr(0, 2), "K1");
    EXPECT_DOUBLE_EQ(stored(31).X, 1006.12132);
}

TEST_F(BlockPointWindows, CornerCutRefusesCentreLinesInOneLineAndMissingPicks)
{
    testing_support::putSitePoints({{1, "V", 1000, 1000}, {2, "A", 1100, 1000}, {3, "B", 900, 1000}, {4, "C", 1050, 1100}});
    main().cmdHyouzi_Click();
    main().K_TyokuSumikiri->trigger();
    frmL_TSumikiri* w = main().straightCornerWindow();
    pick(2);
    pick(1);
    keyboard::enterInto(w->txtW1, "5");
    keyboard::pressEnter();   // no cut length
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "データエラー", "中心点２を展開図から選んでください。");
        keyboard::enterInto(w->txtW2, "4");
    }
    pick(3);   // the focus goes on to the empty cut length
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "データエラー", ::testing::HasSubstr("一直線上"));
        keyboard::pressEnter(2);
    }
    EXPECT_TRUE(w->txtPX1->text().isEmpty());
}

// A corner refused after one that was found: picking the centre points again empties the
// coordinates but not the proposal, and the refusal leaves nothing to register.
TEST_F(BlockPointWindows, ARefusedCornerLeavesNothingToRegister)
{
    testing_support::putSitePoints({{1, "V", 1000, 1000}, {2, "A", 1100, 1000}, {3, "B", 900, 1000}, {4, "C", 1050, 1100}});
    main().cmdHyouzi_Click();
    main().K_TyokuSumikiri->trigger();
    frmL_TSumikiri* w = main().straightCornerWindow();
    ASSERT_NE(w, nullptr);
    const auto corner = [&](int third) {
        pick(2);
        pick(1);
        pick(third);
        keyboard::enterInto(w->txtW1, "5");
        keyboard::enterInto(w->txtL, "0");
        keyboard::enterInto(w->txtW2, "4");
    };
    corner(4);
    ASSERT_FALSE(w->txtPX1->text().isEmpty());
    const std::string before = testing_support::fileBytes(siteFolder() / site::TrvFileName);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "データエラー", ::testing::HasSubstr("一直線上"));
        corner(3);
    }
    EXPECT_EQ(w->txtPNo1->text().toStdString(), "5");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "登録する点がありません。");
        QTest::mouseClick(w->cmdToroku, Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / site::TrvFileName), before);
}

TEST_F(BlockPointWindows, FiveDigitCoordinatesShowTheirGroupsAndRegisterWithoutThem)
{
    testing_support::putSitePoints({{1, "V", 12341.678901, 100}, {2, "A", 12441.678901, 100},
                                    {3, "B", 12341.678901, 200}});
    main().cmdHyouzi_Click();
    main().K_TyokuSumikiri->trigger();
    frmL_TSumikiri* w = main().straightCornerWindow();
    pick(2);
    pick(1);
    pick(3);
    keyboard::enterInto(w->txtW1, "5");
    keyboard::enterInto(w->txtL, "0");
    keyboard::enterInto(w->txtW2, "4");
    EXPECT_EQ(w->txtPX1->text().toStdString(), "   12 345.678901");
    w->cmdToroku_Click();
    EXPECT_NEAR(stored(4).X, 12345.678901, 1e-9);
    EXPECT_NEAR(stored(4).Y, 105, 1e-9);
}

TEST_F(BlockPointWindows, TwoCurvedRoadsRegisterThirteenPointsWithCountedNames)
{
    testing_support::putSitePoints({{1, "O1", 0, 0}, {2, "O2", 0, 150}, {3, "S", -50, -50}, {4, "N", 200, 200}});
    main().cmdHyouzi_Click();
    main().K_EnEn->trigger();
    frmL_EnEn* w = main().twoCurveWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(site::gs().PlotTool, 118);
    pick(1);
    pick(2);
    const char* values[][2] = {{"txtR1", "100"}, {"txtR2", "80"}, {"txtW1", "12"}, {"txtW2", "10"},
                               {"txtL1", "3"},   {"txtL2", "4"},   {"txtL3", "5"},   {"txtL4", "6"}};
    for (const auto& v : values) w->box(v[0])->setText(v[1]);
    // Before any calculation there are no points to register, and the box says so.
    w->txtPNo->setText("200");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "登録する点がありません。");
        w->cmdToroku_Click();
    }
    EXPECT_TRUE(stored(200).empty());
    w->cmdKeisan_Click();
    ASSERT_EQ(w->List1->count(), 18);
    EXPECT_EQ(w->List1->item(17)->text().toStdString(), " 4-2      52.238172      96.183893");
    EXPECT_EQ(w->txtPNo->text().toStdString(), "5");
    w->txtPNo->setText("101");
    w->txtPName->setText("K1");
    w->cmdToroku_Click();
    for (int i = 0; i < 13; ++i) {
        const site::TrvRecord r = stored(101 + i);
        EXPECT_EQ(text::trimmed(r.Name), "K" + std::to_string(i + 1));
        EXPECT_EQ(r.Code, 12);
    }
    EXPECT_NEAR(stored(113).X, 52.238172, 1e-9);
    EXPECT_TRUE(stored(114).empty());
    EXPECT_EQ(main().NextPointName, "K14");
    EXPECT_EQ(w->List1->count(), 0);
}

// The corner-set windows draw the fixed sketch their boxes lie on: every label of the
// Part's drawing, each box beside its own label, the four corners where the Parts put them
// and each corner's cut (red) at its own length label.
TEST_F(BlockPointWindows, CornerSetBoxesLieBesideTheirLabelsOnTheSketch)
{
    testing_support::putSitePoints({{1, "O1", 0, 0}, {2, "O2", 0, 150}});
    main().cmdHyouzi_Click();
    enum Side { Top, Left, Bottom, Right };
    struct Case {
        std::function<CornerSetWindow*()> open;
        std::vector<std::string> fields;   // the typed boxes, txt + label
        int picks;
        std::array<Side, 4> corners;       // where corners 1 to 4 stand
    };
    const Case cases[] = {
        {[this]() -> CornerSetWindow* {
             main().K_EnEn->trigger();
             return main().twoCurveWindow();
         },
         {"R1", "R2", "W1", "W2", "L1", "L2", "L3", "L4"}, 2, {Top, Left, Bottom, Right}},
        {[this]() -> CornerSetWindow* {
             main().K_EnTyoku->trigger();
             return main().straightCurveWindow();
         },
         {"R", "W1", "W2", "L1", "L2", "L3", "L4"}, 3, {Left, Bottom, Right, Top}},
    };
    for (const Case& c : cases) {
        CornerSetWindow* w = c.open();
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->objectName().toStdString());
        ui::PictureBox& picture = *w->Picture1;
        struct Label {
            std::string text;
            double x, y;   // centre, in the sketch's twips
        };
        std::vector<Label> labels;
        std::vector<std::pair<double, double>> cuts;   // midpoints of the red lines
        for (const auto& p : picture.primitives()) {
            if (p.kind == ui::PictureBox::Primitive::Kind::Text)
                labels.push_back({p.text, p.x1 + picture.TextWidth(p.text) / 2, p.y1 + picture.TextHeight(p.text) / 2});
            else if (p.kind == ui::PictureBox::Primitive::Kind::Line && p.color == ui::vbRed)
                cuts.emplace_back((p.x1 + p.x2) / 2, (p.y1 + p.y2) / 2);
        }
        std::vector<std::pair<std::string, std::string>> boxes;   // box, its label
        for (int k = 1; k <= c.picks; ++k)
            boxes.emplace_back("txtName" + std::to_string(k), "P" + std::to_string(k));
        for (const auto& f : c.fields)
            boxes.emplace_back("txt" + f, f);
        ASSERT_EQ(labels.size(), boxes.size());
        const auto labelOf = [&](const std::string& text) {
            const auto it = std::find_if(labels.begin(), labels.end(), [&](const Label& l) { return l.text == text; });
            EXPECT_NE(it, labels.end()) << text;
            return it == labels.end() ? Label{} : *it;
        };
        // The label nearest each box is its own: the user reads which value goes where.
        for (const auto& [name, text] : boxes) {
            ASSERT_NE(w->box(name.c_str()), nullptr) << name;
            ASSERT_EQ(w->box(name.c_str())->parentWidget(), &picture) << name;
            const QRect r = w->box(name.c_str())->geometry();
            const double left = r.left() * 15.0, right = (r.right() + 1) * 15.0;
            const double top = r.top() * 15.0, bottom = (r.bottom() + 1) * 15.0;
            const auto gap = [&](const Label& l) {
                return std::hypot(std::max({left - l.x, 0.0, l.x - right}), std::max({top - l.y, 0.0, l.y - bottom}));
            };
            const auto nearest = std::min_element(labels.begin(), labels.end(),
                                                  [&](const Label& a, const Label& b) { return gap(a) < gap(b); });
            EXPECT_EQ(nearest->text, text) << name;
        }
        // Corners 1 to 4 where the drawing puts them, each with its cut nearest its label.
        std::array<Label, 4> corner;
        for (int n = 0; n < 4; ++n)
            corner[size_t(n)] = labelOf("L" + std::to_string(n + 1));
        for (int n = 0; n < 4; ++n) {
            const Label& l = corner[size_t(n)];
            for (const Label& other : corner) {
                if (other.text == l.text)
                    continue;
                switch (c.corners[size_t(n)]) {
                case Top: EXPECT_LT(l.y, other.y) << l.text; break;
                case Bottom: EXPECT_GT(l.y, other.y) << l.text; break;
                case Left: EXPECT_LT(l.x, other.x) << l.text; break;
                case Right: EXPECT_GT(l.x, other.x) << l.text; break;
                }
            }
        }
        ASSERT_EQ(cuts.size(), 4u);
        std::set<std::string> cutLabels;
        for (const auto& [x, y] : cuts)
            cutLabels.insert(std::min_element(corner.begin(), corner.end(), [&](const Label& a, const Label& b) {
                                 return std::hypot(a.x - x, a.y - y) < std::hypot(b.x - x, b.y - y);
                             })->text);
        EXPECT_EQ(cutLabels, (std::set<std::string>{"L1", "L2", "L3", "L4"}));
    }
}

TEST_F(BlockPointWindows, StraightAndCurvedRoadCheckTheirInputsInOrder)
{
    testing_support::putSitePoints({{1, "P1", 0, 0}, {2, "P2", 0, 200}, {3, "P3", 90, 100}, {4, "N", 200, 300}, {5, "S", -50, -50}});
    main().cmdHyouzi_Click();
    main().K_EnTyoku->trigger();
    frmL_EnTyoku* w = main().straightCurveWindow();
    ASSERT_NE(w, nullptr);
    pick(1);
    pick(2);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "データエラー", "円の中心（Ｐ３）を展開図から選んでください。");
        w->cmdKeisan_Click();
    }
    pick(3);
    const char* values[][2] = {{"txtR", "120"}, {"txtW1", "8"}, {"txtW2", "10"}, {"txtL1", "3"}, {"txtL2", "4"},
                               {"txtL4", "6"}};
    for (const auto& v : values) w->box(v[0])->setText(v[1]);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "データエラー", "隅切長（Ｌ３）を入力してください。");
        w->cmdKeisan_Click();
    }
    w->box("txtL3")->setText("5");
    w->cmdKeisan_Click();
    EXPECT_EQ(w->List1->item(1)->text().toStdString(), "   0       0.000000     179.372539");
}

TEST_F(BlockPointWindows, CurvePitchRegistersItsPointsAndAStoppedCalculationNothing)
{
    testing_support::putSitePoints({{1, "A", -200, 1}, {2, "IP", 1, 1}, {3, "B", 1, 200}, {4, "C", -195.9615506, 35.7296355},
                                    {5, "S", -300, -100}});
    main().cmdHyouzi_Click();
    main().K_Kyoku->trigger();
    frmL_GaikuKyoku* w = main().curvePitchWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(w->txtKakusa->text().toStdString(), "5");
    pick(1);
    pick(2);
    pick(3);
    keyboard::enterInto(w->txtR, "100");
    keyboard::enterInto(w->txtW, "6");
    EXPECT_EQ(w->List1->item(w->List1->count() - 1)->text().toStdString(), "63点計算されました。");
    EXPECT_EQ(w->txtPNo->text().toStdString(), "6");
    w->txtPNo->setText("100");
    w->txtPName->setText("C1");
    w->cmdToroku_Click();
    EXPECT_EQ(text::trimmed(stored(162).Name), "C63");
    EXPECT_EQ(main().NextPointName, "C64");

    // A tolerance so small that the points pass 3000: the calculation stops, and "登録"
    // then writes nothing, neither these points nor the earlier ones.
    pick(1);
    pick(2);
    pick(4);
    w->txtKakusa->setText("0.0101");
    keyboard::retypeInto(w->txtR, "100");
    keyboard::pressEnter();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "計算点数をオーバーしました。　　Max = 3000点");
        keyboard::retypeInto(w->txtW, "6");
        keyboard::pressEnter();
    }
    w->txtPNo->setText("500");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "登録する点がありません。");
        w->cmdToroku_Click();
    }
    EXPECT_TRUE(stored(500).empty());
}

// The tolerance, radius and width of the curve pitch, and the number and name to register,
// typed as a surveyor types them (Tab or Enter leaves a box, Enter in the width calculates,
// 登録 is clicked): what is no value of its box is refused naming the box, nothing is
// calculated or registered; full-width digits are taken as ASCII.
TEST_F(BlockPointWindows, CurvePitchRefusesWhatIsNoValueOfItsBox)
{
    testing_support::putSitePoints({{1, "A", -200, 1}, {2, "IP", 1, 1}, {3, "B", 1, 200}, {5, "S", -300, -100}});
    main().cmdHyouzi_Click();
    main().K_Kyoku->trigger();
    frmL_GaikuKyoku* w = main().curvePitchWindow();
    ASSERT_NE(w, nullptr);
    pick(1);
    pick(2);
    pick(3);
    // Each box clicked into itself; the tolerance, off the Enter chain, is left with Tab.
    entry_refusals::expectRefusedOnEnter({},
                                         {{w->txtKakusa, "0,5", "「弧長と弦長との差」の 「0,5」", "５", true},
                                          {w->txtR, "1OO", "「半径(Ｒ)」の 「1OO」"},
                                          {w->txtR, "1e300", "「半径(Ｒ)」の 「1e300」"},
                                          {w->txtW, "6a", "「道路幅(W)」の 「6a」"}},
                                         [&] { EXPECT_EQ(w->List1->count(), 0); });
    keyboard::clickInto(w->txtR);
    keyboard::retypeInto(w->txtR, "１００");
    keyboard::pressEnter();
    keyboard::retypeInto(w->txtW, "６");
    keyboard::pressEnter();
    ASSERT_GT(w->List1->count(), 0);
    EXPECT_EQ(w->List1->item(w->List1->count() - 1)->text().toStdString(), "63点計算されました。");

    entry_refusals::expectRefusedOnClick(w->cmdToroku,
                                         {{w->txtPNo, "100,5", "「登録開始No」の 「100,5」", "１００"},
                                          {w->txtPName, "𠮷1", "「点名」の「𠮷」は Shift-JIS にない文字", "C1"}},
                                         [&] { EXPECT_EQ(storedLastNo(), 5); });
    QTest::mouseClick(w->cmdToroku, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(text::trimmed(stored(100).Name), "C1");
    EXPECT_EQ(text::trimmed(stored(162).Name), "C63");
}

// Radii and widths typed so that the circles (or a circle and the straight road) do not
// meet, or their road edges do not, or a cut longer than its corner holds: walked with
// Enter along the chain to 計算開始, the common error box names the boxes that make it,
// nothing is listed or left to register, and the focus is back in the box to mend.
TEST_F(BlockPointWindows, CornerSetsWhoseRoadsDoNotMeetNameTheTypedBoxes)
{
    testing_support::putSitePoints({{1, "O1", 0, 0}, {2, "O2", 0, 150}, {3, "P3", 90, 100}, {4, "N", 200, 200},
                                    {5, "S", -50, -50}, {6, "P2", 0, 200}});
    main().cmdHyouzi_Click();
    struct Case {
        bool twoCurves;
        std::vector<const char*> typed;   // along the chain from the first box
        const char* named;
        const char* focus;
    };
    const Case cases[] = {
        {true, {"30", "40", "12", "10", "3", "4", "5", "6"},
         "「円１の半径（Ｒ１）」と「円２の半径（Ｒ２）」の円が交わりません。", "txtR1"},
        {true, {"100", "80", "100", "80", "3", "4", "5", "6"},
         "「円１の半径（Ｒ１）」「円１の道路幅（Ｗ１）」と「円２の半径（Ｒ２）」「円２の道路幅（Ｗ２）」の道路端の円が交わりません。",
         "txtR1"},
        {true, {"100", "80", "12", "10", "3", "400", "5", "6"}, "「隅切長（Ｌ２）」の隅切が街区の角に収まりません。",
         "txtL2"},
        {false, {"50", "8", "10", "3", "4", "5", "6"}, "「円の半径（Ｒ）」の円が直線と交わりません。", "txtR"},
        {false, {"120", "8", "70", "3", "4", "5", "6"},
         "「円の半径（Ｒ）」「円の道路幅（Ｗ２）」の道路端の円が「直線の道路幅（Ｗ１）」の道路端と交わりません。", "txtR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        CornerSetWindow* w = nullptr;
        if (c.twoCurves) {
            main().K_EnEn->trigger();
            w = main().twoCurveWindow();
            ASSERT_NE(w, nullptr);
            pick(1);
            pick(2);
        } else {
            main().K_EnTyoku->trigger();
            w = main().straightCurveWindow();
            ASSERT_NE(w, nullptr);
            pick(1);
            pick(6);
            pick(3);
        }
        keyboard::clickInto(w->box(c.twoCurves ? "txtR1" : "txtR"));
        for (const char* typed : c.typed) {
            keyboard::retypeInto(QApplication::focusWidget(), typed);
            keyboard::pressEnter();
        }
        ASSERT_TRUE(keyboard::hasFocus(w->cmdKeisan));
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr(c.named));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_EQ(w->List1->count(), 0);
        EXPECT_TRUE(w->txtPNo->text().isEmpty());
        EXPECT_TRUE(keyboard::hasFocus(w->box(c.focus)));
        w->cmdEND_Click();
    }
    EXPECT_EQ(storedLastNo(), 6);
}

// The radii, widths and cut lengths of the two-curve corner walked with Enter as the
// chain leads from box to box to 計算開始: a value that is no number of its box is refused
// naming it as the box is left, nothing is calculated; full-width digits are taken as
// ASCII, and a name the point file cannot hold is refused as 登録 is clicked.
TEST_F(BlockPointWindows, CornerSetRefusesWhatIsNoValueOfItsBox)
{
    testing_support::putSitePoints({{1, "O1", 0, 0}, {2, "O2", 0, 150}, {3, "S", -50, -50}, {4, "N", 200, 200}});
    main().cmdHyouzi_Click();
    main().K_EnEn->trigger();
    frmL_EnEn* w = main().twoCurveWindow();
    ASSERT_NE(w, nullptr);
    pick(1);
    pick(2);
    const char* chain[] = {"txtR1", "txtR2", "txtW1", "txtW2", "txtL1", "txtL2", "txtL3", "txtL4"};
    const char* sound[] = {"１００", "80", "１２", "10", "3", "４", "5", "６"};
    entry_refusals::Chain links;
    for (size_t i = 0; i < std::size(chain); ++i) links.emplace_back(w->box(chain[i]), sound[i]);
    entry_refusals::expectRefusedOnEnter(links,
                                         {{w->box("txtR1"), "100,5", "「円１の半径（Ｒ１）」の 「100,5」"},
                                          {w->box("txtW2"), "1-0", "「円２の道路幅（Ｗ２）」の 「1-0」"},
                                          {w->box("txtL4"), "6a", "「隅切長（Ｌ４）」の 「6a」"}},
                                         [&] { EXPECT_EQ(w->List1->count(), 0); });
    keyboard::clickInto(w->box("txtR1"));
    for (size_t i = 0; i < std::size(chain); ++i) {
        keyboard::retypeInto(w->box(chain[i]), sound[i]);
        keyboard::pressEnter();
    }
    // The chain ends on 計算開始, and Enter presses it.
    EXPECT_TRUE(keyboard::hasFocus(w->cmdKeisan));
    keyboard::pressEnter();
    ASSERT_EQ(w->List1->count(), 18);
    EXPECT_EQ(w->List1->item(17)->text().toStdString(), " 4-2      52.238172      96.183893");

    entry_refusals::expectRefusedOnClick(w->cmdToroku,
                                         {{w->txtPName, "𠮷1", "「点名」の「𠮷」は Shift-JIS にない文字", "K1"}},
                                         [&] { EXPECT_EQ(storedLastNo(), 4); });
    QTest::mouseClick(w->cmdToroku, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(text::trimmed(stored(5).Name), "K1");
    EXPECT_NEAR(stored(17).X, 52.238172, 1e-9);
}

class SmallPointFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::installSite(temp_.path(), {"区画", 9, 110, true});
        window_ = std::make_unique<frmGR_Kukaku>();
        window_->showFrame();
    }
    void TearDown() override
    {
        window_.reset();
        site::resetState();
    }
    testing_support::TempFolder temp_;
    std::unique_ptr<frmGR_Kukaku> window_;
};

class SmallPointFileSteps : public BlockPointSteps<SmallPointFile> {
protected:
    frmGR_Kukaku* window() override { return window_.get(); }
};

TEST_F(SmallPointFileSteps, RegistrationStopsAtTheCapacityOfThePointFile)
{
    testing_support::putSitePoints({{1, "O1", 0, 0}, {2, "O2", 0, 150}, {3, "S", -50, -50}, {4, "N", 200, 200}});
    main().cmdHyouzi_Click();
    main().K_EnEn->trigger();
    frmL_EnEn* w = main().twoCurveWindow();
    pick(1);
    pick(2);
    const char* values[][2] = {{"txtR1", "100"}, {"txtR2", "80"}, {"txtW1", "12"}, {"txtW2", "10"},
                               {"txtL1", "3"},   {"txtL2", "4"},   {"txtL3", "5"},   {"txtL4", "6"}};
    for (const auto& v : values) w->box(v[0])->setText(v[1]);
    w->cmdKeisan_Click();
    w->txtPNo->setText("101");
    w->txtPName->setText("K1");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "座標ファイル", "登録点数をオーバーしました。 Max = 109");
        w->cmdToroku_Click();
    }
    EXPECT_EQ(text::trimmed(stored(109).Name), "K9");
    EXPECT_EQ(storedLastNo(), 109);
    EXPECT_EQ(w->List1->count(), 18);   // the window keeps its points
}

}  // namespace
}  // namespace zv::replotting
