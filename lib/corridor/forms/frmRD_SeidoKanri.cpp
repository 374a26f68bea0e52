/*
 * Lets the user pick the longitudinal or the cross-section accuracy table and opens the table
 * panel for it. A press of either button marks its step, closes a table panel still open, stores 1
 * or 2 in the global TenkanKind and then creates the new panel, which takes its kind from there.
 * The end button sets the kind back to 0 and unloads this panel, and unloading closes the table
 * panel as well.
 */
#include "corridor/forms/frmRD_SeidoKanri.h"

#include "corridor/forms/frmRD_SeidoSakusei.h"
#include "forms/StepPanels.h"
#include "site/Globals.h"
#include "ui/Controls.h"

#include <QPushButton>

namespace zv::corridor::forms {

frmRD_SeidoKanri::frmRD_SeidoKanri(zv::ui::MdiFrame* frame, QWidget* parent) : zv::ui::Form(parent), frame_(frame)
{
    setObjectName("frmRD_SeidoKanri");
    setCaption("縦・横断測量 精度管理表");
    // The panels are read back from index 1 to 3, hence four slots for three buttons.
    zv::ui::Panel* panels[4];
    zv::ui::makePanelButtons(this, panels,
                             {{&cmdZyuudan, "cmdZyuudan", "縦断測量", 60},
                              {&cmdOudan, "cmdOudan", "横断測量", 660},
                              {&cmdEnd, "cmdEnd", "終了", 1260}},
                             60, 2700, 555, 75);
    SSPanel1 = panels[1];
    SSPanel2 = panels[2];
    SSPanel3 = panels[3];
    connect(cmdZyuudan, &QPushButton::clicked, this, [this] { cmdZyuudan_Click(); });
    connect(cmdOudan, &QPushButton::clicked, this, [this] { cmdOudan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmRD_SeidoKanri::~frmRD_SeidoKanri()
{
    // A table panel inside a sub-window is left to that window; one without it is deleted here.
    if (table_ && !table_->subWindow())
        delete table_.data();
}

void frmRD_SeidoKanri::Form_Load() { Move(30, 1100, 2955, 2550); }

void frmRD_SeidoKanri::Form_Unload(bool& /*cancel*/) { ::zv::forms::closeSubWindow(table_); }

frmRD_SeidoSakusei* frmRD_SeidoKanri::tablePanel() const { return table_ && table_->isLoaded() ? table_.data() : nullptr; }

void frmRD_SeidoKanri::HighlightStep(zv::ui::Panel* panel)
{
    ::zv::forms::markStep({SSPanel1, SSPanel2}, panel, zv::forms::StepGreen);
    // The table panel closes its name window as it goes.
    ::zv::forms::closeSubWindow(table_);
}

void frmRD_SeidoKanri::showTablePanel(int kind)
{
    // Must be set before the panel loads, because its Form_Load reads the kind and picks the
    // caption from it.
    zv::site::gs().TenkanKind = static_cast<int16_t>(kind);
    auto* table = new frmRD_SeidoSakusei(frame_);
    table_ = table;
    ::zv::forms::showSubWindow(frame_, table);
}

void frmRD_SeidoKanri::cmdZyuudan_Click()
{
    HighlightStep(SSPanel1);
    showTablePanel(1);
}

void frmRD_SeidoKanri::cmdOudan_Click()
{
    HighlightStep(SSPanel2);
    showTablePanel(2);
}

void frmRD_SeidoKanri::cmdEnd_Click()
{
    HighlightStep(SSPanel3);
    zv::site::gs().TenkanKind = 0;
    unload();
}

}  // namespace zv::corridor::forms
