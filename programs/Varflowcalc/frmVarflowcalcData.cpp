/*
 * Builds a menu of six buttons, each on its own panel, from one table that pairs the widgets with
 * their handlers. Every handler starts with SelectStep, which moves the highlight and unloads an
 * open graphics window, and then does its own step. The two entry steps ask before an existing
 * data file goes and then run a modal window; the two display steps pass a file name to the
 * viewer. What one step leaves for another is in the files of the site folder, GenbaFolder.
 */
#include "frmVarflowcalcData.h"

#include "corridor/forms/frmGR_Oudan.h"
#include "corridor/forms/SectionGraphics.h"
#include "frmVarflowcalc_Q_Data.h"
#include "hydraulics/forms/frmUniflowcalcData.h"
#include "hydraulics/VarflowcalcQFile.h"
#include "river/RivsectionKekkaFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace zv::varflowcalc {

namespace {

constexpr uint32_t kChosen = 0xFFFF00;   // cyan

// Asks before a data file is replaced and removes it on OK; true when the new entry may
// begin (also when there was no file).
bool replaceAfterWarning(const char* file, const std::string& warning, const std::string& title)
{
    // The path found here is the one removed below, so the question and the removal concern the
    // same file.
    const auto old = text::findFile(site::gs().GenbaFolder, file);
    if (!old)
        return true;
    // Any answer other than OK keeps the old file and tells the caller not to open its entry
    // window.
    if (ui::MsgBox(warning, ui::Icon::Exclamation, ui::Buttons::OKCancel, title) != ui::Answer::OK)
        return false;
    try {
        text::removeFile(*old);
    } catch (const text::RuntimeError& e) {
        // Entries appended to a file that did not go would follow the old ones.
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
    return true;
}

}  // namespace

frmVarflowcalcData::frmVarflowcalcData(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmVarflowcalcData");
    setCaption("不等流データ作成");
    Label1 = ui::makeLabel(this, "Label1", "（断面データ）", {120, 60, 2610, 270});
    Label2 = ui::makeLabel(this, "Label2", "（流量データ）", {120, 2460, 2610, 270});
    for (QLabel* l : {Label1, Label2})
        ui::setForeColor(l, ui::vbBlue);
    // The panel and button entries point at the form's own fields, so the loop below can fill
    // those fields while it builds the widgets.
    struct Step {
        ui::Panel** panel;
        QPushButton** button;
        const char* name;
        const char* caption;
        int top;
        void (frmVarflowcalcData::*click)();
    };
    const Step steps[] = {
        {&SSPanel1, &cmdDan_Data, "cmdDan_Data", "横断データ 作成", 360, &frmVarflowcalcData::cmdDan_Data_Click},
        {&SSPanel2, &cmdDan_Hyouzi, "cmdDan_Hyouzi", "横断データ 表示・出力", 1050, &frmVarflowcalcData::cmdDan_Hyouzi_Click},
        {&SSPanel3, &cmdOudanGR, "cmdOudanGR", "横断面グラフィックス", 1740, &frmVarflowcalcData::cmdOudanGR_Click},
        {&SSPanel4, &cmdQ_Data, "cmdQ_Data", "流量データ 作成", 2760, &frmVarflowcalcData::cmdQ_Data_Click},
        {&SSPanel5, &cmdQ_Hyouzi, "cmdQ_Hyouzi", "流量データ 表示・出力", 3450, &frmVarflowcalcData::cmdQ_Hyouzi_Click},
        {&SSPanel6, &cmdEnd, "cmdEnd", "終了", 4260, &frmVarflowcalcData::cmdEnd_Click},
    };
    // The panel name comes from the position in the table: the third entry gives &s - steps + 1 =
    // 3 and so "SSPanel3". Reordering the entries renames the panels.
    for (const Step& s : steps) {
        *s.panel = ui::makePanel(this, "SSPanel" + std::to_string(&s - steps + 1), {60, s.top, 2730, 630});
        *s.button = ui::makeButton(*s.panel, s.name, s.caption, {60, 60, 2610, 510});
        // The handler is copied into the lambda because the table is local to the constructor and
        // is gone by the time a button is clicked.
        connect(*s.button, &QPushButton::clicked, this, [this, click = s.click] { (this->*click)(); });
    }
}

void frmVarflowcalcData::Form_Load()
{
    Move(3050, 1100, 2955, 5430);
    // No step is marked until a button is clicked.
    for (ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3, SSPanel4, SSPanel5, SSPanel6})
        ui::setBackColor(p, ui::buttonFace());
}

