// The one-pair window of distances and direction angles from plane coordinates: the
// arc-to-chord corrections of the chosen system and the system the window shares with
// the rest of the program.
#include "site/Globals.h"
#include "Zorvatrine/geodesy/frmST_Keisan2.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::geodesy {
namespace {

using ::testing::HasSubstr;

// The chosen system lives in the program's global state, so it is reset on both sides of each test
// to keep a choice from reaching the next one.
class StKeisan2Window : public ::testing::Test {
protected:
    void SetUp() override { zv::site::resetState(); }
    void TearDown() override { zv::site::resetState(); }
    static std::string text(const QLineEdit* box) { return box->text().toStdString(); }
    // Fills the boxes in their order and calls each box's handler for losing the focus, because
    // setText alone does not run it. The results are read after the last call.
    static void type(frmST_Keisan2& w, const char* x1, const char* y1, const char* x2, const char* y2)
    {
        w.txtX1->setText(x1);
        w.txtX1_LostFocus();
        w.txtY1->setText(y1);
        w.txtY1_LostFocus();
        w.txtX2->setText(x2);
        w.txtX2_LostFocus();
        w.txtY2->setText(y2);
        w.txtY2_LostFocus();
    }
};

TEST_F(StKeisan2Window, SystemsGiveTheirCorrections)
{
    struct Case {
        int system;
        const char *x1, *y1, *x2, *y2;
        const char *T12, *T21, *S1, *S2;
    };
    // Along the origin meridian the plane distance 1000 is divided by 0.9999, which gives 1
    // 000.100 m. In system 0 the differences 3 and 4 make the distance 5 and the angle atan(4/3),
    // 53° 7′ 48.368″; the way back is 180° more.
    const Case cases[] = {
        // System 9 (origin 36°N): the scale factor 0.9999 on the origin meridian.
        {9, "0", "0", "1000", "0", "  0° 0′ 0.000″", "180° 0′ 0.000″", "      1 000.000m", "      1 000.100m"},
        // System 0: no correction, both distances equal.
        {0, "10", "10", "13", "14", " 53° 7′48.368″", "233° 7′48.368″", "          5.000m", "          5.000m"},
        // Identical points.
        {9, "5", "5", "5", "5", "  0° 0′ 0.000″", "180° 0′ 0.000″", "          0.000m", "          0.000m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        // Set before the window is made, since the window opens with the system it finds here.
        zv::site::gs().AreaNo = static_cast<int16_t>(c.system);
        frmST_Keisan2 w;
        w.showModeless();
        type(w, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(text(w.txtT12), c.T12);
        EXPECT_EQ(text(w.txtT21), c.T21);
        EXPECT_EQ(text(w.txtS1), c.S1);
        EXPECT_EQ(text(w.txtS2), c.S2);
        EXPECT_EQ(w.lblSekaiSokuti->text().toStdString(), c.system ? "世 界 測 地 系" : "任 意 座 標 系");
    }
}

// The line runs due north, so its plane angle is 0. West of the meridian the correction takes
// about 0.1″ from it, and the negative result has to be brought round to 359°59′ instead of being
// shown below zero.
TEST_F(StKeisan2Window, NorthWestOfTheMeridianStaysBelow360)
{
    zv::site::gs().AreaNo = 9;
    frmST_Keisan2 w;
    w.showModeless();
    type(w, "0", "-50000", "1000", "-50000");
    EXPECT_THAT(text(w.txtT12), HasSubstr("359°59′"));
    EXPECT_THAT(text(w.txtT21), HasSubstr("180° 0′"));
}

TEST_F(StKeisan2Window, AChoiceFromTheListSetsTheProgramsSystemTypingDoesNot)
{
    zv::site::gs().AreaNo = 9;
    {
        frmST_Keisan2 w;
        w.showModeless();
        EXPECT_EQ(w.Combo1->count(), 21);
        EXPECT_EQ(w.Combo1->currentText().toStdString(), " 9");
        w.Combo1->setEditText("12");
        w.Combo1_LostFocus();
        EXPECT_EQ(zv::site::gs().AreaNo, 9);
        // The argument is not the system number throughout: 10 chooses system 10, but 20 chooses
        // system 0, the one with free coordinates.
        w.Combo1_Click(10);
        EXPECT_EQ(zv::site::gs().AreaNo, 10);
        w.Combo1_Click(20);
        EXPECT_EQ(zv::site::gs().AreaNo, 0);
        EXPECT_EQ(w.lblSekaiSokuti->text().toStdString(), "任 意 座 標 系");
        // Leaves a system other than the initial 9, so the second window can show 10 only by
        // taking it from the shared state.
        w.Combo1_Click(10);
    }
    frmST_Keisan2 again;
    again.showModeless();
    EXPECT_EQ(again.Combo1->currentText().toStdString(), "10");
    EXPECT_EQ(again.lblSekaiSokuti->text().toStdString(), "世 界 測 地 系");
}

TEST_F(StKeisan2Window, ClearEmptiesTheBoxesAndKeepsTheSystem)
{
    zv::site::gs().AreaNo = 3;
    frmST_Keisan2 w;
    w.showModeless();
    // Leaving a box tidies its text: 1.50 becomes 1.5 and an empty box becomes 0. Clearing must
    // then leave the boxes empty, not at 0.
    type(w, "1.50", "2", "", "x");
    EXPECT_EQ(text(w.txtX1), "1.5");
    EXPECT_EQ(text(w.txtX2), "0");
    w.cmdClear_Click();
    for (QLineEdit* box : {w.txtX1, w.txtY1, w.txtX2, w.txtY2, w.txtT12, w.txtS1, w.txtS2, w.txtT21})
        EXPECT_EQ(text(box), "");
    EXPECT_EQ(zv::site::gs().AreaNo, 3);
}

}  // namespace
}  // namespace zv::zorvatrine::geodesy
