// The one-point window between latitude, longitude, ellipsoidal height and geocentric
// X, Y, Z: the conversion when the last box of a side is left, the hemisphere buttons,
// the normalised boxes and the direction switch.
#include "site/Globals.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/geodesy/frmBLH_XYZkeisan2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::geodesy {
namespace {

using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

// Each test gets its own window, shown between two resets of the shared site state. The typing
// helpers set a box's text and then call its LostFocus handler directly, so most tests need
// neither keyboard focus nor an event loop, and the results can be read as soon as a helper
// returns.
class BlhXyzOnePointWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        zv::site::resetState();
        w.showModeless();
    }
    void TearDown() override { zv::site::resetState(); }
    static std::string text(const QLineEdit* box) { return box->text().toStdString(); }
    // H must come last: leaving it with the geodetic side active is what fills X, Y and Z. setText
    // alone doesn't leave a box, hence the explicit handler call after each one.
    void typeBlh(const char* B, const char* L, const char* H)
    {
        w.txt_B->setText(B);
        w.txt_B_LostFocus();
        w.txt_L->setText(L);
        w.txt_L_LostFocus();
        w.txt_H->setText(H);
        w.txt_H_LostFocus();
    }
    // The counterpart for the other direction, with Z last. The tests click Option2 first, because
    // X, Y and Z are disabled while the geodetic side is active.
    void typeXyz(const char* X, const char* Y, const char* Z)
    {
        w.txt_X->setText(X);
        w.txt_X_LostFocus();
        w.txt_Y->setText(Y);
        w.txt_Y_LostFocus();
        w.txt_Z->setText(Z);
        w.txt_Z_LostFocus();
    }

    frmBLH_XYZkeisan2 w;
};

TEST_F(BlhXyzOnePointWindow, OpensOnTheGeodeticSideNorthAndEast)
{
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_TRUE(w.opt_N->isChecked());
    EXPECT_TRUE(w.opt_E->isChecked());
    EXPECT_EQ(w.lbl_Yazirusi->text().toStdString(), "→");
    for (QWidget* on : std::initializer_list<QWidget*>{w.txt_B, w.txt_L, w.txt_H, w.opt_N, w.opt_S, w.opt_E, w.opt_W})
        EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
    for (QLineEdit* off : {w.txt_X, w.txt_Y, w.txt_Z})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
}