void frmVarflowcalcData::Form_Unload(bool&)
{
    // The QPointer turns null by itself when the graphics window is deleted; isLoaded covers a
    // window that still exists but has already been unloaded.
    if (graphics_ && graphics_->isLoaded())
        graphics_->unload();
}

// Gives null for a window never opened, one deleted and one merely unloaded, so a caller has a
// single test to make.
corridor::forms::frmGR_Oudan* frmVarflowcalcData::graphics() const
{
    return graphics_ && graphics_->isLoaded() ? graphics_.data() : nullptr;
}

void frmVarflowcalcData::SelectStep(ui::Panel* panel)
{
    // Clearing all six before colouring one keeps a single panel marked, whichever was marked
    // before.
    for (ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3, SSPanel4, SSPanel5, SSPanel6})
        ui::setBackColor(p, ui::buttonFace());
    ui::setBackColor(panel, kChosen);
    // The entry grid and the discharge window are modal: only the graphics can be open.
    if (graphics_ && graphics_->isLoaded())
        graphics_->unload();
}

void frmVarflowcalcData::cmdDan_Data_Click()
{
    SelectStep(SSPanel1);
    // By the time the grid opens the old section file is already gone. After a refusal the panel
    // stays marked, but nothing else has changed.
    if (!replaceAfterWarning(river::kSectionResultFile, "今までの断面データが失われます。", "河川横断データ作成"))
        return;
    hydraulics::forms::frmUniflowcalcData grid;
    grid.showModal();
}

void frmVarflowcalcData::cmdDan_Hyouzi_Click()
{
    SelectStep(SSPanel2);
    // The section file is looked for first, so that a missing one is reported in the menu's own
    // words and the viewer is not started.
    if (!text::findFile(site::gs().GenbaFolder, river::kSectionResultFile)) {
        ui::MsgBox("河川横断データがありません。", ui::Icon::Critical, ui::Buttons::OK, "河川横断データ");
        return;
    }
    site::bas_GenbaKanri::OpenInViewer(river::kSectionResultFile);
}

void frmVarflowcalcData::cmdOudanGR_Click()
{
    // SelectStep has already unloaded a graphics window from an earlier click, so the assignment
    // to graphics_ below does not lose track of an open one.
    SelectStep(SSPanel3);
    // The river cross-sections with the high water levels of the marker table, drawn as the
    // route programs draw them.
    corridor::forms::SectionGraphicsOptions o;
    o.RouteVariant = true;
    graphics_ = corridor::forms::showSectionGraphics(frame_, 2, 2, o);
}

void frmVarflowcalcData::cmdQ_Data_Click()
{
    SelectStep(SSPanel4);
    if (!replaceAfterWarning(hydraulics::VarflowcalcQFile::kFileName, "今までの流量データが失われます。", "流量データ作成"))
        return;
    frmVarflowcalc_Q_Data window;
    window.showModal();
}

void frmVarflowcalcData::cmdQ_Hyouzi_Click()
{
    SelectStep(SSPanel5);
    site::bas_GenbaKanri::OpenInViewer(hydraulics::VarflowcalcQFile::kFileName);
}

void frmVarflowcalcData::cmdEnd_Click()
{
    SelectStep(SSPanel6);
    // Both values are in the site-wide state, which outlives this window, so closing it would not
    // reset them.
    site::gs().SurveyKind = 0;
    site::gs().ViewKind = 0;
    unload();
}

}  // namespace zv::varflowcalc
