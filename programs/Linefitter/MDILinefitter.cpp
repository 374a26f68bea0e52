/*
 * Runs the regression program's window flow: the frame loads the step panel, and each button marks
 * its step and then does that step's work. Data passes between the steps as files in the site
 * folder and through the shared state of site::gs(), not through members. The calculation is
 * handed to CalcRegressionLine, and its outcome is turned into message boxes here. MarkStep comes
 * first in each click handler, because it also closes the plot left from an earlier step. Both
 * windows are held in QPointers, so a window that was deleted elsewhere reads as null.
 */
#include "MDILinefitter.h"

#include "bas_Linefitter_Keisan.h"
#include "control/files/LinefitterFiles.h"
#include "forms/CorrectionProgram.h"
#include "frmLinefitterData.h"
#include "plot/frmGR_Kakuti.h"
#include "site/bas_GenbaKanri.h"
#include "site/bas_RunEXE.h"
#include "site/forms/ProgramFrameStart.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

namespace zv::linefitter {

namespace {

namespace K = bas_Linefitter_Keisan;
constexpr const char* kCaption = "回帰直線の計算";
constexpr int kStepPitch = 660;

// The plot labels of this program: name and height start further from the mark than in
// the other programs' plot windows.
plot::frmGR_Kakuti::LabelPlacement regressionLabels()
{
    plot::frmGR_Kakuti::LabelPlacement p;
    p.nameX[0] = 80;
    p.nameX[1] = 100;
    p.nameY[0] = p.nameY[1] = -50;
    p.heightX[0] = 60;
    p.heightX[1] = 90;
    p.heightYBelowName[0] = 30;
    p.heightYBelowName[1] = 80;
    p.heightYAlone[0] = p.heightYAlone[1] = -50;
    return p;
}

}  // namespace

frmLinefitter::frmLinefitter(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmLinefitter");
    setCaption(kCaption);
    ui::Panel* SSPanel[7];
    // Steps count from 1: step 1 sits at 60 and step 6 at 60 + 5 * 660 = 3360.
    auto top = [](int step) { return 60 + (step - 1) * kStepPitch; };
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdData, "cmdData", "データ 作成", top(1)},
                          {&cmdDataSyuusei, "cmdDataSyuusei", "データ 修正・出力", top(2)},
                          {&cmdKeisan, "cmdKeisan", "回帰直線の計算", top(3)},
                          {&cmdGR, "cmdGR", "結果グラフィックス", top(4)},
                          {&cmdKekka, "cmdKekka", "計算結果表示・出力", top(5)},
                          {&cmdEnd, "cmdEnd", "終了", top(6)}},
                         60, 2700, 615, 75);
    // The buttons' panels start at index 1 of the array and slot 0 is left out. In `panels` the
    // index is therefore the step less one: panels[0] belongs to cmdData and panels[5] to cmdEnd.
    panels.assign(SSPanel + 1, SSPanel + 7);
    const QFont font = ui::designFont("ＭＳ Ｐゴシック", 11.25);
    for (QPushButton* b : {cmdData, cmdDataSyuusei, cmdKeisan, cmdGR, cmdKekka, cmdEnd})
        b->setFont(font);
    connect(cmdData, &QPushButton::clicked, this, [this] { cmdData_Click(); });
    connect(cmdDataSyuusei, &QPushButton::clicked, this, [this] { cmdDataSyuusei_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdGR, &QPushButton::clicked, this, [this] { cmdGR_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

// A plot window without a subwindow is deleted here; one that has a subwindow is left to it. If
// the plot is already gone, plot_ is null and nothing happens.
frmLinefitter::~frmLinefitter()
{
    if (plot_ && !plot_->subWindow())
        delete plot_.data();
}

void frmLinefitter::Form_Load() { Move(30, 1100, 2955, 4725); }

plot::frmGR_Kakuti* frmLinefitter::plotWindow() const { return plot_ && plot_->isLoaded() ? plot_.data() : nullptr; }

// Null only resets the colours and closes the plot, which is how the frame uses it on unload. The
// green is painted after the reset, since the reset would otherwise wipe it.
void frmLinefitter::MarkStep(ui::Panel* panel)
{
    const uint32_t face = ui::buttonFace();
    // Comparing i + 1 with the size leaves out the last panel and also holds for an empty list,
    // where size() - 1 would wrap round.
    for (size_t i = 0; i + 1 < panels.size(); ++i)
        ui::setBackColor(panels[i], face);
    if (panel)
        ui::setBackColor(panel, ui::vbGreen);
    if (plot_ && plot_->isLoaded())
        plot_->unloadWithTools();
}

void frmLinefitter::cmdData_Click()
{
    MarkStep(panels[0]);
    // The question appears only when a data file exists. Any answer but OK leaves the file and
    // opens no editor, though the step stays marked.
    if (const auto found = text::findFile(site::gs().GenbaFolder, control::kLinefitterDataFile)) {
        if (ui::MsgBox("今までのデータが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel, "回帰直線データ作成") !=
            ui::Answer::OK)
            return;
        std::error_code ec;
        std::filesystem::remove(*found, ec);
    }
    frmLinefitterData editor(this);
    editor.showModal();
}

void frmLinefitter::cmdDataSyuusei_Click()
{
    MarkStep(panels[1]);
    site::bas_GenbaKanri::OpenInViewer(control::kLinefitterDataFile);
}

void frmLinefitter::cmdKeisan_Click()
{
    MarkStep(panels[2]);
    auto& g = site::gs();
    // Cleared before the run because it is tested after it: a flag left set by earlier work would
    // suppress the closing box.
    g.AbortFlag = 0;
    K::Outcome outcome;
    try {
        outcome = K::CalcRegressionLine(g.GenbaFolder);
    } catch (const text::RuntimeError& e) {
        // An error gets its own box and returns, so "計算 終了" is not shown after it.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // Neither stop is a fault: the abort flag stays clear and the closing box follows.
    if (outcome.stop == K::Stop::TooManyPoints)
        ui::MsgBox(K::StopMessage(outcome), ui::Icon::Critical, ui::Buttons::OK, "エラー");
    else if (outcome.stop == K::Stop::ParallelToY)
        ui::MsgBox(K::StopMessage(outcome), ui::Icon::Exclamation, ui::Buttons::OK, "Linefitter");
    if (g.AbortFlag != 0)
        return;
    ui::MsgBox("**  計算 終了  **", ui::Icon::Information, ui::Buttons::OK, "回帰直線");
}

void frmLinefitter::cmdGR_Click()
{
    MarkStep(panels[3]);
    // Set before openIn, so the mode is already in place while the window opens. MarkStep has by
    // now unloaded any earlier plot, so plot_ is free to take the new one.
    site::gs().PlotMode = 15;
    plot_ = plot::frmGR_Kakuti::openIn(frame_, 3050, 1100, [](plot::frmGR_Kakuti& plot) {
        plot.setLabelPlacement(regressionLabels());
        plot.setExactDistanceTotal(true);
    });
}

void frmLinefitter::cmdKekka_Click()
{
    MarkStep(panels[4]);
    try {
        text::setReadOnly(site::gs().GenbaFolder + K::ReportFileName, true);
    } catch (...) {
        // No report yet: the viewer is started with its name all the same.
    }
    site::bas_GenbaKanri::OpenInViewer(K::ReportFileName);
}

void frmLinefitter::cmdEND_Click()
{
    MarkStep(panels[5]);
    auto& g = site::gs();
    g.PlotTool = 0;
    g.PlotMode = 0;
    // The frame pointer is copied first because the panel is set to be deleted on unload: after
    // unload() this object's members must not be touched.
    ui::MdiFrame* frame = frame_;
    unload();
    if (frame)
        frame->unload();
}

MDILinefitter::MDILinefitter(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDILinefitter");
    setCaption(kCaption);
    QToolBar* bar = addToolbar("Toolbar1");
    Toolbar1 = addToolButton(bar, "Toolbar1", "座標ファイル",
                             QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             [this] { Toolbar1_ButtonClick(); });
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// Same rule as for the plot: only a panel that has no subwindow is deleted here.
MDILinefitter::~MDILinefitter()
{
    if (panel_ && !panel_->subWindow())
        delete panel_.data();
}

frmLinefitter* MDILinefitter::stepPanel() const { return panel_ && panel_->isLoaded() ? panel_.data() : nullptr; }

void MDILinefitter::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    // When the start is refused no panel is made, so panel_ stays null. That is why stepPanel()
    // can return null and the unload handler tests the pointer.
    if (!site::forms::StartProgramFrame(*this, kCaption))
        return;
    panel_ = new frmLinefitter(this, this);
    panel_->setDeleteOnUnload(true);
    ui::showFixedChild(this, panel_);
}

void MDILinefitter::MDIForm_Unload(bool&)
{
    // Closes the plot window and its tools together with the frame.
    if (panel_)
        panel_->MarkStep(nullptr);
}

void MDILinefitter::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

}  // namespace zv::linefitter
