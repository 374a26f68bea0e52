// Mesh codes of a position, the corners of a coded cell, their projection into a plane
// system with the report Mesh_XY.txt, and the two windows that offer them.
#include "GeodesySiteFixture.h"
#include "TestFiles.h"
#include "text/LegacyText.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/geodesy/bas_Mesh_XY.h"
#include "Zorvatrine/geodesy/bas_MeshCode.h"
#include "Zorvatrine/geodesy/frmBL_Mesh.h"
#include "Zorvatrine/geodesy/frmMesh_XY.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::geodesy {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

namespace M = bas_MeshCode;
namespace XY = bas_Mesh_XY;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

// toStdString gives UTF-8, so the result can be compared with the literals here, degree signs
// included.
std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

TEST(MeshCode, CodesOfPositions)
{
    struct Case {
        double lat, lon;
        const char *first, *second, *third;
    };
    // Angles are packed as degrees.minutes seconds: 35.3 is 35°30′ and 139.45 is 139°45′. The
    // first code is latitude × 1.5 and longitude − 100, here 53 and 39. That leaves 10′ above
    // 35°20′ and 45′ above 139°, and in steps of 5′ and 7.5′ these give 2 and 6. Nothing remains
    // for the third code, whose steps are 30″ and 45″.
    const Case cases[] = {
        {35.3, 139.45, "5339", "26", "00"},
        {35.4, 139.453, "5339", "46", "00"},
        // On a third-order line: the cell north of it.
        {35.22, 139, "5339", "00", "40"},
        {35.4030, 139.39, "5339", "45", "12"},
        {35.4029, 139.3859, "5339", "45", "01"},
        {36, 140, "5440", "00", "00"},
        // South of 6°40′: a one-digit latitude part.
        {5, 105, "75", "40", "00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lat) + " " + std::to_string(c.lon));
        const auto codes = M::EncodeMesh(c.lat, c.lon);
        EXPECT_EQ(codes.first, c.first);
        EXPECT_EQ(codes.second, c.second);
        EXPECT_EQ(codes.third, c.third);
    }
}

TEST(MeshCode, PositionRanges)
{
    // Both ends belong to the range. As a packed angle 90.0001 is 90°00′01″, one second too far.
    for (auto [lat, ok] : {std::pair{0.0, true}, {90.0, true}, {90.0001, false}, {-0.0001, false}})
        EXPECT_EQ(M::latitudeAccepted(lat), ok) << lat;
    // The range starts at 100 because the first-order code holds the longitude less 100.
    for (auto [lon, ok] : {std::pair{100.0, true}, {180.0, true}, {99.9999, false}, {180.0001, false}})
        EXPECT_EQ(M::longitudeAccepted(lon), ok) << lon;
}

TEST(MeshCode, CornersOfCodes)
{
    std::string first = "5339";
    // 53 / 1.5 is 35°20′, 4 × 5′ and 1 × 30″ bring it to 35°40′30″. In longitude 139° + 5 × 7.5′ +
    // 2 × 45″ is 139°39′0″. The first piece is passed as a variable because DecodeMesh may write
    // to it.
    auto c = M::DecodeMesh(3, first, "45", "12");
    EXPECT_EQ(M::latitudeText(c.B[1]), "  35°40′30″");
    EXPECT_EQ(M::longitudeText(c.L[1]), "139°39′ 0″");
    EXPECT_EQ(M::latitudeText(c.B[3]), "  35°41′ 0″");
    EXPECT_EQ(M::longitudeText(c.L[3]), "139°39′45″");
    // Corners count from 1 and run clockwise from the south-west: 2 has the northern latitude, 3
    // is the north-east and 4 has the eastern longitude.
    EXPECT_EQ(M::latitudeText(c.B[2]), "  35°41′ 0″");
    EXPECT_EQ(M::longitudeText(c.L[4]), "139°39′45″");

    // At first order the cell is 40′ high and 1° wide, and the other two pieces may stay empty.
    c = M::DecodeMesh(1, first, "", "");
    EXPECT_EQ(M::latitudeText(c.B[1]), "  35°20′ 0″");
    EXPECT_EQ(M::longitudeText(c.L[1]), "139° 0′ 0″");
    EXPECT_EQ(M::latitudeText(c.B[3]), "  36° 0′ 0″");
    EXPECT_EQ(M::longitudeText(c.L[3]), "140° 0′ 0″");

    // An empty first piece reads "0000" and is written back.
    first = "   ";
    c = M::DecodeMesh(1, first, "", "");
    EXPECT_EQ(first, "0000");
    EXPECT_EQ(M::latitudeText(c.B[1]), "   0° 0′ 0″");
    EXPECT_EQ(M::longitudeText(c.L[1]), "100° 0′ 0″");
    EXPECT_EQ(M::latitudeText(c.B[3]), "   0°40′ 0″");
    EXPECT_EQ(M::longitudeText(c.L[3]), "101° 0′ 0″");
}

TEST(MeshCode, SecondOrderCheckAndBadPieces)
{
    // A first-order cell splits into eight by eight, so both digits end at 7.
    EXPECT_TRUE(M::secondOrderExists("77"));
    EXPECT_FALSE(M::secondOrderExists("78"));
    // A number as large as 99999 raises Overflow instead of being answered with false.
    EXPECT_EQ(zv::testing_support::errorNumberOf([] { M::secondOrderExists("99999"); }), zv::text::err::Overflow);
    // Both places need a digit: "5" has no second one and " 4" has a blank in the first. The error
    // comes from DecodeMesh itself, without a check by a window.
    for (const char* second : {"5", "ab", " 4"}) {
        SCOPED_TRACE(second);
        std::string first = "5339";
        EXPECT_EQ(zv::testing_support::errorNumberOf([&] { M::DecodeMesh(2, first, second, ""); }),
                  zv::text::err::TypeMismatch);
    }
}

TEST(MeshXY, CornersProjectedInSystem9)
{
    std::string first = "5339";
    const auto t = XY::ProjectCorners(9, M::DecodeMesh(1, first, "", ""));
    // Reference values of an independent transverse Mercator.
    const double X[] = {-73642.5333, 321.1548, 12.8455, -73948.4171, -73948.4171, 321.1548};
    // Entries 0 to 3 are the four corners in DecodeMesh's order, 4 is the minimum and 5 the
    // maximum. For X the maximum 321.1548 comes from the north-west corner and the minimum
    // −73948.4171 from the south-east one.
    const double Y[] = {-75757.0011, -75129.7190, 15025.7852, 15151.2289, -75757.0011, 15151.2289};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The values are already text of a fixed width of 12, which the columns of the report rely
        // on. They carry three decimals, hence the tolerance of about a millimetre below.
        EXPECT_EQ(t.X[i].size(), 12u);
        EXPECT_NEAR(zv::text::Val(t.X[i]), X[i], 0.0011);
        EXPECT_NEAR(zv::text::Val(t.Y[i]), Y[i], 0.0011);
    }
    EXPECT_EQ(XY::codeText(3, "5339", "45", "12"), "5339-45-12");
    // Pieces beyond the chosen order are left out even when they are given.
    EXPECT_EQ(XY::codeText(2, "5339", "45", "12"), "5339-45");
}

