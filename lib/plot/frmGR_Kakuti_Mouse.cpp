// The mouse handlers of the plot picture: the pointer's coordinates, the zoom
// rectangle, picking points with the rubber-band line, the measuring tools, and handing
// picked points to the caller windows (parcels and break lines by PlotMode, station
// lists by PlotPickForm; see CallerWindows.h). The mouse button and shift keys make no
// difference.
#include "calc/fun_Dbl_Format.h"
#include "forms/CallerWindows.h"
#include "plot/bas_Kakuti.h"
#include "plot/frmGR_Kakuti.h"
#include "plot/PlotMeasure.h"
#include "plot/PlotPicking.h"
#include "plot/PlotRubberBand.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/PictureBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zv::plot {

namespace {

using rubber_band::Figure;

void show(const PickMessage& m) {
    ui::MsgBox(m.text, m.warning ? ui::Icon::Exclamation : ui::Icon::Critical, ui::Buttons::OK, m.title);
}

// Refills the caller's list boxes; a list the window does not have is left out.
void fillLists(zv::forms::PlotPickCallerWindow* caller, const std::vector<ListFill>& lists) {
    if (!caller) return;
    for (const ListFill& fill : lists) {
        QListWidget* list = caller->plotPickList(fill.list);
        if (!list) continue;
        list->clear();
        for (const auto& line : fill.lines) list->addItem(ui::qs(line));
    }
}

void handOver(zv::forms::PlotPickCallerWindow* caller, const PickHandOver& h) {
    fillLists(caller, h.lists);
    if (h.message) show(*h.message);
}

// The distance tool: the first pick after a clear is the start; each later one shows the
// segment from the previous point and the running total.
void measureDistance(frmGR_Kakuti& plot, const PlotEntry& e) {
    auto& g = site::gs();
    if (distanceMeasureRow() == 0) {
        g.TrvRecord.X = e.X;
        g.TrvRecord.Y = e.Y;
        distanceMeasureRow() = 1;
        return;
    }
    // A segment refused for its typed total keeps its start: the next pick measures from it.
    if (frmG_Kyori* tool = plot.distanceTool(); tool && tool->isLoaded() &&
        !tool->showSegment(e.X - g.TrvRecord.X, e.Y - g.TrvRecord.Y))
        return;
    g.TrvRecord.X = e.X;
    g.TrvRecord.Y = e.Y;
}

// The area tool: corners gather in the tool's rows 2 .. row; picking the first corner
// again closes the polygon and shows its area from the point file's coordinates.
void measureArea(frmGR_Kakuti& plot, const PlotEntry& e) {
    frmG_Area* tool = plot.areaTool();
    if (!tool || !tool->isLoaded()) return;
    AreaPolygon& p = tool->polygon();
    if (p.row == 1) tool->txtArea->clear();
    const std::string number = std::to_string(e.number);
    std::string first = p.list[2];
    first.erase(std::remove(first.begin(), first.end(), ' '), first.end());
    // Only a polygon that has its first corner can be closed: with the row at 1, row 2
    // still holds the start of a dropped polygon, and a pick of that point begins anew.
    if (p.row >= 2 && number == first) {
        const int last = p.row;
        p.list[1] = p.list[static_cast<size_t>(last)];
        p.list[static_cast<size_t>(last) + 1] = p.list[2];
        std::vector<PlotCoord> corners;
        {
            site::TrvFile file = site::TrvFile::openCurrent(false);
            for (int i = 2; i <= last; ++i) {
                const auto no = static_cast<int32_t>(text::Val(p.list[static_cast<size_t>(i)]));
                const site::TrvRecord r = file.read(no);
                corners.push_back({r.X, r.Y});
            }
        }
        tool->showArea(corners);
        bas_Kakuti::ErasePickLine(plot);
        for (int i = 1; i <= last; ++i) p.list[static_cast<size_t>(i)].clear();
        p.row = 1;
        return;
    }
    if (p.row < 1 || p.row >= static_cast<int>(p.list.size()) - 1) {
        p.row = 1;   // a state the tool never leaves: start a new polygon
        tool->txtArea->clear();
    }
    p.list[static_cast<size_t>(p.row) + 1] = number;
    p.row = static_cast<int16_t>(p.row + 1);
    if (p.row > 500) {
        ui::MsgBox(" DATA OVER FLOW  Max=500点", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        p.row = 1;
    }
}

// The window of a caller: the form that holds its lists.
ui::Form* formOf(forms::PlotPickCallerWindow* caller) {
    if (!caller) return nullptr;
    for (int number : {1, 3, 4, 5})
        if (QListWidget* list = caller->plotPickList(number))
            for (QWidget* w = list->parentWidget(); w; w = w->parentWidget())
                if (auto* form = qobject_cast<ui::Form*>(w)) return form;
    return nullptr;
}

// Hands a picked point to the caller window of the plot mode.
void handToCaller(const PlotEntry& e) {
    auto& g = site::gs();
    switch (g.PlotMode) {
    case 11:
    case 17: {
        // A break line holds 500 points (its entry writes no more); a parcel takes a 501st.
        const int lastRow = g.PlotMode == 17 ? 500 : 501;
        handOver(forms::plotModeCallers().find(g.PlotMode), pickListPoint(g, e.number, e.name, lastRow));
        break;
    }
    case 14: {
        forms::PlotPickCallerWindow* caller = forms::plotPickFormCallers().find(g.PlotPickForm);
        handOver(caller, pickStation(g, e.name, caller ? caller->plotPickTab() : 0));
        break;
    }
    default:
        break;   // the pick only moves the rubber band
    }
}

}  // namespace

void frmGR_Kakuti::Picture1_MouseDown(int, int, double x, double y) {
    auto& g = site::gs();
    try {
        const bool measuring = g.PlotTool == 115;
        const bool measuringArea = g.PlotTool == 119 && area_ && area_->isLoaded();
        const int16_t row = measuring ? distanceMeasureRow() : measuringArea ? area_->polygon().row : g.InputRow;
        if (row == 1) pickCount = 0;
        g.PickLineShown = -1;
        Picture1->setDrawMode(ui::PictureBox::NotXorPen);
        if (zoomState == 1 || zoomState == 2) {
            g.PickLine = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x), static_cast<float>(y)};
            rubber_band::draw(*Picture1, Figure::Box, g.PickLine[0], g.PickLine[1], g.PickLine[2], g.PickLine[3]);
            return;
        }
        if (map.s == 0) return;   // nothing fitted yet
        const int n = findPickedEntry(data.entries, map, orientation, x, y);
        if (n == 0) return;
        const PlotEntry& e = entry(n);
        const PicturePoint s = toPicture(map, orientation, e.X, e.Y);