TEST_F(BlhXyzOnePointWindow, GeodeticToCartesianWithTheHemisphereButtons)
{
    struct Case {
        const char *B, *L, *H;
        bool south, west;
        const char *X, *Y, *Z;
    };
    // Points on the axes can be checked by eye: the equator gives the semi-major axis 6 378 137 m,
    // a pole the semi-minor axis 6 356 752.314 m, and a height of 10 on the equator gives 6 378
    // 147. Results are padded to 16 characters, unit included, so the blanks count.
    const Case cases[] = {
        {"0", "0", "0", false, false, "  6 378 137.000m", "          0.000m", "          0.000m"},
        {"90", "0", "0", false, false, "          0.000m", "          0.000m", "  6 356 752.314m"},
        {"0", "90", "10", false, false, "          0.000m", "  6 378 147.000m", "          0.000m"},
        {"0", "90", "10", false, true, "          0.000m", " -6 378 147.000m", "          0.000m"},
        {"90", "0", "0", true, false, "          0.000m", "          0.000m", " -6 356 752.314m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.B) + " " + c.L + (c.south ? " 南緯" : "") + (c.west ? " 西経" : ""));
        (c.south ? w.opt_S : w.opt_N)->setChecked(true);
        (c.west ? w.opt_W : w.opt_E)->setChecked(true);
        // The hemisphere buttons are already set here, so the conversion at the end of typeBlh
        // takes its signs from them: longitude 90 with W gives a negative Y.
        typeBlh(c.B, c.L, c.H);
        EXPECT_EQ(text(w.txt_X), c.X);
        EXPECT_EQ(text(w.txt_Y), c.Y);
        EXPECT_EQ(text(w.txt_Z), c.Z);
    }
    // Editing the latitude drops the old result.
    w.txt_B_LostFocus();
    // The latitude's text was not changed this time; leaving the box is enough to empty X.
    EXPECT_EQ(text(w.txt_X), "");
}

TEST_F(BlhXyzOnePointWindow, BoxesShowTheirNumberInItsShortestForm)
{
    typeBlh("35.3020", "", "12.50");
    EXPECT_EQ(text(w.txt_B), "35.302");
    // An empty box is filled in as 0 when it is left.
    EXPECT_EQ(text(w.txt_L), "0");
    EXPECT_EQ(text(w.txt_H), "12.5");
}

TEST_F(BlhXyzOnePointWindow, CartesianToGeodeticSetsOnlyTheComputedHemispheres)
{
    w.Option2->click();
    EXPECT_EQ(w.lbl_Yazirusi->text().toStdString(), "←");
    // No hemisphere is selected until a conversion has found one.
    EXPECT_FALSE(w.opt_N->isChecked());
    EXPECT_FALSE(w.opt_E->isChecked());
    EXPECT_TRUE(w.txt_X->isEnabled());
    EXPECT_FALSE(w.txt_B->isEnabled());
    // 35°04′23.1846″ N, 135°30′ E, 100 m and the same point mirrored to the south-west.
    struct Case {
        const char *X, *Y, *Z;
        QRadioButton *lat, *latOff, *lon, *lonOff;
    };
    // The sign of Z decides north or south and the sign of Y east or west; X stays negative
    // because 135°30′ lies beyond 90° either way. The second row reuses the window uncleared, so
    // the buttons disabled by the first must become available again.
    const Case cases[] = {
        {"-3727341.5836", "3662848.3729", "3644565.1860", w.opt_N, w.opt_S, w.opt_E, w.opt_W},
        {"-3727341.5836", "-3662848.3729", "-3644565.1860", w.opt_S, w.opt_N, w.opt_W, w.opt_E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Z);
        typeXyz(c.X, c.Y, c.Z);
        // The angle boxes show magnitudes, with minutes and seconds padded by blanks; the
        // hemisphere is carried by the buttons alone.
        EXPECT_EQ(text(w.txt_B), " 35° 4′23.1846″");
        EXPECT_EQ(text(w.txt_L), "135°30′ 0.0000″");
        EXPECT_EQ(text(w.txt_H), "        100.000m");
        EXPECT_TRUE(c.lat->isChecked() && c.lat->isEnabled());
        EXPECT_FALSE(c.latOff->isEnabled());
        EXPECT_TRUE(c.lon->isChecked() && c.lon->isEnabled());
        EXPECT_FALSE(c.lonOff->isEnabled());
    }
    // Switching the direction empties all six boxes.
    w.Option1->click();
    for (QLineEdit* box : {w.txt_B, w.txt_L, w.txt_H, w.txt_X, w.txt_Y, w.txt_Z})
        EXPECT_EQ(text(box), "") << box->objectName().toStdString();
    // The last conversion left S selected and N disabled, so this shows both the default and the
    // enabling being restored.
    EXPECT_TRUE(w.opt_N->isChecked() && w.opt_N->isEnabled() && w.opt_S->isEnabled());
}

TEST_F(BlhXyzOnePointWindow, ClearKeepsTheHemispheresOnlyOnTheGeodeticSide)
{
    // South is not the default, so a clear that reset the buttons would be noticed.
    w.opt_S->setChecked(true);
    typeBlh("10", "20", "30");
    w.cmdDataClear->click();
    EXPECT_EQ(text(w.txt_B), "");
    EXPECT_EQ(text(w.txt_X), "");
    EXPECT_TRUE(w.opt_S->isChecked());
    w.Option2->click();
    // A positive Z selects N; the point lies roughly 43 km above the pole.
    typeXyz("1", "1", "6400000");
    EXPECT_TRUE(w.opt_N->isChecked());
    w.cmdDataClear->click();
    // On this side the hemisphere is part of the result and is cleared with it.
    EXPECT_FALSE(w.opt_N->isChecked());
    EXPECT_EQ(text(w.txt_H), "");
}

// A height beyond any double is typed with an exponent, which the height box refuses as
// it is left, naming it; the window goes on once it is mended.
TEST_F(BlhXyzOnePointWindow, ANumberBeyondRangeIsRefusedNamingTheBoxAndTheWindowGoesOn)
{
    namespace keyboard = zv::ui::testing::keyboard;
    w.activateWindow();
    keyboard::clickInto(w.txt_B);
    keyboard::enterInto(w.txt_B, "35");
    keyboard::enterInto(w.txt_L, "135");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「楕円体高」の 「1e400」"));
        keyboard::enterInto(w.txt_H, "1e400");
    }
    // The refused text stays in the box for mending, and no conversion has run.
    EXPECT_EQ(text(w.txt_H), "1e400");
    EXPECT_EQ(text(w.txt_X), "");
    EXPECT_EQ(zv::site::gs().AbortFlag, 0);
    // The same window must still convert after the refusal.
    typeBlh("0", "0", "0");
    EXPECT_THAT(text(w.txt_X), HasSubstr("6 378 137.000"));
}

}  // namespace
}  // namespace zv::zorvatrine::geodesy