// Each test gets its own site folder and fresh program-wide state, so a report found there was
// written by that same test.
class MeshWindows : public testing::GeodesySiteTest {};

// The codes stay while the user looks at a menu or another window; they go when the
// user moves to the latitude again to type another position.
TEST_F(MeshWindows, CodesStayWhenTheFocusLeavesTheWindow)
{
    frmBL_Mesh w;
    w.showModeless();
    keyboard::clickInto(w.txtB);
    // 35°40′52.449″ lies 20′52.449″ above 35°20′, which gives 4 and then 1. 46′01.65″ of longitude
    // gives 6, and the remaining 61.65″ give 1.
    keyboard::enterInto(w.txtB, "35.4052449");
    keyboard::enterInto(w.txtL, "139.4601650");
    const auto codes = [&] { return textOf(w.txt1zi) + " - " + textOf(w.txt2zi) + " - " + textOf(w.txt3zi); };
    ASSERT_EQ(codes(), "5339 - 46 - 11");

    QMenu menu;
    menu.addAction(QString::fromUtf8("一般測量"));
    menu.popup(w.mapToGlobal(QPoint(20, 20)));
    QApplication::processEvents();
    keyboard::press(Qt::Key_Escape);   // the menu has the keyboard while it is open
    QApplication::processEvents();
    EXPECT_EQ(codes(), "5339 - 46 - 11");
    // Going to a second window and back moves the focus too, but not from one box to another
    // within this window.
    frmBL_Mesh other;
    other.showModeless();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(codes(), "5339 - 46 - 11");

    // The tab reason makes this a move between boxes of the window, unlike the changes above.
    // Three empty boxes joined leave only the separators.
    w.txtL->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(codes(), " -  - ");
}