        if (g.PlotMode == 14) {
            // The mark of a picked station stays on the picture until the next redraw.
            Picture1->setDrawMode(ui::PictureBox::CopyPen);
            Picture1->setFillColor(ui::QBColor(g.PlotMarkColor + 8));
            Picture1->setFillStyle(ui::PictureBox::FillSolid);
            Picture1->Circle(s.x, s.y, 30, ui::vbBlack);
            Picture1->setDrawMode(ui::PictureBox::NotXorPen);
        }

        g.PickLine = {static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.x),
                      static_cast<float>(s.y)};
        if (pickCount < std::numeric_limits<int16_t>::max()) ++pickCount;
        pickX.resize(static_cast<size_t>(pickCount) + 1);
        pickY.resize(static_cast<size_t>(pickCount) + 1);
        pickX[static_cast<size_t>(pickCount)] = s.x;
        pickY[static_cast<size_t>(pickCount)] = static_cast<float>(s.y);

        if (measuring) {
            measureDistance(*this, e);
            return;
        }
        if (g.PlotTool == 119) {
            measureArea(*this, e);
            return;
        }
        handToCaller(e);
        // The window that took the pick (another program's entry window) takes the line
        // drawn from it along when it goes.
        forms::PlotPickCallerWindow* caller = g.PlotMode == 14 ? forms::plotPickFormCallers().find(g.PlotPickForm)
                                                               : forms::plotModeCallers().find(g.PlotMode);
        if (ui::Form* form = formOf(caller); form && form != pickTaker_) {
            pickTaker_ = form;
            eraseThePickLineWith(form);
        }
    } catch (const text::RuntimeError& err) {
        site::bas_GenbaKanri::ShowError(err);
    }
}

void frmGR_Kakuti::Picture1_MouseMove(int, int, double x, double y) {
    auto& g = site::gs();
    try {
        if (map.px != 0) {
            const PlotCoord c = toCoord(map, orientation, x, y);
            lbl_X->setText(ui::qs("X =" + calc::fun_Dbl_Format::Dbl_Format(c.X, 12, 3)));
            lbl_Y->setText(ui::qs("Y =" + calc::fun_Dbl_Format::Dbl_Format(c.Y, 12, 3)));
        }
        if (g.PickLineShown == 0) return;
        const float px = static_cast<float>(x), py = static_cast<float>(y);
        auto& L = g.PickLine;
        if (zoomState == 1 || zoomState == 2) {
            rubber_band::erase(*Picture1, Figure::Box, L[0], L[1], L[2], L[3]);
            rubber_band::draw(*Picture1, Figure::Box, L[0], L[1], px, py);
        } else if (pickCount >= 1) {
            rubber_band::erase(*Picture1, Figure::Line, L[0], L[1], L[2], L[3]);
            // The line starts at the last picked position (where the pick put PickLine's
            // start), so that PickLine is always the line on the picture.
            const size_t last = static_cast<size_t>(pickCount);
            L[0] = static_cast<float>(pickX[last]);
            L[1] = pickY[last];
            rubber_band::draw(*Picture1, Figure::Line, L[0], L[1], px, py);
        } else {
            return;
        }
        L[2] = px;
        L[3] = py;
    } catch (const text::RuntimeError& err) {
        site::bas_GenbaKanri::ShowError(err);
    }
}

void frmGR_Kakuti::Picture1_MouseUp(int, int, double, double) {
    auto& g = site::gs();
    try {
        if (zoomState == 1 || zoomState == 2) {
            Picture1->setDrawMode(ui::PictureBox::CopyPen);
            g.PickLineShown = 0;
            const auto& L = g.PickLine;
            view = zoomWindow(map, orientation, L[0], L[1], L[2], L[3]);
            Redraw(view);
        }
    } catch (const text::RuntimeError& err) {
        site::bas_GenbaKanri::ShowError(err);
    }
    zoomState = 0;
    Toolbar2->setChecked(false);
}

}  // namespace zv::plot
