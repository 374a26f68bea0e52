/*
 * Runs the contour program as a menu of steps, where each button first calls MarkStep to close the
 * windows of the step before and then opens its own through show(). The steps pass data on through
 * files in the site folder: the contour step needs the spot-height range file, and the DXF step
 * needs the run file. The method and dialect are kept in the shared VerazovState. Window pointers
 * are guarded, because the windows delete themselves when they are unloaded.
 */
#include "frmContour.h"

#include "contour/bas_ContKessenRadialobs.h"
#include "contour/ContourRunFile.h"
#include "contour/forms/frmHyoukouData.h"
#include "contour/forms/frmKessenData.h"
#include "contour/forms/frmKessenDataIn.h"
#include "contour/SpotHeightRanges.h"
#include "forms/StepMenu.h"
#include "frmToukousen.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"
#include "ui/Twips.h"
#include "VerazovState.h"
#include "VerazovWindows.h"

#include <QFrame>
#include <QPushButton>

#include <vector>

namespace zv::verazov {

using forms::makeStepButton;
using forms::markPanel;
using forms::StepButton;
using forms::StepGreen;

frmContour::frmContour(VerazovState& state, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), state_(state), frame_(frame)
{
    setObjectName("frmContour");
    setCaption("等高線の作成");
    const StepButton b1 = makeStepButton(this, 1, "cmdHyoukou", "標高点データ選択", 60);
    const StepButton b2 = makeStepButton(this, 2, "cmdSankaku", "結線データの作成", 720);
    const StepButton b3 = makeStepButton(this, 3, "cmdContour", "等高線の作成", 1380);
    const StepButton b4 = makeStepButton(this, 4, "cmdDXF", "等高線 ＤＸＦ 変換", 2160);
    const StepButton b5 = makeStepButton(this, 5, "cmdEnd", "終了", 2940);
    SSPanel1 = b1.panel;
    SSPanel2 = b2.panel;
    SSPanel3 = b3.panel;
    SSPanel4 = b4.panel;
    SSPanel5 = b5.panel;
    cmdHyoukou = b1.button;
    cmdSankaku = b2.button;
    cmdContour = b3.button;
    cmdDXF = b4.button;
    cmdEnd = b5.button;

    // The rule between the data and calculation steps and the DXF step.
    Line1 = new QFrame(this);
    Line1->setObjectName("Line1");
    // Without a frame shape, the rule is simply the filled background of a widget 45 twips high,
    // so it shows only with the automatic fill switched on.
    Line1->setFrameShape(QFrame::NoFrame);
    Line1->setAutoFillBackground(true);
    ui::placeTwips(Line1, {60, 2055, 2700, 45});
    ui::setBackColor(Line1, 0xC00000);

    connect(cmdHyoukou, &QPushButton::clicked, this, [this] { cmdHyoukou_Click(); });
    connect(cmdSankaku, &QPushButton::clicked, this, [this] { cmdSankaku_Click(); });
    connect(cmdContour, &QPushButton::clicked, this, [this] { cmdContour_Click(); });
    connect(cmdDXF, &QPushButton::clicked, this, [this] { cmdDXF_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    Move(30, 1100, 2955, 4245);
}

frmContour::~frmContour()
{
    // Windows shown inside the frame belong to it; windows of their own go with the menu.
    for (ui::Form* f : std::initializer_list<ui::Form*>{spot_.data(), lines_.data(), chooser_.data(), dxf_.data()})
        if (f && !f->subWindow())
            delete f;
}

// A guarded pointer turns null only when the window is deleted. The loaded test also rules out one
// that is unloaded but still exists, so callers get either an open window or nullptr.
frmHyoukouData* frmContour::spotHeightMenu() const { return spot_ && spot_->isLoaded() ? spot_.data() : nullptr; }
frmKessenData* frmContour::breakLineMenu() const { return lines_ && lines_->isLoaded() ? lines_.data() : nullptr; }
frmToukousen* frmContour::methodChooser() const
{
    return chooser_ && chooser_->isLoaded() ? chooser_.data() : nullptr;
}
ui::Form* frmContour::dxfWindow() const { return dxf_ && dxf_->isLoaded() ? dxf_.data() : nullptr; }

// Called at the start of each step, and with nullptr by the frame when it closes. The menu's own
// step windows go first, then the plot windows, then whatever is left in the frame.
void frmContour::MarkStep(ui::Panel* panel)
{
    markPanel({SSPanel1, SSPanel2, SSPanel3, SSPanel4}, panel, StepGreen);
    // The menus close their own windows (range grid, entry, plot, method windows) with them.
    for (ui::Form* f : std::initializer_list<ui::Form*>{dxf_.data(), chooser_.data(), lines_.data(), spot_.data()})
        if (f)
            f->unload();
    contour::forms::unloadPlotWindows();
    if (frame_) {
        // Closing one window may close (and delete) others: hold them by guarded pointers.
        std::vector<QPointer<ui::Form>> rest;
        // The windows are gathered before any is closed, since closing them changes what the frame
        // holds. The menu leaves itself out and so stays open from step to step.
        for (ui::Form* f : frame_->childForms())
            if (f != this)
                rest.emplace_back(f);
        for (const auto& f : rest)
            if (f && f->isLoaded())
                f->unload();
    }
}

// Takes over a newly made window: it deletes itself on unload, and the guarded pointer then
// becomes null by itself. The pointer is set before the window is shown, so the accessors can
// already find it while it loads.
template <class W>
void frmContour::show(QPointer<W>& window, W* made)
{
    window = made;
    made->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, made);
}

void frmContour::cmdHyoukou_Click()
{
    MarkStep(SSPanel1);
    show(spot_, new frmHyoukouData(frame_));
}

void frmContour::cmdSankaku_Click()
{
    MarkStep(SSPanel2);
    show(lines_, new frmKessenData(frame_));
}

void frmContour::cmdContour_Click()
{
    // Comes before the checks, so the windows of the former step are closed even when this step
    // cannot go on.
    MarkStep(SSPanel3);
    auto& g = site::gs();
    if (!text::findFile(g.GenbaFolder, contour::kSpotHeightRangeFile)) {
        ui::MsgBox("標高点データが選択されていません。\n\n「標高点データ選択」 からやり直してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "等高線の作成");
        return;
    }
    // Densifies the break lines before a method can be chosen, since the method windows load the
    // densified points. If it is stopped, the chooser does not open.
    contour::bas_ContKessenRadialobs::ContKessenRadialobs();
    if (g.AbortFlag != 0)
        return;
    show(chooser_, new frmToukousen(state_, frame_));
}

// Takes the method and dialect from the run file of the site rather than from memory, so a result
// made in an earlier session can be converted too.
void frmContour::cmdDXF_Click()
{
    MarkStep(SSPanel4);
    auto& g = site::gs();
    if (!text::findFile(g.GenbaFolder, contour::kContourRunFile)) {
        ui::MsgBox("等高線の作成ファイルがありません。\n\n「等高線の作成」からやり直してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "等高線ＤＸＦ変換");
        return;
    }
    try {
        // Read into a local first: if the file cannot be read, the exception leaves the method and
        // dialect of the state as they were.
        const contour::ContourRun run = contour::readContourRun(g.GenbaFolder);
        state_.ContourMethod = run.method;
        state_.SimaDialect = run.dialect;
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    if (ui::Form* window = makeDxfWindow(state_))
        show(dxf_, window);
}

// Closes the step windows before it clears the state they share. Unlike closing the frame
// directly, this way out also removes the grid-node file.
void frmContour::cmdEnd_Click()
{
    MarkStep(SSPanel5);
    // Zero stands for no method and no dialect; cmdDXF_Click sets both again from the run file.
    state_.ContourMethod = 0;
    state_.SimaDialect = 0;
    try {
        text::removeFile(text::sitePath(site::gs().GenbaFolder, "Mesh.sav"));
    } catch (const text::RuntimeError&) {
        // The end goes on whatever fails; a grid-node file left behind does no harm.
    }
    unload();
    if (frame_)
        frame_->unload();
}

}  // namespace zv::verazov