TEST_F(MeshWindows, PositionToCodesAndCodeToCorners)
{
    frmBL_Mesh w;
    w.showModeless();
    EXPECT_FALSE(w.txt1zi->isEnabled());
    ScopedDialogs dialogs;
    // The position typed, Enter in the longitude.
    const auto position = [&](const char* b, const char* l) {
        keyboard::clickInto(w.txtB);
        keyboard::retypeInto(w.txtB, b);
        keyboard::pressEnter();
        keyboard::retypeInto(w.txtL, l);
        keyboard::pressEnter();
    };
    position("35.3", "139.45");
    EXPECT_EQ(textOf(w.txt1zi) + "-" + textOf(w.txt2zi) + "-" + textOf(w.txt3zi), "5339-26-00");
    // The handler is called directly, to show that leaving the latitude box is enough to empty the
    // codes.
    w.txtB_LostFocus();
    EXPECT_EQ(textOf(w.txt1zi), "");

    dialogs->expectMessage(Answer::OK, "エラー", "緯度の入力値がおかしい ？");
    position("90.0001", "139.45");
    dialogs->expectMessage(Answer::OK, "エラー", "経度の入力値がおかしい ？");
    // 99.5959 is 99°59′59″, one second short of the accepted range.
    position("35", "99.5959");
    EXPECT_EQ(textOf(w.txt1zi), "");

    w.cmdMesh_BL_Click();
    EXPECT_TRUE(w.Text1->isHidden());
    // setChecked does not emit clicked, so the handler is called by hand to bring up the boxes of
    // the order.
    w.Option3->setChecked(true);
    w.Option3_Click();
    EXPECT_FALSE(w.Text3->isHidden());
    const auto code = [&](std::initializer_list<std::pair<QLineEdit*, const char*>> pieces) {
        for (const auto& [box, typed] : pieces) {
            keyboard::clickInto(box);
            keyboard::retypeInto(box, typed);
        }
        keyboard::pressEnter();   // in the last piece
    };
    code({{w.Text1, "5339"}, {w.Text2, "45"}, {w.Text3, "12"}});
    EXPECT_EQ(textOf(w.txtB1), "  35°40′30″");
    EXPECT_EQ(textOf(w.txtL1), "139°39′ 0″");
    EXPECT_EQ(textOf(w.txtB3), "  35°41′ 0″");
    EXPECT_EQ(textOf(w.txtL3), "139°39′45″");

    // Second order: 78 does not exist; a one-digit piece is no code.
    w.Option2->setChecked(true);
    // Choosing another order also empties the corners shown for the previous code.
    w.Option2_Click();
    EXPECT_EQ(textOf(w.txtB1), "");
    dialogs->expectMessage(Answer::OK, "エラー", "２次メッシュコードが存在しません。（00～77）");
    code({{w.Text1, "5339"}, {w.Text2, "78"}});
    EXPECT_EQ(textOf(w.txtB1), "");
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("13"));
    // Text1 still holds 5339, so only the second piece is typed again. This is the piece that
    // makes DecodeMesh raise TypeMismatch, and here it ends in a message containing 13.
    code({{w.Text2, "5"}});
    EXPECT_EQ(textOf(w.txtB1), "");
    // The error was dealt with in the window and left the program-wide abort flag unset.
    EXPECT_EQ(zv::site::gs().AbortFlag, 0);
}

