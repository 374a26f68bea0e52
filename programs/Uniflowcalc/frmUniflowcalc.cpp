/*
 * Runs the steps of the program from one column of buttons. A click first goes through SelectStep,
 * which unloads the conditions window and the section graphics, and then opens the step's own
 * window or a file in the viewer. The steps hand data on through files in the current site's
 * GenbaFolder, not through this class. Panel and frame end together: closing the panel queues the
 * frame's unload, while the end button sets ending_ and unloads both itself.
 */
#include "frmUniflowcalc.h"

#include "corridor/forms/frmGR_Oudan.h"
#include "corridor/forms/SectionGraphics.h"
#include "forms/StepPanels.h"
#include "frmUniflowcalcKeisan.h"
#include "hydraulics/bas_UniflowcalcKeisan.h"
#include "hydraulics/forms/frmUniflowcalcData.h"
#include "river/RivsectionKekkaFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPushButton>

namespace zv::uniflowcalc {

frmUniflowcalc::frmUniflowcalc(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmUniflowcalc");
    setCaption("等流計算");
    // The column builder takes the addresses of the panel and button members, which have no
    // initial value of their own; Form_Load and SelectStep rely on them being filled here.
    forms::makeStepColumn(
        this, {
                  {&SSPanel1, &cmdData, "cmdData", "断面データ 作成", [this] { cmdData_Click(); }},
                  {&SSPanel2, &cmdKyorihyoData, "cmdKyorihyoData", "断面データ 修正・出力",
                   [this] { cmdKyorihyoData_Click(); }},
                  {&SSPanel3, &cmdOudanGR, "cmdOudanGR", "断面グラフィックス", [this] { cmdOudanGR_Click(); }},
                  {&SSPanel4, &cmdKeisan, "cmdKeisan", "等　流　計　算", [this] { cmdKeisan_Click(); }},
                  {&SSPanel5, &cmdKekka, "cmdKekka", "計算書表示・出力", [this] { cmdKekka_Click(); }},
                  {&SSPanel6, &cmdEnd, "cmdEnd", "終了", [this] { cmdEND_Click(); }},
              });
}

frmUniflowcalc::~frmUniflowcalc()
{
    // The conditions window is created without a parent, so nothing else would delete it while no
    // subwindow holds it. If it is already gone, the QPointer reads null.
    if (keisan_ && !keisan_->subWindow())
        delete keisan_.data();
}

void frmUniflowcalc::Form_Load()
{
    Move(30, 1100, 2955, 4725);
    const uint32_t face = ui::buttonFace();
    for (ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3, SSPanel4, SSPanel5, SSPanel6})
        ui::setBackColor(p, face);
}

void frmUniflowcalc::Form_Unload(bool&)
{
    // Closing the panel ends the program.
    if (keisan_ && keisan_->isLoaded())
        keisan_->unload();
    if (graphics_ && graphics_->isLoaded())
        graphics_->unload();
    // Queued, so that the frame unloads from the event loop and not in the middle of the panel's
    // own unload. Under ending_ this is skipped, because cmdEND_Click unloads the frame itself.
    if (!ending_ && frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

frmUniflowcalcKeisan* frmUniflowcalc::conditionsWindow() const
{
    // A window that is unloaded but not yet deleted counts as closed, so the pointer alone is not
    // enough.
    return keisan_ && keisan_->isLoaded() ? keisan_.data() : nullptr;
}

corridor::forms::frmGR_Oudan* frmUniflowcalc::graphics() const
{
    return graphics_ && graphics_->isLoaded() ? graphics_.data() : nullptr;
}

void frmUniflowcalc::SelectStep(ui::Panel* panel)
{
    const uint32_t face = ui::buttonFace();
    // SSPanel6 is left out: only the end step marks it, and that step closes the panel.
    for (ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3, SSPanel4, SSPanel5})
        ui::setBackColor(p, face);
    ui::setBackColor(panel, ui::vbGreen);
    if (keisan_ && keisan_->isLoaded())
        keisan_->unload();
    if (graphics_ && graphics_->isLoaded())
        graphics_->unload();
}

void frmUniflowcalc::cmdData_Click()
{
    SelectStep(SSPanel1);
    const std::string& folder = site::gs().GenbaFolder;
    // The question comes only when there is a file to lose. Cancel keeps the file, though the step
    // stays marked green and the other windows stay closed.
    if (const auto old = text::findFile(folder, river::kSectionResultFile)) {
        if (ui::MsgBox("今までの断面データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel, "河川横断データ作成") !=
            ui::Answer::OK)
            return;
        std::error_code ec;
        std::filesystem::remove(*old, ec);
    }
    // The grid lives on the stack, which works because showModal returns only after it closes. The
    // old file is already gone by now, so leaving the grid without writing leaves the site with no
    // sections.
    hydraulics::forms::frmUniflowcalcData grid(3050);
    grid.showModal();
}

void frmUniflowcalc::cmdKyorihyoData_Click()
{
    SelectStep(SSPanel2);
    site::bas_GenbaKanri::OpenInViewer(river::kSectionResultFile);
}

void frmUniflowcalc::cmdOudanGR_Click()
{
    SelectStep(SSPanel3);
    // The river cross-sections, drawn as the route programs draw them, with each section's
    // high water level from its own header: this program keeps no marker table.
    corridor::forms::SectionGraphicsOptions o;
    o.RouteVariant = true;
    o.HighWaterFromHeader = true;
    graphics_ = corridor::forms::showSectionGraphics(frame_, 2, 2, o);
}

void frmUniflowcalc::cmdKeisan_Click()
{
    SelectStep(SSPanel4);
    // SelectStep has unloaded the window before, but its object may still exist; it is deleted
    // before the pointer is replaced. Deleting null does nothing.
    delete keisan_.data();
    keisan_ = new frmUniflowcalcKeisan();
    keisan_->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, keisan_);
}

void frmUniflowcalc::cmdKekka_Click()
{
    SelectStep(SSPanel5);
    const std::filesystem::path report = std::filesystem::path(site::gs().GenbaFolder) / hydraulics::bas_UniflowcalcKeisan::kReportFile;
    try {
        text::setReadOnly(report, true);
    } catch (const text::RuntimeError&) {
        // A report that cannot be marked is opened all the same.
    }
    site::bas_GenbaKanri::OpenInViewer(hydraulics::bas_UniflowcalcKeisan::kReportFile);
}

void frmUniflowcalc::cmdEND_Click()
{
    SelectStep(SSPanel6);
    auto& g = site::gs();
    g.SurveyKind = 0;
    g.ViewKind = 0;
    // Must be set before unload(), which runs Form_Unload: otherwise that handler would queue a
    // second unload of the frame. The frame pointer is copied to a local because the panel is set
    // to be deleted on unload, so its members are not read afterwards.
    ending_ = true;
    ui::MdiFrame* frame = frame_;
    unload();
    if (frame && frame->isLoaded())
        frame->unload();
}

}  // namespace zv::uniflowcalc
