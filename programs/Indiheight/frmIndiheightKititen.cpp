#include "frmIndiheightKititen.h"

#include "control/forms/ObservationMenus.h"
#include "frmIndiheightKititenData.h"
#include "IndiheightKititenFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QPushButton>

namespace zv::indiheight {

frmIndiheightKititen::frmIndiheightKititen(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmIndiheightKititen");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setCaption("既知点データ作成");
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdKitiData, "cmdKitiData", "既知点データ作成", 120},
                          {&cmdKitiMi, "cmdKitiMi", "既知点データ修正・出力", 780},
                          {&cmdEnd, "cmdEnd", "終了", 1440}},
                         120, 2595, 540, 60);
    connect(cmdKitiData, &QPushButton::clicked, this, [this] { cmdKitiData_Click(); });
    connect(cmdKitiMi, &QPushButton::clicked, this, [this] { cmdKitiMi_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmIndiheightKititen::~frmIndiheightKititen() = default;

// A little wider than the panels, so that the window manager's title bar shows the caption
// whole; the panels keep their places.
void frmIndiheightKititen::Form_Load() { Move(3050, 1100, 3060, 2580); }

void frmIndiheightKititen::Form_Unload(bool&)
{
    if (data_)
        data_->unload();
}

void frmIndiheightKititen::MarkPanel(ui::Panel* panel)
{
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3]}, panel);
    if (data_)
        data_->unload();
}

void frmIndiheightKititen::cmdKitiData_Click()
{
    MarkPanel(SSPanel[1]);
    const auto& folder = site::gs().GenbaFolder;
    if (const auto old = text::findFile(folder, kKititenFile)) {
        if (ui::MsgBox("今までのデータが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                       "間接水準測量 既知点データ作成") != ui::Answer::OK)
            return;
        try {
            text::removeFile(*old);
        } catch (const text::RuntimeError&) {
            // The grid opens anyway; its write replaces the file whole.
        }
    }
    // A fresh grid each time, as the window comes back empty after it was closed.
    data_ = new frmIndiheightKititenData(this);
    data_->setDeleteOnUnload(true);
    data_->showModal();
}

void frmIndiheightKititen::cmdKitiMi_Click()
{
    MarkPanel(SSPanel[2]);
    site::bas_GenbaKanri::OpenInViewer(kKititenFile);
}

void frmIndiheightKititen::cmdEnd_Click()
{
    MarkPanel(SSPanel[3]);
    unload();
}

}  // namespace zv::indiheight
