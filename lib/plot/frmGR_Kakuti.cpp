#include "plot/frmGR_Kakuti.h"

#include "calc/fun_Dbl_Format2.h"
#include "contour/BreakLineFile.h"
#include "parcel/ParcelFile.h"
#include "plot/bas_ContRadialobsCount.h"
#include "plot/bas_Kakuti.h"
#include "plot/bas_PointplotterZukaku.h"
#include "plot/frmG_Area.h"
#include "plot/frmG_Kyori.h"
#include "plot/PlotLinks.h"
#include "plot/PlotWindowParts.h"
#include "site/bas_GenbaKanri.h"
#include "site/bas_Mesh_Sakusei.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"
#include "ui/PictureBox.h"
#include "ui/ProgressWindow.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace zv::plot {

namespace {

constexpr uint32_t kWhite = ui::RGB(255, 255, 255);
constexpr uint32_t kGreen = ui::RGB(0, 255, 0);
constexpr uint32_t kMagenta = ui::RGB(255, 0, 255);
constexpr uint32_t kBlue = ui::RGB(0, 0, 255);
constexpr uint32_t kHeightBrown = ui::RGB(128, 64, 0);
constexpr uint32_t kRoutePurple = ui::RGB(192, 0, 192);
constexpr uint32_t kDarkGreen = ui::RGB(0, 128, 0);

// The word of the refusal of the area tool in the modes whose data have no point numbers.
const char* areaRefusalWord(int mode) {
    switch (mode) {
    case 13: return "標高点";
    case 14: return "基準点";
    case 15: return "回帰直線";
    case 16: return "中心線";
    case 18: return "横断座標";
    default: return nullptr;
    }
}

}  // namespace

