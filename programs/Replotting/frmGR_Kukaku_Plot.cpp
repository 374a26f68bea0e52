// The plot of the land readjustment main window: the point table, the view, the
// drawing of points, lines and parcel areas, the pointer coordinates, the zoom rectangle
// and the pick that hands a point to the open calculation window.
#include "bas_L_Keisan.h"
#include "bas_L_PrepcalcData.h"
#include "calc/fun_Dbl_Format.h"
#include "frmGR_Kukaku.h"
#include "frmL_Kyori.h"
#include "parcel/LineFiles.h"
#include "plot/bas_Kakuti.h"
#include "plot/bas_PointplotterZukaku.h"
#include "plot/PlotLinks.h"
#include "plot/PlotPicking.h"
#include "plot/PlotRubberBand.h"
#include "ReplotPlot.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/PictureBox.h"
#include "ui/ProgressWindow.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <limits>
#include <memory>

namespace zv::replotting {

namespace {

using plot::rubber_band::Figure;

// The drawing colour of each kind of line, 11 to 14.
constexpr uint32_t kLineColours[] = {ui::RGB(0, 0, 0), ui::RGB(192, 192, 192), ui::RGB(192, 0, 192),
                                     ui::RGB(0, 128, 0)};
constexpr uint32_t kAreaNamePurple = ui::RGB(192, 0, 192);
constexpr uint32_t kCategoryGreen = ui::RGB(0, 128, 0);

void showMessage(const plot::PlotMessage& m) { ui::MsgBox(m.text, ui::Icon::Critical, ui::Buttons::OK, m.title); }

}  // namespace

void frmGR_Kukaku::erasePickLine() { plot::bas_Kakuti::ErasePickLine(*Picture1); }

void frmGR_Kukaku::LoadPoints()
{
    auto& g = site::gs();
    std::unique_ptr<ui::ProgressWindow> bar;
    try {
        plot::PlotProgress progress;
        progress.begin = [&bar](int32_t max) {
            bar = std::make_unique<ui::ProgressWindow>();
            bar->Move(60, 1060);
            bar->setCaption("座標データ読み込み中");
            bar->setBarVisible(true);
            bar->setMin(1);
            bar->setMax(max);
            bar->showModeless();
        };
        progress.step = [&bar](int32_t n) {
            if (bar) bar->setValue(n);
        };
        PointTableLoad load = loadPointTable(g.GenbaFolder, g.Trvmax, progress);
        if (bar) bar->unload();
        if (load.tooMany) {
            showMessage(tooManyPointsMessage());   // the table keeps what it held
            return;
        }
        points = std::move(load.entries);
    } catch (const text::RuntimeError&) {
        // A point file that cannot be read leaves the table as it was.
        if (bar) bar->unload();
    }
}

bool frmGR_Kukaku::FitAll()
{
    try {
        if (points.empty()) {
            showMessage(noPointsToFitMessage());
            return false;
        }
        ZoomTool = 0;
        Toolbar2->setChecked(false);
        Toolbar3->setChecked(false);
        const auto extent = namedPointsExtent(points);
        // Points without names or on the axes only: there is nothing to fit to.
        if (!extent) return false;
        view = *extent;
        Redraw(view);
        return true;
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
}

void frmGR_Kukaku::Redraw(plot::PlotExtent& v)
{
    ui::WaitCursor wait;
    // The plot goes onto the picture with the copy pen even while a pick has left the
    // inverting pen of the rubber band set; the pen is given back afterwards.
    const int pen = Picture1->DrawMode();
    Picture1->setDrawMode(ui::PictureBox::CopyPen);
    plot::bas_PointplotterZukaku::FitPlot(*Picture1, isMaximized(), v.xMin, v.yMin, v.xMax, v.yMax, map, AxisMode);
    DrawLines();
    for (const plot::PlotEntry& e : points) {
        const plot::PicturePoint p = plot::toPicture(map, AxisMode, e.X, e.Y);
        Picture1->setFillColor(ui::vbWhite);
        Picture1->setFillStyle(ui::PictureBox::FillSolid);
        Picture1->Circle(p.x, p.y, 20, ui::vbBlack);
        if (Check1->isChecked()) {
            Picture1->setForeColor(ui::vbBlue);
            Picture1->setCurrentX(p.x + 60);
            Picture1->setCurrentY(p.y - 50);
            Picture1->Print(e.name);
        }
    }
    Picture1->setFillStyle(ui::PictureBox::FillTransparent);
    if (Check2->isChecked()) DrawParcelAreas();
    Picture1->setDrawMode(pen);
}

std::array<double, 4> frmGR_Kukaku::SegmentToScreen(double X1, double Y1, double X2, double Y2)
{
    const plot::PicturePoint a = plot::toPicture(map, AxisMode, X1, Y1);
    const plot::PicturePoint b = plot::toPicture(map, AxisMode, X2, Y2);
    Picture1->setFillStyle(ui::PictureBox::FillTransparent);
    return {a.x, a.y, b.x, b.y};
}

void frmGR_Kukaku::DrawLines()
{
    const std::filesystem::path folder = site::gs().GenbaFolder;
    for (int kind = parcel::FirstLineKind; kind <= parcel::LastLineKind; ++kind) {
        try {
            const auto file = parcel::findLineFile(folder, kind);
            if (!file) continue;
            auto reader = parcel::openLineFile(folder, kind);
            const plot::LinkRoutes routes = plot::readLinkRoutes(reader);
            const uint32_t colour = kLineColours[kind - parcel::FirstLineKind];
            for (const plot::LinkRoute& route : routes.routes) {
                // Entry n of the table is point n; a number beyond it stands at 0, 0.
                const auto vertices = plot::routeVertices(11, route, points);
                for (const auto& [a, b] : plot::routeDrawing(route, vertices).segments) {
                    const auto s = SegmentToScreen(a.X, a.Y, b.X, b.Y);
                    Picture1->Line(s[0], s[1], s[2], s[3], colour);
                }
            }
            if (routes.zeroPointRoute) {
                ui::MsgBox(file->filename().string() + *routes.zeroPointRoute +
                               " 路線に点番０が含まれています。\n\nこれ以降の、結線は表示されません。",
                           ui::Icon::Critical, ui::Buttons::OK, "エラー");
                return;
            }
        } catch (const text::RuntimeError& e) {
            // A damaged line file (a cut record, a route too long, a point number beyond
            // the plot) is reported and the lines after it are not drawn.
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
}

void frmGR_Kukaku::DrawParcelAreas()
{
    std::vector<ParcelLabel> labels;
    try {
        labels = parcelLabels(site::gs().GenbaFolder);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    for (const ParcelLabel& l : labels) {
        const plot::PicturePoint p = plot::toPicture(map, AxisMode, l.at.X, l.at.Y);
        auto print = [this](uint32_t colour, double x, double y, const std::string& text) {
            Picture1->setForeColor(colour);
            Picture1->setCurrentX(x);
            Picture1->setCurrentY(y);
            Picture1->Print(text);
        };
        print(kAreaNamePurple, p.x, p.y - 100, l.name);
        print(kCategoryGreen, p.x, p.y, l.category);
        print(ui::vbBlack, p.x, l.category.empty() ? p.y : p.y + 100, l.area);
    }
}

void frmGR_Kukaku::Picture1_MouseDown(int, int, double x, double y)
{
    auto& g = site::gs();
    try {
        if (g.InputRow == 1) PickCount = 0;   // the receiving window is at its first step
        g.PickLineShown = -1;
        Picture1->setDrawMode(ui::PictureBox::NotXorPen);
        if (ZoomTool == 1 || ZoomTool == 2) {
            g.PickLine = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x), static_cast<float>(y)};
            plot::rubber_band::draw(*Picture1, Figure::Box, x, y, x, y);
            return;
        }
        if (map.s == 0) return;   // nothing plotted yet
        const int n = plot::findPickedEntry(points, map, AxisMode, x, y);
        if (n == 0) return;
        const plot::PlotEntry& e = points.at(static_cast<size_t>(n - 1));
        const plot::PicturePoint s = plot::toPicture(map, AxisMode, e.X, e.Y);
        g.PickLine = {static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.x),
                      static_cast<float>(s.y)};
        if (PickCount < std::numeric_limits<int16_t>::max()) ++PickCount;
        PickPathX.resize(static_cast<size_t>(PickCount) + 1);
        PickPathY.resize(static_cast<size_t>(PickCount) + 1);
        PickPathX[static_cast<size_t>(PickCount)] = s.x;
        PickPathY[static_cast<size_t>(PickCount)] = static_cast<float>(s.y);

        if (g.PlotTool == 115) {
            bas_L_Keisan::MeasurePick(distanceWindow(), e.number);
        } else if (g.PlotTool == 119) {
            bas_L_Keisan::MeasurePick(areaWindow(), e.number, [this] { erasePickLine(); });
        } else if (bas_L_PrepcalcData::routesTo(g.PlotTool)) {
            bas_L_PrepcalcData::RoutePick(pickReceiver(g.PlotTool), e.number, e.name, [this] { erasePickLine(); });
        }
    } catch (const text::RuntimeError& err) {
        site::bas_GenbaKanri::ShowError(err);
    }
}

void frmGR_Kukaku::Picture1_MouseMove(int, int, double x, double y)
{
    auto& g = site::gs();
    try {
        if (map.s != 0) {
            const plot::PlotCoord c = plot::toCoord(map, AxisMode, x, y);
            lbl_X->setText(ui::qs("X =" + calc::fun_Dbl_Format::Dbl_Format(c.X, 12, 3)));
            lbl_Y->setText(ui::qs("Y =" + calc::fun_Dbl_Format::Dbl_Format(c.Y, 12, 3)));
        }
    } catch (const text::RuntimeError&) {
        // A pointer far outside what the labels can show leaves them as they were.
    }
    if (g.PickLineShown == 0) return;
    const auto px = static_cast<float>(x), py = static_cast<float>(y);
    auto& L = g.PickLine;
    if (ZoomTool == 1 || ZoomTool == 2) {
        plot::rubber_band::erase(*Picture1, Figure::Box, L[0], L[1], L[2], L[3]);
        plot::rubber_band::draw(*Picture1, Figure::Box, L[0], L[1], px, py);
    } else if (PickCount >= 1) {
        plot::rubber_band::erase(*Picture1, Figure::Line, L[0], L[1], L[2], L[3]);
        const auto last = static_cast<size_t>(PickCount);
        L[0] = static_cast<float>(PickPathX[last]);
        L[1] = PickPathY[last];
        plot::rubber_band::draw(*Picture1, Figure::Line, L[0], L[1], px, py);
    } else {
        return;
    }
    L[2] = px;
    L[3] = py;
}

void frmGR_Kukaku::Picture1_MouseUp(int, int, double, double)
{
    auto& g = site::gs();
    try {
        if (ZoomTool == 1 || ZoomTool == 2) {
            const auto& L = g.PickLine;
            plot::rubber_band::erase(*Picture1, Figure::Box, L[0], L[1], L[2], L[3]);
            Picture1->setDrawMode(ui::PictureBox::CopyPen);
            g.PickLineShown = 0;
            const std::optional<plot::PlotExtent> next =
                ZoomTool == 2 ? zoomFactorWindow(map, AxisMode, L[0], L[1], L[2], L[3])
                              : std::optional<plot::PlotExtent>(plot::zoomWindow(map, AxisMode, L[0], L[1], L[2], L[3]));
            // A click without a drag, or a rectangle too small to fit to a whole metre,
            // leaves the view as it is.
            plot::PlotMap trial = map;
            if (next && map.s != 0 && plot::fitMap(*next, AxisMode, trial)) {
                view = *next;
                Redraw(view);
            }
        }
    } catch (const text::RuntimeError& err) {
        site::bas_GenbaKanri::ShowError(err);
    }
    ZoomTool = 0;
    Toolbar2->setChecked(false);
    Toolbar3->setChecked(false);
}

}  // namespace zv::replotting
