/*
 * Drives the step menu and its drawing sub-menu. In the main menu a button's handler first calls
 * SelectPanel, which recolours the panels and unloads the windows of the other steps, and then
 * starts another program or shows a new window. Windows held in members sit in QPointers, which
 * become null when the window is deleted, so a step that was closed needs no clearing up here. The
 * flag ending_ tells Form_Unload that cmdEnd_Click is already resetting the shared state and
 * closing the frame.
 */
#include "frmSpotprofile.h"

#include "contour/bas_ContKessenRadialobs.h"
#include "contour/forms/frmHyoukouData.h"
#include "contour/forms/frmKessenData.h"
#include "contour/forms/frmKessenDataIn.h"
#include "corridor/forms/frmGR_Oudan.h"
#include "corridor/forms/SectionGraphics.h"
#include "frmRD_Pran.h"
#include "route/forms/frmRDJyuOudan_toSima.h"
#include "site/bas_RunEXE.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QPushButton>

#include <vector>

namespace zv::spotprofile {

namespace {

// The frame shape is switched off and the background filled, so that the widget shows as a plain
// coloured bar.
QFrame* blueRule(QWidget* parent, const char* name, int top)
{
    auto* rule = new QFrame(parent);
    rule->setObjectName(name);
    rule->setFrameShape(QFrame::NoFrame);
    rule->setAutoFillBackground(true);
    ui::placeTwips(rule, {60, top, 2730, 45});
    ui::setBackColor(rule, 0xC00000);
    return rule;
}

}  // namespace

frmSpotprofile::frmSpotprofile(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmSpotprofile");
    setCaption(Caption);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    // The order of the rows matters: the handlers pass their row's place, 1 to 9, to SelectPanel,
    // so a row put in between shifts the numbers of all that follow.
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdCent, "cmdCent", "中心線測量", 60},
                          {&cmdHyoukou, "cmdHyoukou", "標高点データ選択", 870},
                          {&cmdSankaku, "cmdSankaku", "結線データの作成", 1560},
                          {&cmdContour, "cmdContour", "縦・横断データの作成", 2250},
                          {&cmdGKSJyudan, "cmdGKSJyudan", "縦断面グラフィック", 3060},
                          {&cmdGKSOudan, "cmdGKSOudan", "横断面グラフィック", 3750},
                          {&cmdJyuOudan, "cmdJyuOudan", "縦・横断図作成", 4440},
                          {&cmdRDSim, "cmdRDSim", "縦・横断 → SIMA変換", 5130},
                          {&cmdEnd, "cmdEnd", "終了", 5820}},
                         60, 2730, 600, 60);
    // The tops put the rules into the gaps between groups of buttons: 765 lies between the rows at
    // 60 and 870, 2955 between those at 2250 and 3060.
    Line1 = blueRule(this, "Line1", 765);
    Line2 = blueRule(this, "Line2", 2955);
    connect(cmdCent, &QPushButton::clicked, this, [this] { cmdCent_Click(); });
    connect(cmdHyoukou, &QPushButton::clicked, this, [this] { cmdHyoukou_Click(); });
    connect(cmdSankaku, &QPushButton::clicked, this, [this] { cmdSankaku_Click(); });
    connect(cmdContour, &QPushButton::clicked, this, [this] { cmdContour_Click(); });
    connect(cmdGKSJyudan, &QPushButton::clicked, this, [this] { cmdGKSJyudan_Click(); });
    connect(cmdGKSOudan, &QPushButton::clicked, this, [this] { cmdGKSOudan_Click(); });
    connect(cmdJyuOudan, &QPushButton::clicked, this, [this] { cmdJyuOudan_Click(); });
    connect(cmdRDSim, &QPushButton::clicked, this, [this] { cmdRDSim_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// Deletes just the windows that have no sub-window around them; the others are left to theirs. The
// casts bring three different window types into one list.
frmSpotprofile::~frmSpotprofile()
{
    for (ui::Form* w : {static_cast<ui::Form*>(list_.data()), static_cast<ui::Form*>(creation_.data()),
                        static_cast<ui::Form*>(drawing_.data())})
        if (w && !w->subWindow())
            delete w;
}

// A form can be unloaded and still exist, so a pointer that is not null is not enough to call the
// dialog open.
frmRD_Pran* frmSpotprofile::creation() const { return creation_ && creation_->isLoaded() ? creation_.data() : nullptr; }
frmSpotprofileZu* frmSpotprofile::drawingMenu() const
{
    return drawing_ && drawing_->isLoaded() ? drawing_.data() : nullptr;
}

void frmSpotprofile::Form_Load()
{
    Move(30, 1100, 2955, 7350);
    // No step is chosen yet, so all nine panels start in the button colour.
    for (int i = 1; i <= 9; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
}

void frmSpotprofile::Form_Unload(bool&)
{
    // Reached with ending_ false when the menu is closed other than by its end button; the shared
    // kinds are then reset here. The frame's unload is queued, so that it runs from the event loop
    // after this unload has returned and not in the middle of it. With the frame as context
    // object, the call is dropped if the frame is destroyed first.
    if (!ending_) {
        auto& g = site::gs();
        g.SurveyKind = 0;
        g.ViewKind = 0;
    }
    // Closing the menu ends the program.
    if (!ending_ && frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

void frmSpotprofile::SelectPanel(int panel)
{
    for (int i = 1; i <= 9; ++i)
        ui::setBackColor(SSPanel[i], i == panel ? 0x00FF00u : ui::buttonFace());
    // Only the windows of the chosen step stay open: the menus close their own entry and
    // plot windows with them, and the plot windows go last.
    std::vector<QPointer<ui::Form>> open;
    // Collected as QPointers before anything is unloaded, because closing one window may delete
    // others in the list. A window can also be entered twice, as a member and as a child of the
    // frame; the isLoaded test skips it the second time.
    for (ui::Form* f : {static_cast<ui::Form*>(creation_.data()), static_cast<ui::Form*>(list_.data()),
                        static_cast<ui::Form*>(drawing_.data())})
        open.emplace_back(f);
    // The menu is itself among the frame's possible children and must not close itself here.
    if (frame_)
        for (ui::Form* f : frame_->childForms())
            if (f != this)
                open.emplace_back(f);
    for (const auto& f : open)
        if (f && f->isLoaded())
            f->unload();
    contour::forms::unloadPlotWindows();
}

void frmSpotprofile::showStep(ui::Form* made)
{
    // The window is deleted when it closes, which is why the handlers make a new one at each
    // click. The pointer must not be used after an unload unless a QPointer holds it.
    made->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, made);
}

void frmSpotprofile::cmdCent_Click()
{
    SelectPanel(1);
    site::bas_RunEXE::RunEXE("Axialine.exe");
}

void frmSpotprofile::cmdHyoukou_Click()
{
    SelectPanel(2);
    // With a frame the window gets no parent here and is placed by showStep; without one the menu
    // becomes its parent. The other steps do the same.
    showStep(new contour::forms::frmHyoukouData(frame_, frame_ ? nullptr : this));
}

void frmSpotprofile::cmdSankaku_Click()
{
    SelectPanel(3);
    showStep(new contour::forms::frmKessenData(frame_, frame_ ? nullptr : this));
}

void frmSpotprofile::cmdContour_Click()
{
    SelectPanel(4);
    auto& g = site::gs();
    // Runs before the dialog is made: if it sets the abort flag to 1, no dialog opens and the
    // panel stays marked.
    contour::bas_ContKessenRadialobs::ContKessenRadialobs();
    if (g.AbortFlag == 1)
        return;
    // The dialog takes list_ by reference and creates the result list into it. The list can so
    // outlast the dialog and SelectPanel can close it, but the menu has to live as long as the
    // dialog does.
    creation_ = new frmRD_Pran(list_, frame_, frame_ ? nullptr : this);
    showStep(creation_);
}

// The view kind is 1 for the longitudinal graphics and 2 for the cross-sections, as the two
// handlers below pass it.
void frmSpotprofile::graphics(int16_t viewKind)
{
    // The window reports a missing results file itself and closes.
    try {
        corridor::forms::SectionGraphicsOptions options;
        options.RouteVariant = true;
        corridor::forms::showSectionGraphics(frame_, 1, viewKind, options);
    } catch (const text::RuntimeError&) {
    }
    // Cleared after a normal return as well as after a caught error, so that a stop in the
    // graphics is not taken for an abort by a later step.
    site::gs().AbortFlag = 0;
}

void frmSpotprofile::cmdGKSJyudan_Click()
{
    SelectPanel(5);
    graphics(1);
}

void frmSpotprofile::cmdGKSOudan_Click()
{
    SelectPanel(6);
    graphics(2);
}

void frmSpotprofile::cmdJyuOudan_Click()
{
    SelectPanel(7);
    drawing_ = new frmSpotprofileZu(frame_ ? nullptr : this);
    showStep(drawing_);
}

void frmSpotprofile::cmdRDSim_Click()
{
    SelectPanel(8);
    // No member keeps this window; SelectPanel finds it among the frame's child forms.
    auto* window = new route::forms::frmRDJyuOudan_toSima(frame_ ? nullptr : this, 3030);
    // Captures the frame pointer by value and not the menu, so the callback does not depend on the
    // menu still existing.
    window->showChild = [frame = frame_](ui::Form* companion) { ui::showFixedChild(frame, companion); };
    showStep(window);
}

void frmSpotprofile::cmdEnd_Click()
{
    SelectPanel(9);
    // Has to be set before unload(), or Form_Unload would queue a second closing of the frame.
    ending_ = true;
    auto& g = site::gs();
    g.SurveyKind = 0;
    g.ViewKind = 0;
    try {
        text::removeFile(text::sitePath(g.GenbaFolder, "Mesh.sav"));
    } catch (const text::RuntimeError&) {
        // No grid file is no error.
    }
    // The menu goes first, then the frame, directly and not through the queue as in Form_Unload.
    unload();
    if (frame_ && frame_->isLoaded())
        frame_->unload();
}

frmSpotprofileZu::frmSpotprofileZu(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmSpotprofileZu");
    setCaption("縦・横断図作成");
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdJyudanZu, "cmdJyudanZu", "縦断ﾃﾞｰﾀ→DXFﾌｧｲﾙ変換", 60},
                          {&cmdOudanZu, "cmdOudanZu", "横断ﾃﾞｰﾀ→DXFﾌｧｲﾙ変換", 750},
                          {&cmdEnd, "cmdEnd", "終了", 1440}},
                         60, 2730, 600, 60);
    connect(cmdJyudanZu, &QPushButton::clicked, this, [this] { cmdJyudanZu_Click(); });
    connect(cmdOudanZu, &QPushButton::clicked, this, [this] { cmdOudanZu_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmSpotprofileZu::Form_Load()
{
    Move(3050, 1100, 2955, 2565);
    for (int i = 1; i <= 3; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
}

void frmSpotprofileZu::SelectPanel(int panel)
{
    // Stops at 2 because the end button's panel is not marked. Unlike the main menu's method of
    // this name, this one closes no windows.
    for (int i = 1; i <= 2; ++i)
        ui::setBackColor(SSPanel[i], i == panel ? 0xFFFF00u : ui::buttonFace());
}

void frmSpotprofileZu::cmdJyudanZu_Click()
{
    SelectPanel(1);
    site::bas_RunEXE::RunEXE("Profdrafter.exe");
}

void frmSpotprofileZu::cmdOudanZu_Click()
{
    SelectPanel(2);
    site::bas_RunEXE::RunEXE("Sectdrafter.exe");
}

// showStep has set this window to be deleted on unload, so the main menu's drawing_ becomes null
// afterwards.
void frmSpotprofileZu::cmdEnd_Click() { unload(); }

}  // namespace zv::spotprofile
