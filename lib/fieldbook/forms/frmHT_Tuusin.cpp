/*
 * Offers the three sources of field-book data and opens the second step for the one chosen. A
 * source button first marks its panel, which also closes a second step still open, and then stores
 * the source number in the global HTSource and shows a new frmHT_Data. One second step at most is
 * tracked, through a guarded pointer that turns null when the window is destroyed. Closing this
 * window takes the second step with it.
 */
#include "fieldbook/forms/frmHT_Tuusin.h"

#include "fieldbook/forms/frmHT_Data.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>

namespace zv::fieldbook::forms {

namespace {

constexpr uint32_t MarkedPanelColour = 0xFF80FF;

}  // namespace

frmHT_Tuusin::frmHT_Tuusin(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmHT_Tuusin");
    setCaption("電子野帳データ取り込み");
    const QFont font = ui::designFont("ＭＳ Ｐゴシック", 11.25);
    // Builds one source row and hands the button back through the reference, so the member pointer
    // is set by the call. The rows stand 660 apart: 120, 780 and 1440.
    auto sourcePanel = [&](const char* panelName, int top, const char* buttonName, const char* caption,
                           QPushButton*& button) {
        ui::Panel* panel = ui::makePanel(this, panelName, {120, top, 2595, 555});
        button = ui::makeButton(panel, buttonName, caption, {60, 60, 2475, 435});
        button->setFont(font);
        return panel;
    };
    SSPanel1 = sourcePanel("SSPanel1", 120, "cmdFileSitei", "ファイルを指定する", cmdFileSitei);
    SSPanel2 = sourcePanel("SSPanel2", 780, "cmdSernavisor", "Sernavisorより", cmdSernavisor);
    SSPanel3 = sourcePanel("SSPanel3", 1440, "cmdHypertrm", "ハイパーターミナルより", cmdHypertrm);
    SSPanel4 = ui::makePanel(this, "SSPanel4", {840, 2160, 1155, 435});
    cmdEnd = ui::makeButton(SSPanel4, "cmdEnd", "終了", {60, 60, 1035, 315});
    // A Qt child widget does not fill its background by default; this lets a palette colour set on
    // the panel show.
    for (ui::Panel* panel : {SSPanel1, SSPanel2, SSPanel3, SSPanel4})
        panel->setAutoFillBackground(true);

    connect(cmdFileSitei, &QPushButton::clicked, this, [this] { cmdFileSitei_Click(); });
    connect(cmdSernavisor, &QPushButton::clicked, this, [this] { cmdSernavisor_Click(); });
    connect(cmdHypertrm, &QPushButton::clicked, this, [this] { cmdHypertrm_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmHT_Tuusin::Form_Load() { Move(Left(), 1100, 2955, 3120); }

frmHT_Data* frmHT_Tuusin::dataWindow() const { return data_.data(); }

void frmHT_Tuusin::Form_Unload(bool&)
{
    // The second step belongs to this window: it closes (and unpacks) with it.
    unloadData();
}

void frmHT_Tuusin::unloadData()
{
    // The pointer is already null if the window was closed and destroyed by itself. Clearing it
    // afterwards means a second call finds nothing to do.
    if (data_ && data_->isLoaded())
        data_->unload();
    data_.clear();
}

void frmHT_Tuusin::MarkPanel(ui::Panel* panel)
{
    // Only the source panels are reset. SSPanel4 is marked by cmdEnd_Click alone, which closes the
    // window straight after.
    for (ui::Panel* source : {SSPanel1, SSPanel2, SSPanel3})
        ui::setBackColor(source, ui::buttonFace());
    ui::setBackColor(panel, MarkedPanelColour);
    unloadData();
}

void frmHT_Tuusin::openData(int source)
{
    // Must be set before the window is shown, because its Form_Load picks the note text by
    // HTSource.
    site::gs().HTSource = static_cast<int16_t>(source);
    // Inside a frame the window starts without a parent and is passed to showFixedChild; without a
    // frame this window owns it.
    auto* data = new frmHT_Data(frame_ ? nullptr : this);
    data->setDeleteOnUnload(true);
    data_ = data;
    // Set before showing, since the second step's Form_Load keeps the left edge it finds.
    data->setLeft(Left() + 3020);
    showFixedChild(frame_, data);
}

void frmHT_Tuusin::cmdFileSitei_Click()
{
    // Marking comes first: it closes the previous second step, including its unpacking, before a
    // new one is opened.
    MarkPanel(SSPanel1);
    openData(1);
}

void frmHT_Tuusin::cmdSernavisor_Click()
{
    MarkPanel(SSPanel2);
    openData(2);
}

void frmHT_Tuusin::cmdHypertrm_Click()
{
    MarkPanel(SSPanel3);
    openData(3);
}

void frmHT_Tuusin::cmdEnd_Click()
{
    MarkPanel(SSPanel4);
    // The second step is already closed by MarkPanel, so the call in Form_Unload finds nothing
    // left to close.
    unload();
}

}  // namespace zv::fieldbook::forms
