/*
 * Plots the contour lines, spot heights and break lines of the current site in one picture and
 * lets the user choose the part of the plane shown. Loading fills points_, spots_ and interval_;
 * the toolbar and mouse handlers change view, orientation and zoomMode and end in Redraw.
 * DrawContours derives map from view, and the point marks, the break lines, the coordinate readout
 * and the rectangle zoom all convert through that map, so the contour pass has to run before them.
 * The contour links are not kept in a member but read again at each redraw, and they refer to
 * points_ by position.
 */
#include "frmGR_Contour.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "contour/bas_ContRadialobsDataRead.h"
#include "contour/BreakLineFile.h"
#include "contour/ContourDrawingList.h"
#include "contour/ContourResultFiles.h"
#include "parcel/ParcelFile.h"
#include "plot/bas_PointplotterZukaku.h"
#include "plot/PlotLinks.h"
#include "plot/PlotPicking.h"
#include "plot/PlotRubberBand.h"
#include "plot/PlotWindowParts.h"
#include "site/bas_GenbaKanri.h"
#include "site/bas_Mesh_Sakusei.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/PictureBox.h"
#include "ui/WaitCursor.h"
#include "VerazovState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace zv::verazov {

namespace {

constexpr uint32_t kWhite = ui::RGB(255, 255, 255);
constexpr uint32_t kBlack = ui::RGB(0, 0, 0);
constexpr uint32_t kIndexRed = ui::RGB(192, 0, 0);
constexpr uint32_t kContourBlue = ui::RGB(0, 0, 225);
constexpr uint32_t kLabelRed = ui::RGB(255, 0, 0);
constexpr uint32_t kNameBlue = ui::RGB(0, 0, 255);
// Written as raw values with red in the low byte: 0x004080 is red 128, green 64, blue 0.
constexpr uint32_t kHeightBrown = 0x004080;
constexpr uint32_t kBreakGreen = 0x008000;
constexpr uint32_t kBreakPurple = 0xC000C0;

}  // namespace