// A position or a piece of a code that is no number of its box (a comma, a letter, 60
// minutes of a packed angle, a fifth digit, a decimal) is refused naming the box as Enter
// moves on or converts; the box keeps the focus and nothing is shown. Full-width digits
// are read as ASCII.
TEST_F(MeshWindows, APositionOrPieceThatIsNoNumberOfItsBoxIsRefusedNamingIt)
{
    frmBL_Mesh w;
    w.showModeless();
    w.activateWindow();
    struct Case {
        bool codePage;
        std::vector<std::pair<QLineEdit*, const char*>> typed;  // the last one is refused
        const char* named;
    };
    // The boxes belong to w, so all cases share that one window and each has to start by choosing
    // its page. 139.4560 would be 139°45′60″, and seconds end at 59.
    const Case cases[] = {
        {false, {{w.txtB, "35,3"}}, "「北緯」の 「35,3」"},
        {false, {{w.txtB, "35.3"}, {w.txtL, "139.4560"}}, "「東経」の 「139.4560」 は角度として読めません"},
        {false, {{w.txtB, "35.3"}, {w.txtL, "1-39"}}, "「東経」の 「1-39」"},
        {true, {{w.Text1, "53a9"}}, "「１次メッシュコード」の 「53a9」"},
        {true, {{w.Text1, "53390"}}, "「１次メッシュコード」の 「53390」"},
        {true, {{w.Text1, "5339"}, {w.Text2, "4,5"}}, "「２次メッシュコード」の 「4,5」"},
        {true, {{w.Text1, "5339"}, {w.Text2, "45"}, {w.Text3, "1.2"}}, "「３次メッシュコード」の 「1.2」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        if (c.codePage) {
            // The third-order option is chosen for every code case, since it is the one that
            // offers all three boxes.
            w.cmdMesh_BL_Click();
            keyboard::clickInto(w.Option3);
            keyboard::press(Qt::Key_Space);
        } else {
            w.cmdBL_Mesh_Click();
        }
        keyboard::clickInto(c.typed.front().first);
        // All pieces but the last are good and are entered before the dialogs are scripted. Only
        // the last one may raise a message.
        for (size_t i = 0; i + 1 < c.typed.size(); ++i)
            keyboard::enterInto(c.typed[i].first, c.typed[i].second);
        QLineEdit* box = c.typed.back().first;
        keyboard::retypeInto(box, c.typed.back().second);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        keyboard::pressEnter();
        // Exactly one message: giving the focus back to the box must not start a second refusal.
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_TRUE(keyboard::hasFocus(box));
        // The refused text stays in the box so that the user can correct it.
        EXPECT_EQ(textOf(box), c.typed.back().second);
        EXPECT_EQ(textOf(w.txt1zi) + textOf(w.txtB1), "");
    }

    // The same window still converts after all the refusals.
    w.cmdBL_Mesh_Click();
    keyboard::clickInto(w.txtB);
    keyboard::enterInto(w.txtB, "３５．３");
    keyboard::enterInto(w.txtL, "１３９．４５");
    EXPECT_EQ(textOf(w.txt1zi) + "-" + textOf(w.txt2zi) + "-" + textOf(w.txt3zi), "5339-26-00");
    w.cmdMesh_BL_Click();
    keyboard::clickInto(w.Option1);
    keyboard::press(Qt::Key_Space);
    keyboard::clickInto(w.Text1);
    keyboard::enterInto(w.Text1, "５３３９");
    EXPECT_EQ(textOf(w.txtB1), "  35°20′ 0″");
}

TEST_F(MeshWindows, APieceThatIsNoWholeNumberIsRefusedBeforeTheCornersAreProjected)
{
    frmMesh_XY w;
    w.showModeless();
    w.activateWindow();
    // The list counts from 0, so index 8 is system 9. It is chosen first because a code without a
    // system is refused for that reason instead.
    w.Combo1->setCurrentIndex(8);
    w.Combo1_Click();
    keyboard::clickInto(w.Option1);
    keyboard::press(Qt::Key_Space);
    keyboard::clickInto(w.Text1);
    keyboard::retypeInto(w.Text1, "5339.5");
    {
        // The block ends the scripted dialogs before the corrected code is entered.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「１次メッシュコード」の 「5339.5」"));
        keyboard::pressEnter();
    }
    EXPECT_TRUE(keyboard::hasFocus(w.Text1));
    EXPECT_EQ(textOf(w.txtB[1]), "");
    EXPECT_FALSE(w.cmdTouroku->isEnabled());
    keyboard::retypeInto(w.Text1, "５３３９");
    keyboard::pressEnter();
    // Corner 1 in X, the same value as in CornersProjectedInSystem9.
    EXPECT_NEAR(zv::text::Val(textOf(w.txtB[1])), -73642.533, 0.0011);
}

// A piece typed over after the corners were shown takes them and 登録 away until the new
// code is projected: the report never holds one code beside another code's corners.
TEST_F(MeshWindows, APieceTypedOverAfterProjectingTakesTheCornersAway)
{
    frmMesh_XY w;
    w.showModeless();
    w.activateWindow();
    w.Combo1->setCurrentIndex(8);
    w.Combo1_Click();
    keyboard::clickInto(w.Option2);
    keyboard::press(Qt::Key_Space);
    keyboard::clickInto(w.Text1);
    keyboard::enterInto(w.Text1, "5339");
    keyboard::enterInto(w.Text2, "45");
    ASSERT_TRUE(w.cmdTouroku->isEnabled());
    const std::string first = textOf(w.txtB[1]);

    keyboard::clickInto(w.Text2);
    // No Enter follows: the typing alone has to take the old corners away.
    keyboard::retypeInto(w.Text2, "46");
    EXPECT_FALSE(w.cmdTouroku->isEnabled());
    EXPECT_EQ(textOf(w.txtB[1]), "");
    w.cmdTouroku->click();   // a click on the greyed button does nothing
    EXPECT_FALSE(std::filesystem::exists(folder() / XY::ReportFileName));

    keyboard::clickInto(w.Text2);
    // Enter projects the piece that was typed over, which brings back the corners and the button.
    keyboard::pressEnter();
    ASSERT_TRUE(w.cmdTouroku->isEnabled());
    EXPECT_NE(textOf(w.txtB[1]), first);
    w.cmdTouroku->click();
    const auto lines = reportLines(XY::ReportFileName);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_THAT(lines[4], ::testing::StartsWith("      測量座標,  9, 5339-46   ,"));
}