frmGR_Kakuti::frmGR_Kakuti(QWidget* parent) : ui::Form(parent) {
    setObjectName("frmGR_Kakuti");
    setCaption("座標点の展開");
    makeCurrent();

    Toolbar0 = new QWidget(this);
    Toolbar0->setObjectName("Toolbar0");
    ui::placeTwips(Toolbar0, {0, 0, 9000, 420});
    Toolbar5 = plotToolButton(Toolbar0, "Toolbar5", "XY", "Ｘ－Ｙチェンジ", 300);
    Toolbar1 = plotToolButton(Toolbar0, "Toolbar1", "全", "全体表示", 900);
    Toolbar2 = plotToolButton(Toolbar0, "Toolbar2", "□", "範囲拡大", 1500);
    Toolbar2->setCheckable(true);
    Toolbar3 = plotToolButton(Toolbar0, "Toolbar3", "＋", "拡大", 2100);
    Toolbar4 = plotToolButton(Toolbar0, "Toolbar4", "－", "縮小", 2700);
    Toolbar6 = plotToolButton(Toolbar0, "Toolbar6", "距", "距離測定", 3300);
    Toolbar7 = plotToolButton(Toolbar0, "Toolbar7", "面", "面積測定", 3900);

    Picture1 = makePlotPicture(this, 6000);

    makeCoordinateReadouts(this, 6500, 6700, lbl_X, lbl_Y);
    Combo1 = ui::makeCombo(this, "Combo1", {1920, 6550, 1500, 300}, false);
    Check1 = ui::makeCheck(this, "Check1", "点名表示", {3900, 6400, 1800, 255});
    Check2 = ui::makeCheck(this, "Check2", "標高表示", {3900, 6650, 1800, 255});
    cmdHyouzi = ui::makeButton(this, "cmdHyouzi", "表示", {5800, 6500, 1000, 375});
    cmdEnd = ui::makeButton(this, "cmdEnd", "ＣＡＮ", {7800, 6500, 1000, 375});

    connect(Toolbar1, &QToolButton::clicked, this, [this] { Toolbar1_ButtonClick(); });
    connect(Toolbar2, &QToolButton::clicked, this, [this] { Toolbar2_ButtonClick(); });
    connect(Toolbar3, &QToolButton::clicked, this, [this] { Toolbar3_ButtonClick(); });
    connect(Toolbar4, &QToolButton::clicked, this, [this] { Toolbar4_ButtonClick(); });
    connect(Toolbar5, &QToolButton::clicked, this, [this] { Toolbar5_ButtonClick(); });
    connect(Toolbar6, &QToolButton::clicked, this, [this] { Toolbar6_ButtonClick(); });
    connect(Toolbar7, &QToolButton::clicked, this, [this] { Toolbar7_ButtonClick(); });
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    plot::takeTypedMeshPitch(Combo1, this, [this] { Combo1_Click(); });
    connect(cmdHyouzi, &QPushButton::clicked, this, [this] { cmdHyouzi_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    Picture1->onMouseDown = [this](int b, int s, double x, double y) { Picture1_MouseDown(b, s, x, y); };
    Picture1->onMouseMove = [this](int b, int s, double x, double y) { Picture1_MouseMove(b, s, x, y); };
    Picture1->onMouseUp = [this](int b, int s, double x, double y) { Picture1_MouseUp(b, s, x, y); };
}

frmGR_Kakuti::~frmGR_Kakuti() = default;

frmGR_Kakuti* frmGR_Kakuti::current() { return dynamic_cast<frmGR_Kakuti*>(PlotCanvas::current()); }

QPointer<frmGR_Kakuti> frmGR_Kakuti::openIn(ui::MdiFrame* frame, int left, int top,
                                            const std::function<void(frmGR_Kakuti&)>& settings) {
    QPointer<frmGR_Kakuti> plot = new frmGR_Kakuti(frame);
    plot->setDeleteOnUnload(true);
    if (settings) settings(*plot);
    if (frame)
        frame->showChild(plot);
    else
        plot->showModeless();
    if (plot && plot->isLoaded()) {
        plot->setLeft(left);
        plot->setTop(top);
    }
    return plot;
}

bool frmGR_Kakuti::maximised() const { return container()->isMaximized(); }

void frmGR_Kakuti::Form_Load() {
    makeCurrent();
    Move(30, 1380, 9050, 7100);
    auto& g = site::gs();
    orientation = 2;
    g.PlotOpen = 1;
    g.PlotMarkColor = 1;
    g.PickLineShown = 0;
    Check1->setChecked(true);
    Check2->setChecked(false);
    Check2->setText(ui::qs("標高表示"));
    Combo1->clear();
    for (const char* item : {"0m", "10m", "20m", "25m", "50m", "100m", "200m", "250m", "500m", "1000m"})
        Combo1->addItem(ui::qs(item));
    Combo1->setEditText(ui::qs("方眼ピッチ"));
    Toolbar2->setChecked(false);
    data = PlotData{};
    data.entries.reserve(kPlotCapacity);
    view = PlotExtent{};
    map = PlotMap{};
    zoomState = 0;
    pickCount = 0;
    pickX.assign(1, 0.0);
    pickY.assign(1, 0.0f);
    mode_ = g.PlotMode;
    loadMode();
}

void frmGR_Kakuti::loadMode() {
    auto& g = site::gs();
    std::unique_ptr<ui::ProgressWindow> bar;
    try {
        if (mode_ == 17) {
            const int32_t n = bas_ContRadialobsCount::CountSpotHeights();
            if (g.AbortFlag != 0) {
                unload();
                return;
            }
            bas_ContRadialobsCount::LoadSpotHeights(data.entries, n);
            if (g.AbortFlag != 0) {
                unload();
                return;
            }
        } else {
            PlotProgress progress;
            progress.begin = [&bar](int32_t max) {
                bar = std::make_unique<ui::ProgressWindow>();
                bar->Move(2000, 1060);
                bar->setCaption("座標データ読み込み中");
                bar->setBarVisible(true);
                bar->setMin(1);
                bar->setMax(max);
                bar->showModeless();
            };
            progress.step = [&bar](int32_t n) {
                if (bar) bar->setValue(n);
            };
            PlotLoad load = loadPlotData(mode_, g.GenbaFolder, g.Trvmax, progress);
            if (bar) bar->unload();
            bar.reset();
            if (load.message) {
                ui::MsgBox(load.message->text, ui::Icon::Critical, ui::Buttons::OK, load.message->title);
                unload();
                return;
            }
            data = std::move(load.data);
            if (mode_ == 16) Check2->setText(ui::qs("追加距離表示"));
        }
        if (!fitAllExtent(data.entries)) {
            // Nothing but empty slots (or nothing at all): there is no extent to fit.
            const PlotMessage m = noPointsMessage();
            ui::MsgBox(m.text, ui::Icon::Critical, ui::Buttons::OK, m.title);
            unload();
            return;
        }
    } catch (const text::RuntimeError& e) {
        if (bar) bar->unload();
        site::bas_GenbaKanri::ShowError(e);
        unload();
        return;
    }
    FitAll();
}

void frmGR_Kakuti::FitAll() {
    try {
        zoomState = 0;
        const auto extent = fitAllExtent(data.entries);
        if (!extent) return;
        view = *extent;
        Redraw(view);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmGR_Kakuti::Redraw(PlotExtent& v) {
    ui::WaitCursor wait;
    // The plot goes onto the picture with the copy pen even while a pick has left the
    // inverting pen of the rubber band set (a grid choice redraws without erasing the
    // pick line): drawn inverting, identical marks would take each other away. The pen
    // the pick set is given back afterwards.
    const int pen = Picture1->DrawMode();
    Picture1->setDrawMode(ui::PictureBox::CopyPen);
    bas_PointplotterZukaku::FitPlot(*Picture1, maximised(), v.xMin, v.yMin, v.xMax, v.yMax, map, orientation);
    DrawLinks();
    drawMarks();
    Picture1->setDrawMode(pen);
}

void frmGR_Kakuti::drawMarks() {
    const int m = maximised() ? 0 : 1;
    const bool max = m == 0;
    for (const PlotEntry& e : data.entries) {
        const PicturePoint p = toPicture(map, orientation, e.X, e.Y);
        Picture1->setFillColor(kWhite);
        Picture1->setFillStyle(ui::PictureBox::FillSolid);
        uint32_t outline = ui::vbBlack;
        double radius = max ? 20 : 30;
        if (mode_ == 14) {
            radius = max ? 30 : 40;
        } else {
            switch (e.kind) {
            case 1:
            case 21: outline = ui::vbRed; break;
            case 20: outline = kGreen; break;
            case 22: outline = kMagenta; break;
            default: break;
            }
        }
        Picture1->Circle(p.x, p.y, radius, outline);
        if (Check1->isChecked()) {
            Picture1->setForeColor(kBlue);
            Picture1->setCurrentX(p.x + labels_.nameX[m]);
            Picture1->setCurrentY(p.y + labels_.nameY[m]);
            Picture1->Print(text::trimmed(e.name));
        }
        if (Check2->isChecked() && std::abs(e.H) > 0.000001) {
            Picture1->setForeColor(kHeightBrown);
            Picture1->setCurrentX(p.x + labels_.heightX[m]);
            Picture1->setCurrentY(p.y + (Check1->isChecked() ? labels_.heightYBelowName[m] : labels_.heightYAlone[m]));
            Picture1->Print(text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(e.H, 9, 2)));
        }
    }
    // The known points of the control-point network: a white disc and three rings.
    const size_t known = std::min(data.knownNames.size(), data.entries.size());
    for (size_t k = 0; k < known; ++k) {
        const PicturePoint p = toPicture(map, orientation, data.entries[k].X, data.entries[k].Y);
        Picture1->setFillColor(kWhite);
        Picture1->setFillStyle(ui::PictureBox::FillSolid);
        Picture1->Circle(p.x, p.y, max ? 40 : 50, ui::vbBlack);
        Picture1->setFillStyle(ui::PictureBox::FillTransparent);
        for (double r : max ? std::array<double, 3>{45, 50, 55} : std::array<double, 3>{55, 60, 65})
            Picture1->Circle(p.x, p.y, r, ui::vbBlack);
    }
}

std::array<double, 4> frmGR_Kakuti::ToScreen(double x1, double y1, double x2, double y2) {
    const PicturePoint a = toPicture(map, orientation, x1, y1);
    const PicturePoint b = toPicture(map, orientation, x2, y2);
    Picture1->setFillStyle(ui::PictureBox::FillTransparent);
    return {a.x, a.y, b.x, b.y};
}

void frmGR_Kakuti::DrawLinks() {
    const std::filesystem::path folder = site::gs().GenbaFolder;
    const bool max = maximised();
    auto line = [this](const PlotCoord& a, const PlotCoord& b, uint32_t colour) {
        const auto s = ToScreen(a.X, a.Y, b.X, b.Y);
        Picture1->Line(s[0], s[1], s[2], s[3], colour);
    };
    switch (mode_) {
    case 11:
    case 17: {
        const std::filesystem::path file =
            mode_ == 11 ? parcel::parcelFilePath(folder) : contour::breakLineFilePath(folder);
        if (!std::filesystem::exists(file) || (fileLinksShown_ && !fileLinksShown_())) return;
        auto reader = parcel::ParcelReader::fromFile(file);
        const LinkRoutes routes = readLinkRoutes(reader);
        for (const LinkRoute& route : routes.routes) {
            const RouteDrawing d = routeDrawing(route, routeVertices(mode_, route, data.entries));
            if (d.labelAt) {
                const PicturePoint p = toPicture(map, orientation, d.labelAt->X, d.labelAt->Y);
                Picture1->setForeColor(kRoutePurple);
                Picture1->setCurrentX(p.x);
                Picture1->setCurrentY(p.y);
                Picture1->Print(route.name);
                Picture1->setForeColor(kDarkGreen);
                Picture1->setCurrentX(p.x);
                Picture1->setCurrentY(p.y + (max ? 90 : 150));
                Picture1->Print(route.category);
            }
            const uint32_t colour = mode_ == 17 ? kDarkGreen : route.type == 1 ? ui::vbBlack : kMagenta;
            for (const auto& [a, b] : d.segments) line(a, b, colour);
        }
        if (routes.zeroPointRoute) {
            const PlotMessage m = zeroPointMessage(mode_, *routes.zeroPointRoute);
            ui::MsgBox(m.text, ui::Icon::Critical, ui::Buttons::OK, m.title);
        }
        break;
    }
    case 14:
        for (const auto& [a, b] : directionLines(data, map.s)) line(a, b, ui::vbBlack);
        break;
    case 15:
        if (entryCount() >= 2) {
            const PlotEntry& lo = entry(entryCount() - 1);
            const PlotEntry& hi = entry(entryCount());
            line({lo.X, lo.Y}, {hi.X, hi.Y}, ui::vbBlack);
        }
        break;
    default:
        break;
    }
}

void frmGR_Kakuti::Combo1_Click() {
    try {
        ui::WaitCursor wait;
        std::string item = Combo1->currentText().toStdString();
        if (!item.empty()) item.pop_back();  // the "m"
        const int16_t pitch = text::CInt(text::Val(item));
        site::bas_Mesh_Sakusei::MakeMesh(pitch, view.xMin, view.yMin, view.xMax, view.yMax);
        Redraw(view);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmGR_Kakuti::cmdHyouzi_Click() {
    try {
        bas_Kakuti::ErasePickLine(*this);
        Redraw(view);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmGR_Kakuti::Toolbar1_ButtonClick() {
    bas_Kakuti::ErasePickLine(*this);
    FitAll();
}

void frmGR_Kakuti::Toolbar2_ButtonClick() {
    bas_Kakuti::ErasePickLine(*this);
    zoomState = 1;
    Toolbar2->setChecked(true);  // released when the drag of the zoom rectangle ends
}

void frmGR_Kakuti::zoomBy(double outward) {
    try {
        bas_Kakuti::ErasePickLine(*this);
        const double a = 0.15 * std::abs(view.xMax - view.xMin);
        const double b = 0.15 * std::abs(view.yMax - view.yMin);
        zoomState = 2;
        view.xMin -= outward * a;
        view.yMin -= outward * b;
        view.xMax += outward * a;
        view.yMax += outward * b;
        Redraw(view);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmGR_Kakuti::Toolbar3_ButtonClick() { zoomBy(-1); }

void frmGR_Kakuti::Toolbar4_ButtonClick() { zoomBy(1); }

void frmGR_Kakuti::Toolbar5_ButtonClick() {
    orientation = orientation == 1 ? 2 : 1;
    bas_Kakuti::ErasePickLine(*this);
    FitAll();
}

void frmGR_Kakuti::eraseThePickLineWith(ui::Form* window, int16_t plotTool) {
    // However the window goes (its end button, its close box), the red lines drawn for its
    // picks go with it, and a tool's picks stop going to it.
    connect(window, &ui::Form::unloaded, this, [this, plotTool] {
        if (plotTool != 0 && site::gs().PlotTool == plotTool) site::gs().PlotTool = 0;
        bas_Kakuti::ErasePicks(pickPicture());
    });
}

void frmGR_Kakuti::Toolbar6_ButtonClick() {
    if (area_) area_->unload();
    if (!kyori_) {
        kyori_ = new frmG_Kyori(this);
        eraseThePickLineWith(kyori_, 115);
    }
    kyori_->setExactTotal(exactTotal_);
    kyori_->showModeless();
}

void frmGR_Kakuti::Toolbar7_ButtonClick() {
    if (kyori_) kyori_->unload();
    if (const char* word = areaRefusalWord(site::gs().PlotMode)) {
        ui::MsgBox(std::string(word) + "データの「面積測定」は、ここではできません。", ui::Icon::Critical, ui::Buttons::OK,
                   "エラー");
        return;
    }
    if (!area_) {
        area_ = new frmG_Area(this);
        eraseThePickLineWith(area_, 119);
    }
    area_->showModeless();
}

void frmGR_Kakuti::cmdEnd_Click() {
    auto& g = site::gs();
    g.PlotOpen = 0;
    try {
        text::removeFile(text::sitePath(g.GenbaFolder, site::bas_Mesh_Sakusei::MeshFileName));
    } catch (const text::RuntimeError&) {
        // A grid file that cannot be removed is not reported.
    }
    g.PlotTool = 0;
    if (kyori_) kyori_->unload();
    if (area_) area_->unload();
    unload();
    if (endClosesFrame_) endClosesFrame_->close();
}

void frmGR_Kakuti::Form_Resize() {
    const int W = ui::pixelsToTwips(width());
    const int H = ui::pixelsToTwips(height());
    // A window too small for the layout keeps its controls where they were.
    if (W - 50 <= 0 || H - 1100 <= 0) return;
    auto place = [](QWidget* w, int left, int top, int width, int height) {
        ui::placeTwips(w, {left, top, width, height});
    };
    const ui::Twips x = ui::twipsOf(lbl_X), y = ui::twipsOf(lbl_Y), c = ui::twipsOf(Combo1);
    const ui::Twips e = ui::twipsOf(cmdEnd), h = ui::twipsOf(cmdHyouzi);
    const ui::Twips c1 = ui::twipsOf(Check1), c2 = ui::twipsOf(Check2);
    place(Toolbar0, 0, 0, W, 420);
    place(Picture1, 0, 430, W - 50, H - 1100);
    place(lbl_X, x.left, H - 500, W + 500, x.height);
    place(lbl_Y, y.left, H - 300, W + 500, y.height);
    place(Combo1, x.left + 1800, H - 450, c.width, c.height);
    place(cmdEnd, W - 1200, H - 500, e.width, e.height);
    place(cmdHyouzi, W - 1200 - 2000, H - 500, h.width, h.height);
    place(Check1, W - 1200 - 2000 - 2000, H - 600, c1.width, c1.height);
    place(Check2, W - 1200 - 2000 - 2000, H - 350, c2.width, c2.height);
}

void frmGR_Kakuti::unloadWithTools(bool plotToo)
{
    if (kyori_)
        kyori_->unload();
    if (area_)
        area_->unload();
    if (plotToo && isLoaded())
        unload();
}

}  // namespace zv::plot