frmGR_Contour::frmGR_Contour(VerazovState& state, QWidget* parent) : ui::Form(parent), state_(state)
{
    setObjectName("frmGR_Contour");
    setCaption("等高線グラフィックス");
    Toolbar0 = new QWidget(this);
    Toolbar0->setObjectName("Toolbar0");
    ui::placeTwips(Toolbar0, {0, 0, 9000, 420});
    Toolbar5 = plot::plotToolButton(Toolbar0, "Toolbar5", "XY", "Ｘ－Ｙチェンジ", 300);
    Toolbar1 = plot::plotToolButton(Toolbar0, "Toolbar1", "全", "全体表示", 900);
    Toolbar2 = plot::plotToolButton(Toolbar0, "Toolbar2", "□", "範囲拡大", 1500);
    Toolbar2->setCheckable(true);
    Toolbar3 = plot::plotToolButton(Toolbar0, "Toolbar3", "＋", "拡大", 2100);
    Toolbar4 = plot::plotToolButton(Toolbar0, "Toolbar4", "－", "縮小", 2700);

    Picture1 = ui::makePicture(this, "Picture1", {0, 430, 9000, 5570});
    Picture1->setBackColor(kWhite);
    Picture1->setFontName("ＭＳ Ｐゴシック");
    Picture1->setFontSize(9);
    lblSokuten = ui::makeLabel(this, "lblSokuten", "等高線グラフィックス", {2700, 2800, 3600, 375});
    lblSokuten->setAlignment(Qt::AlignCenter);
    lblSokuten->setFont(ui::designFont("ＭＳ Ｐゴシック", 14.25, true));

    lbl_X = ui::makeLabel(this, "lbl_X", "", {120, 6100, 1560, 255});
    lbl_Y = ui::makeLabel(this, "lbl_Y", "", {120, 6300, 1560, 255});
    for (QLabel* l : {lbl_X, lbl_Y})
        ui::setForeColor(l, ui::RGB(0, 0, 255));
    Combo1 = ui::makeCombo(this, "Combo1", {1680, 6150, 1300, 300}, false);
    Check3 = ui::makeCheck(this, "Check3", "点の表示", {3400, 6000, 1300, 255});
    Check4 = ui::makeCheck(this, "Check4", "結線表示", {3400, 6250, 1300, 255});
    Check1 = ui::makeCheck(this, "Check1", "点名表示", {4700, 6000, 1300, 255});
    Check2 = ui::makeCheck(this, "Check2", "標高表示", {4700, 6250, 1300, 255});
    cmdHyouzi = ui::makeButton(this, "cmdHyouzi", "表示", {5900, 6100, 1000, 375});
    cmdEND = ui::makeButton(this, "cmdEND", "終了", {7800, 6100, 1000, 375});

    connect(Toolbar1, &QToolButton::clicked, this, [this] { Toolbar1_ButtonClick(); });
    connect(Toolbar2, &QToolButton::clicked, this, [this] { Toolbar2_ButtonClick(); });
    connect(Toolbar3, &QToolButton::clicked, this, [this] { Toolbar3_ButtonClick(); });
    connect(Toolbar4, &QToolButton::clicked, this, [this] { Toolbar4_ButtonClick(); });
    connect(Toolbar5, &QToolButton::clicked, this, [this] { Toolbar5_ButtonClick(); });
    // activated fires for a choice by the user and not for changes made in code, so filling the
    // list in Form_Load lays no grid.
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    plot::takeTypedMeshPitch(Combo1, this, [this] { Combo1_Click(); });
    // Check4 is left out because Check_Click just ties names and heights to the point marks. None
    // of the four boxes redraws by itself; DrawPoints reads them at the next redraw. clicked is
    // not emitted by setChecked, so Check_Click can clear boxes without calling itself.
    for (QCheckBox* c : {Check1, Check2, Check3})
        connect(c, &QCheckBox::clicked, this, [this] { Check_Click(); });
    connect(cmdHyouzi, &QPushButton::clicked, this, [this] { cmdHyouzi_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
    Picture1->onMouseDown = [this](int b, int s, double x, double y) { Picture1_MouseDown(b, s, x, y); };
    Picture1->onMouseMove = [this](int b, int s, double x, double y) { Picture1_MouseMove(b, s, x, y); };
    Picture1->onMouseUp = [this](int b, int s, double x, double y) { Picture1_MouseUp(b, s, x, y); };
}

bool frmGR_Contour::maximised() const { return container()->isMaximized(); }

// Puts the window state back to its start values before reading, so a second opening does not
// inherit the zoom or the map of the first. If either read fails, the error is shown and the
// window closes itself.
void frmGR_Contour::Form_Load()
{
    Move(3050, 2100, 9050, 7100);
    orientation = 2;
    drawn = false;
    zoomMode = 0;
    dragging_ = false;
    // The mouse handlers convert positions only while map.s is not 0, so the map of an earlier
    // opening must not survive here.
    map = plot::PlotMap{};
    Combo1->clear();
    for (const char* item : {"0m", "10m", "20m", "25m", "50m", "100m", "200m", "250m", "500m", "1000m"})
        Combo1->addItem(ui::qs(item));
    Combo1->setEditText(ui::qs("方眼ピッチ"));
    // Hidden until DrawContours has run through, because Combo1_Click hands the view window to the
    // grid maker and view has no fitted value before the first drawing.
    Combo1->setVisible(false);
    Check3->setChecked(true);
    Check4->setChecked(true);
    try {
        // The spot heights are read here and nowhere else in this class, while the contour points
        // are read again at each press of cmdHyouzi.
        contour::bas_ContRadialobsDataRead::ReadSpotHeights(spots_);
        LoadContourPoints();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        unload();
    }
}

// The bottom row keeps the order of the controls of the design, each moved a little so
// that the grid list and the check boxes stand clear of each other in this font.
void frmGR_Contour::Form_Resize()
{
    const int W = ui::pixelsToTwips(width());
    const int H = ui::pixelsToTwips(height());
    // A very small window would give the picture a zero or negative size, so the layout then stays
    // as it was.
    if (W - 50 <= 0 || H - 1100 <= 0)
        return;
    // Moves a control and keeps its present size.
    auto place = [](QWidget* w, int left, int top) {
        const ui::Twips t = ui::twipsOf(w);
        ui::placeTwips(w, {left, top, t.width, t.height});
    };
    ui::placeTwips(Toolbar0, {0, 0, W, 420});
    ui::placeTwips(Picture1, {0, 430, W - 50, H - 1100});
    const ui::Twips x = ui::twipsOf(lbl_X);
    place(lbl_X, x.left, H - 500);
    place(lbl_Y, x.left, H - 300);
    place(Combo1, x.left + 1560, H - 450);
    // The row is laid out from the right edge. With W = 9050 and the window not maximised, cmdEND
    // is at 7850, cmdHyouzi at 5850, Check1 and Check2 at 4550, and Check3 and Check4 at 3250.
    const int end = W - 1200;
    place(cmdEND, end, H - 500);
    const int show = end - (maximised() ? 3000 : 2000);
    place(cmdHyouzi, show, H - 500);
    place(Check1, show - 1300, H - 600);
    place(Check2, show - 1300, H - 350);
    place(Check3, show - 2600, H - 600);
    place(Check4, show - 2600, H - 350);
    const ui::Twips t = ui::twipsOf(lblSokuten);
    // ClearPicture empties this text at the first fit, and from then on there is no title left to
    // centre.
    if (!lblSokuten->text().isEmpty())
        place(lblSokuten, (W - 50 - t.width) / 2, 430 + (H - 1100 - t.height) / 2);
}

// Reads the index interval and the points of the result that belongs to the method in the state.
// Errors pass to the caller, and points_ is replaced only after its file has been read. The order
// of points_ must stay that of the file, because DrawContours looks points up by number.
void frmGR_Contour::LoadContourPoints()
{
    ui::WaitCursor wait;
    const int n = contour::contourFileNo(state_.ContourMethod);
    const std::filesystem::path folder = site::gs().GenbaFolder;
    interval_ = contour::readIndexInterval(folder, n);
    points_ = contour::readContourSima(folder, n, state_.SimaDialect).points;
}

// Reads the points again so that a result made since the window opened is the one drawn. The first
// press fits everything; later presses keep the window the user has zoomed to. If reading fails,
// the picture is left as it is.
void frmGR_Contour::cmdHyouzi_Click()
{
    site::gs().AbortFlag = 0;
    try {
        LoadContourPoints();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    if (!drawn) {
        FitAll();
        drawn = true;
    } else {
        Redraw();
    }
}

void frmGR_Contour::ClearPicture()
{
    Picture1->Cls();
    lblSokuten->setText(QString());
    lblSokuten->setVisible(false);
}

void frmGR_Contour::FitAll()
{
    zoomMode = 0;
    Toolbar2->setChecked(false);
    Toolbar3->setChecked(false);
    // Done before the search for bounds, so that the picture is already empty if there turns out
    // to be nothing to show.
    ClearPicture();
    // The bounds start inverted, so the first point sets both ends. Without a point xMin stays
    // above xMax, which the test further down relies on.
    double xMin = 1000000, yMin = 1000000, xMax = -1000000, yMax = -1000000;
    auto widen = [&](double X, double Y) {
        xMin = std::min(xMin, X);
        xMax = std::max(xMax, X);
        yMin = std::min(yMin, Y);
        yMax = std::max(yMax, Y);
    };
    for (const auto& p : points_)
        widen(p.X, p.Y);
    for (const auto& p : spots_)
        widen(p.X, p.Y);
    // Nothing to show: the picture stays empty rather than fitting an inverted window.
    if (xMin > xMax)
        return;
    // The margin of 15 keeps outer points off the edge: X from 0 to 40 gives a window from -15 to
    // 55. It also gives a single point a window of 30 by 30 instead of one without size.
    view = {xMin - 15, yMin - 15, xMax + 15, yMax + 15};
    Redraw();
}

// The order is fixed: DrawContours sets the map that DrawPoints converts with, and the marks have
// to lie on top of the lines. An error in the contour pass therefore skips the points as well.
void frmGR_Contour::Redraw()
{
    try {
        DrawContours();
        DrawPoints();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmGR_Contour::DrawContours()
{
    ui::WaitCursor wait;
    // A drag switches the picture to an inverting pen. The contours are drawn with the copying
    // pen, and the mode found here is put back at the end.
    const int pen = Picture1->DrawMode();
    Picture1->setDrawMode(ui::PictureBox::CopyPen);
    // Fills map from the view window for the present size and orientation of the picture; the
    // conversions below depend on it.
    plot::bas_PointplotterZukaku::FitPlot(*Picture1, maximised(), view.xMin, view.yMin, view.xMax, view.yMax, map,
                                           orientation);
    const int n = contour::contourFileNo(state_.ContourMethod);
    const auto lines =
        contour::readContourLinks(site::gs().GenbaFolder, n, state_.SimaDialect, points_.size());
    contour::LevelLabels labels;
    // Each line is a chain of point numbers with one level. A chain of three points gives two
    // segments, and a chain of one point gives none, though it can still carry a label.
    for (const auto& line : lines) {
        const bool index = contour::isIndexLevel(line.level, interval_);
        const uint32_t colour = index ? kIndexRed : kContourBlue;
        plot::PicturePoint pen0{};
        for (size_t k = 0; k < line.points.size(); ++k) {
            // The links count from 1, so number 1 is points_[0]. A number of 0 or one past the end
            // makes at() throw instead of reading outside the vector.
            const contour::LevelPoint& p = points_.at(static_cast<size_t>(line.points[k] - 1));
            const plot::PicturePoint q = plot::toPicture(map, orientation, p.X, p.Y);
            if (k == 0) {
                // The test for an index line comes first, so ordinary levels never enter the label
                // list. A label stands at the first point of its line, raised by 100 picture
                // units.
                if (index && labels.add(q.x, q.y, line.level)) {
                    Picture1->setForeColor(kLabelRed);
                    Picture1->setCurrentX(q.x);
                    Picture1->setCurrentY(q.y - 100);
                    Picture1->Print(text::plainNumber(line.level));
                }
            } else {
                Picture1->Line(pen0.x, pen0.y, q.x, q.y, colour);
            }
            pen0 = q;
        }
    }
    Combo1->setVisible(true);
    Picture1->setDrawMode(pen);
}

void frmGR_Contour::DrawPoints()
{
    ui::WaitCursor wait;
    const bool max = maximised();
    // Offsets and radii are in picture units, not site coordinates, so marks and texts keep their
    // size at any zoom. A maximised window uses smaller values.
    const double nameDx = max ? 50 : 100;
    for (const auto& s : spots_) {
        const plot::PicturePoint p = plot::toPicture(map, orientation, s.X, s.Y);
        if (Check3->isChecked()) {
            // The white filling hides the contour lines under the mark. The fill style goes back
            // to transparent at once, so the filling applies to the circles alone.
            Picture1->setFillColor(kWhite);
            Picture1->setFillStyle(ui::PictureBox::FillSolid);
            Picture1->Circle(p.x, p.y, max ? 10 : 20, kBlack);
            Picture1->setFillStyle(ui::PictureBox::FillTransparent);
        }
        if (Check1->isChecked()) {
            Picture1->setForeColor(kNameBlue);
            Picture1->setCurrentX(p.x + nameDx);
            Picture1->setCurrentY(p.y - 50);
            Picture1->Print(text::trimmed(s.name));
        }
        // A height within 0.000001 of zero is not printed, though the point keeps its mark and its
        // name.
        if (Check2->isChecked() && std::abs(s.H) > 0.000001) {
            Picture1->setForeColor(kHeightBrown);
            Picture1->setCurrentX(p.x + nameDx);
            // With the name shown, the height goes below it, at 110 under the point, or 30 when
            // maximised. Without the name it takes the name's place, 50 above the point.
            Picture1->setCurrentY(Check1->isChecked() ? p.y + (max ? 30 : 110) : p.y - 50);
            Picture1->Print(text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(s.H, 9, 2)));
        }
    }
    // Break lines do not depend on Check3; they can be shown with the point marks turned off.
    if (Check4->isChecked())
        DrawBreakLines();
}

void frmGR_Contour::DrawBreakLines()
{
    const std::filesystem::path file = contour::breakLineFilePath(site::gs().GenbaFolder);
    // A site without break lines has no such file, which is not an error here.
    if (!std::filesystem::exists(file))
        return;
    // The route functions look points up among plot entries, so the spot heights are copied into
    // that form first.
    std::vector<plot::PlotEntry> entries;
    entries.reserve(spots_.size());
    for (const auto& s : spots_)
        entries.push_back({s.number, s.name, {}, s.X, s.Y, s.H, 1});
    auto reader = parcel::ParcelReader::fromFile(file);
    const plot::LinkRoutes routes = plot::readLinkRoutes(reader);
    for (const plot::LinkRoute& route : routes.routes) {
        // A point that is not among the spot heights leaves its segments out instead of
        // drawing them to the point before it.
        const plot::RouteDrawing d = plot::routeDrawing(route, plot::routeVertices(17, route, entries));
        for (const auto& [a, b] : d.segments) {
            const plot::PicturePoint p = plot::toPicture(map, orientation, a.X, a.Y);
            const plot::PicturePoint q = plot::toPicture(map, orientation, b.X, b.Y);
            Picture1->Line(p.x, p.y, q.x, q.y, kBreakGreen);
        }
        // labelAt may be empty, in which case the route gets no name.
        if (d.labelAt) {
            const plot::PicturePoint p = plot::toPicture(map, orientation, d.labelAt->X, d.labelAt->Y);
            Picture1->setForeColor(kBreakPurple);
            Picture1->setCurrentX(p.x);
            Picture1->setCurrentY(p.y);
            Picture1->Print(route.name);
        }
    }
}

void frmGR_Contour::Toolbar1_ButtonClick() { FitAll(); }

// Just arms the rectangle. The view changes when the mouse button is released after the drag.
void frmGR_Contour::Toolbar2_ButtonClick()
{
    zoomMode = 1;
    Toolbar2->setChecked(true);
}

// Moves each side of the window by a tenth of its size, inwards for -1 and outwards for 1. A width
// of 100 becomes 80 or 120. The steps are not inverse to each other: one in and then one out goes
// from 100 to 80 to 96.
void frmGR_Contour::zoomBy(double outward)
{
    // Mode 2 lets the user drag a zoom rectangle straight after a step zoom, without pressing
    // Toolbar2.
    zoomMode = 2;
    const double dx = 0.1 * std::abs(view.xMax - view.xMin);
    const double dy = 0.1 * std::abs(view.yMax - view.yMin);
    view.xMin -= outward * dx;
    view.yMin -= outward * dy;
    view.xMax += outward * dx;
    view.yMax += outward * dy;
    Redraw();
}

void frmGR_Contour::Toolbar3_ButtonClick() { zoomBy(-1); }

void frmGR_Contour::Toolbar4_ButtonClick() { zoomBy(1); }

// Turning the view also drops the current zoom, since FitAll computes the window again from all
// points.
void frmGR_Contour::Toolbar5_ButtonClick()
{
    orientation = orientation == 1 ? 2 : 1;
    FitAll();
}

void frmGR_Contour::Combo1_Click()
{
    try {
        ui::WaitCursor wait;
        std::string item = Combo1->currentText().toStdString();
        // Takes off the last byte: "25m" becomes "25", which gives a pitch of 25.
        if (!item.empty())
            item.pop_back();   // the "m"
        const int16_t pitch = text::CInt(text::Val(item));
        // The grid is made for the window shown at this moment. Nothing else in this class calls
        // MakeMesh, so a later zoom or fit does not make it anew.
        site::bas_Mesh_Sakusei::MakeMesh(pitch, view.xMin, view.yMin, view.xMax, view.yMax);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    Redraw();
}

// Names and heights belong to a mark: with Check3 off, ticking Check1 or Check2 is undone at once.
// Ticking Check3 again does not bring the two back.
void frmGR_Contour::Check_Click()
{
    if (!Check3->isChecked()) {
        Check1->setChecked(false);
        Check2->setChecked(false);
    }
}

void frmGR_Contour::Picture1_MouseDown(int, int, double x, double y)
{
    if (zoomMode != 1 && zoomMode != 2)
        return;
    dragging_ = true;
    // Both corners start at the press, so lastX_ and lastY_ have a defined value before the first
    // move.
    pressX_ = lastX_ = x;
    pressY_ = lastY_ = y;
    // With this pen, drawing the same figure a second time restores the pixels below it, so the
    // box can move without redrawing the plot.
    Picture1->setDrawMode(ui::PictureBox::NotXorPen);
}

void frmGR_Contour::Picture1_MouseMove(int, int, double x, double y)
{
    // The coordinate readout follows the mouse with or without a drag, as soon as there is a map
    // to convert with.
    if (map.s != 0) {
        const plot::PlotCoord c = plot::toCoord(map, orientation, x, y);
        lbl_X->setText(ui::qs("X =" + calc::fun_Dbl_Format::Dbl_Format(c.X, 12, 3)));
        lbl_Y->setText(ui::qs("Y =" + calc::fun_Dbl_Format::Dbl_Format(c.Y, 12, 3)));
    }
    if (!dragging_)
        return;
    using plot::rubber_band::Figure;
    // The old box must be removed with exactly the corners it was drawn with, before the new one
    // is drawn and the last position is replaced.
    plot::rubber_band::erase(*Picture1, Figure::Box, pressX_, pressY_, lastX_, lastY_);
    plot::rubber_band::draw(*Picture1, Figure::Box, pressX_, pressY_, x, y);
    lastX_ = x;
    lastY_ = y;
}

void frmGR_Contour::Picture1_MouseUp(int, int, double x, double y)
{
    if (!dragging_)
        return;
    // The box has to go while the inverting pen is still set; with CopyPen the same call could not
    // restore the picture.
    plot::rubber_band::erase(*Picture1, plot::rubber_band::Figure::Box, pressX_, pressY_, lastX_, lastY_);
    Picture1->setDrawMode(ui::PictureBox::CopyPen);
    dragging_ = false;
    // A rectangle serves once. Another one needs Toolbar2 again or a step zoom before it.
    zoomMode = 0;
    Toolbar2->setChecked(false);
    // Without a map the dragged corners have no coordinates, so the drag ends and view stays
    // unchanged.
    if (map.s != 0) {
        view = plot::zoomWindow(map, orientation, pressX_, pressY_, x, y);
        Redraw();
    }
}

void frmGR_Contour::cmdEND_Click() { unload(); }

}  // namespace zv::verazov