TEST_F(MeshWindows, CornersInAPlaneSystemAndTheirReport)
{
    frmMesh_XY w;
    w.showModeless();
    const auto code = [&](std::initializer_list<std::pair<QLineEdit*, const char*>> pieces) {
        for (const auto& [box, typed] : pieces) {
            keyboard::clickInto(box);
            keyboard::retypeInto(box, typed);
        }
        keyboard::pressEnter();   // in the last piece
    };
    EXPECT_FALSE(w.cmdTouroku->isEnabled());
    EXPECT_FALSE(w.cmdHyouzi->isEnabled());
    EXPECT_TRUE(w.Option4->isChecked());
    ScopedDialogs dialogs;
    w.Option1->setChecked(true);
    w.Option1_Click();
    dialogs->expectMessage(Answer::OK, "エラー", "座標系を選択してください。");
    // The code itself is good; it is refused only because no plane system has been chosen yet.
    code({{w.Text1, "5339"}});
    EXPECT_FALSE(w.cmdTouroku->isEnabled());

    w.Combo1->setCurrentIndex(8);
    w.Combo1_Click();
    // Choosing a system empties the code, so it has to be typed again.
    EXPECT_EQ(textOf(w.Text1), "");
    code({{w.Text1, "5339"}});
    EXPECT_NEAR(zv::text::Val(textOf(w.txtB[1])), -73642.533, 0.0011);
    // Boxes 5 and 6 hold the minimum and maximum, so this is the largest Y of the four corners.
    EXPECT_NEAR(zv::text::Val(textOf(w.txtL[6])), 15151.229, 0.0011);
    EXPECT_TRUE(w.cmdTouroku->isEnabled());
    EXPECT_FALSE(w.lbl_Dir->isHidden());
    const std::string x1 = textOf(w.txtB[1]);
    w.cmdTouroku_Click();
    // Registering empties the entry and disables the button, so the same result cannot be
    // registered twice by a second click.
    EXPECT_FALSE(w.cmdTouroku->isEnabled());
    EXPECT_TRUE(w.cmdHyouzi->isEnabled());
    EXPECT_EQ(textOf(w.Text1), "");

    // A second registration, second order in mathematical axes: one head, two blocks.
    w.Option5->setChecked(true);
    w.Option2->setChecked(true);
    w.Option2_Click();
    code({{w.Text1, "5339"}, {w.Text2, "45"}});
    EXPECT_EQ(textOf(w.txtL[1]).size(), 12u);  // the lower box holds X in mathematical axes
    w.cmdTouroku_Click();

    const auto lines = reportLines(XY::ReportFileName);
    // Four head lines, then three lines for each registration: two of values and an empty one.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "");
    std::string title(41, ' ');
    title += "** メッシュコード → ＸＹ変換 計算結果  **";
    EXPECT_EQ(lines[1], title);
    EXPECT_EQ(lines[3], "       表  示 , 系,  ﾒｯｼｭｺｰﾄﾞ ,       (1)  ,       (2)  ,       (3)  ,       (4)  ,       min  ,"
                        "       max");
    // The length counts UTF-8 bytes: the four kanji take 12, which makes 35 up to the third comma.
    // The two more are the blanks that pad x1 to its width of 12.
    EXPECT_EQ(lines[4].substr(0, 37), "      測量座標,  9, 5339      ," + x1.substr(0, 2));
    EXPECT_EQ(lines[4].substr(lines[4].size() - 12), "     321.155");
    // The second line leaves the same columns blank. That is 31 and not 35, because in the CP932
    // file a kanji takes two bytes.
    EXPECT_EQ(lines[5].substr(0, 31), std::string(31, ' '));
    EXPECT_EQ(lines[6], "");
    EXPECT_THAT(lines[7], ::testing::StartsWith("      数学座標,  9, 5339-45   ,"));
    // Three commas follow the kind, the system and the code, and five separate the six values.
    // None follows the last value.
    EXPECT_EQ(std::count(lines[7].begin(), lines[7].end(), ','), 8);
    EXPECT_EQ(lines[9], "");
}

}  // namespace
}  // namespace zv::zorvatrine::geodesy
