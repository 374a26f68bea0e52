#include "ui/Colors.h"
#include "ui/PictureBox.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <gtest/gtest.h>

using namespace zv::ui;
using Kind = PictureBox::Primitive::Kind;

namespace {

// The plot picture: 9000 x 6000 units on 600 x 400 pixels.
struct PlotPicture : ::testing::Test {
    PlotPicture() {
        pic.resize(600, 400);
        pic.Scale(0, 0, 9000, 6000);
    }
    PictureBox pic;
};

TEST_F(PlotPicture, RecordsLinesCirclesAndTextInUserUnits) {
    pic.Cls();
    pic.Line(8400, 200, 8900, 200, 0xC0);
    EXPECT_EQ(pic.CurrentX(), 8900);
    pic.setFillColor(RGB(0, 0, 255));
    pic.setFillStyle(PictureBox::FillSolid);
    pic.Circle(4500, 3000, 30, 0);
    pic.setForeColor(RGB(0, 128, 0));
    pic.setCurrentX(100);
    pic.setCurrentY(200);
    pic.Print("KP.1 標高");
    pic.Line(10, 20, 300, 400, RGB(255, 0, 0), PictureBox::LineKind::FilledBox);

    const auto& p = pic.primitives();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].kind, Kind::Line);
    EXPECT_EQ(p[0].x1, 8400);
    EXPECT_EQ(p[0].y1, 200);
    EXPECT_EQ(p[0].x2, 8900);
    EXPECT_EQ(p[0].color, 0xC0u);
    EXPECT_EQ(p[1].kind, Kind::Circle);
    EXPECT_EQ(p[1].x1, 4500);
    EXPECT_EQ(p[1].y1, 3000);
    EXPECT_EQ(p[1].radius, 30);
    EXPECT_EQ(p[1].fillStyle, PictureBox::FillSolid);
    EXPECT_EQ(p[1].fillColor, RGB(0, 0, 255));
    EXPECT_EQ(p[2].kind, Kind::Text);
    EXPECT_EQ(p[2].text, "KP.1 標高");
    EXPECT_EQ(p[2].x1, 100);
    EXPECT_EQ(p[2].y1, 200);
    EXPECT_EQ(p[2].color, RGB(0, 128, 0));
    EXPECT_EQ(p[3].kind, Kind::FilledBox);
    // Printing moves to the start of the next line.
    EXPECT_EQ(pic.CurrentX(), 300);
    EXPECT_GT(pic.TextHeight("A"), 0);

    pic.Cls();
    EXPECT_TRUE(pic.primitives().empty());
}

TEST_F(PlotPicture, UserScaleMapsToPixelsBothWays) {
    EXPECT_DOUBLE_EQ(pic.toPixelX(4500), 300);
    EXPECT_DOUBLE_EQ(pic.toPixelY(6000), 400);
    EXPECT_DOUBLE_EQ(pic.toUserX(150), 2250);
    EXPECT_DOUBLE_EQ(pic.toUserY(100), 1500);
    EXPECT_EQ(pic.ScaleWidth(), 9000);
    pic.Scale(-100, 100, 100, -100);  // y upwards
    EXPECT_DOUBLE_EQ(pic.toUserY(0), 100);
    EXPECT_DOUBLE_EQ(pic.toPixelY(-100), 400);
}

TEST_F(PlotPicture, SavesAPngThatShowsWhatWasDrawn) {
    pic.Line(3000, 2000, 6000, 4000, RGB(255, 0, 0), PictureBox::LineKind::FilledBox);
    pic.setFillStyle(PictureBox::FillSolid);
    pic.setFillColor(RGB(0, 0, 255));
    pic.Circle(1500, 1500, 300, RGB(0, 0, 255));
    pic.setCurrentX(7000);
    pic.setCurrentY(300);
    pic.Print("測点");
    QTemporaryDir dir;
    const std::string file = (dir.path() + "/plot.png").toStdString();
    ASSERT_TRUE(pic.savePng(file));
    EXPECT_GT(QFileInfo(QString::fromStdString(file)).size(), 0);
    const QImage image(QString::fromStdString(file));
    ASSERT_EQ(image.size(), QSize(600, 400));
    EXPECT_EQ(image.pixelColor(300, 200), QColor(255, 0, 0));  // inside the filled box
    EXPECT_EQ(image.pixelColor(100, 100), QColor(0, 0, 255));  // inside the filled circle
    EXPECT_EQ(image.pixelColor(590, 390), QColor(255, 255, 255));
}

TEST_F(PlotPicture, RubberBandIsDrawnAndErasedWithoutTouchingThePicture) {
    pic.Line(0, 3000, 9000, 3000, 0);
    pic.Circle(4500, 3000, 100, 0);
    const auto before = pic.primitives();
    const QImage clean = pic.render();

    pic.setDrawMode(PictureBox::NotXorPen);
    pic.Line(1000, 1000, 4500, 3000, RGB(255, 0, 0));  // the rubber band from a pick
    EXPECT_EQ(pic.primitives(), before);
    ASSERT_EQ(pic.overlay().size(), 1u);
    EXPECT_EQ(pic.overlay()[0].kind, Kind::Line);
    EXPECT_EQ(pic.overlay()[0].x2, 4500);
    EXPECT_NE(pic.render(), clean);

    // The pointer moves: erase by drawing again, draw to the new place.
    pic.Line(1000, 1000, 4500, 3000, RGB(255, 0, 0));
    pic.Line(1000, 1000, 5000, 3500, RGB(255, 0, 0));
    ASSERT_EQ(pic.overlay().size(), 1u);
    EXPECT_EQ(pic.overlay()[0].x2, 5000);
    // A zoom rectangle the same way.
    pic.Line(100, 100, 2000, 1500, RGB(255, 0, 0), PictureBox::LineKind::Box);
    pic.Line(100, 100, 2000, 1500, RGB(255, 0, 0), PictureBox::LineKind::Box);
    ASSERT_EQ(pic.overlay().size(), 1u);

    pic.Line(1000, 1000, 5000, 3500, RGB(255, 0, 0));  // ErasePickLine
    pic.setDrawMode(PictureBox::CopyPen);
    EXPECT_TRUE(pic.overlay().empty());
    EXPECT_EQ(pic.primitives(), before);
    EXPECT_EQ(pic.render(), clean);
}

TEST_F(PlotPicture, MouseEventsArriveInUserUnits) {
    pic.show();
    std::vector<std::array<double, 4>> downs, ups;
    pic.onMouseDown = [&](int button, int shift, double x, double y) { downs.push_back({double(button), double(shift), x, y}); };
    pic.onMouseUp = [&](int button, int shift, double x, double y) { ups.push_back({double(button), double(shift), x, y}); };
    QTest::mousePress(&pic, Qt::LeftButton, Qt::ShiftModifier, QPoint(300, 200));
    QTest::mouseRelease(&pic, Qt::RightButton, {}, QPoint(150, 100));
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0], (std::array<double, 4>{1, 1, 4500, 3000}));
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0], (std::array<double, 4>{2, 0, 2250, 1500}));
}

}  // namespace
