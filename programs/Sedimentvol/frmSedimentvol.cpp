#include "frmSedimentvol.h"

#include "frmSedimentvolData.h"
#include "frmSedimentvolKeisan.h"
#include "hydraulics/bas_SedimentvolKeisan.h"
#include "hydraulics/SedimentvolDataFile.h"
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

namespace zv::sedimentvol {

frmSedimentvol::frmSedimentvol(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmSedimentvol");
    setCaption("河川堆砂量計算");
    struct Step {
        ui::Panel** panel;
        QPushButton** button;
        const char* name;
        const char* caption;
        void (frmSedimentvol::*click)();
        ui::Twips panelAt;
        ui::Twips buttonAt;
    };
    const Step steps[] = {
        {&SSPanel1, &cmdData, "cmdData", "前回データの作成", &frmSedimentvol::cmdData_Click, {120, 120, 2595, 615},
         {60, 60, 2475, 495}},
        {&SSPanel2, &cmdDataHyouzi, "cmdDataHyouzi", "前回データの修正・出力", &frmSedimentvol::cmdDataHyouzi_Click,
         {120, 840, 2595, 615}, {60, 60, 2475, 495}},
        {&SSPanel3, &cmdKeisan, "cmdKeisan", "堆砂量計算", &frmSedimentvol::cmdKeisan_Click, {120, 1560, 2595, 615},
         {60, 60, 2475, 495}},
        {&SSPanel4, &cmdEnd, "cmdEnd", "終了", &frmSedimentvol::cmdEnd_Click, {840, 2340, 1155, 435},
         {60, 60, 1035, 315}},
    };
    for (const Step& s : steps) {
        *s.panel = ui::makePanel(this, "SSPanel" + std::to_string(&s - steps + 1), s.panelAt);
        *s.button = ui::makeButton(*s.panel, s.name, s.caption, s.buttonAt);
        connect(*s.button, &QPushButton::clicked, this, [this, click = s.click] { (this->*click)(); });
    }
}

frmSedimentvol::~frmSedimentvol()
{
    if (keisan_ && !keisan_->subWindow())
        delete keisan_.data();
}

void frmSedimentvol::Form_Load()
{
    Move(30, 1100, 2955, 3270);
    for (ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3, SSPanel4})
        ui::setBackColor(p, ui::buttonFace());
}

void frmSedimentvol::Form_Unload(bool&)
{
    // Closing the panel ends the program.
    if (keisan_ && keisan_->isLoaded())
        keisan_->unload();
    if (!ending_ && frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

frmSedimentvolKeisan* frmSedimentvol::calculationWindow() const
{
    return keisan_ && keisan_->isLoaded() ? keisan_.data() : nullptr;
}

void frmSedimentvol::Highlight(ui::Panel* panel)
{
    for (ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3})
        ui::setBackColor(p, ui::buttonFace());
    ui::setBackColor(panel, ui::vbGreen);
    // The entry window is modal and closes itself; the calculation window stays beside
    // the panel until another step begins.
    if (keisan_ && keisan_->isLoaded())
        keisan_->unload();
}

void frmSedimentvol::cmdData_Click()
{
    Highlight(SSPanel1);
    if (text::findFile(site::gs().GenbaFolder, hydraulics::kSedimentvolDataFile)) {
        if (ui::MsgBox("今までの前回データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                       "堆砂量データ作成") != ui::Answer::OK)
            return;
        // A file that will not go stays; the entry then adds to it.
        site::bas_GenbaKanri::RemoveSiteFile(hydraulics::kSedimentvolDataFile);
        site::bas_GenbaKanri::RemoveSiteFile(hydraulics::bas_SedimentvolKeisan::kResultFile);
    }
    frmSedimentvolData entry;
    entry.showModal();
}

void frmSedimentvol::cmdDataHyouzi_Click()
{
    Highlight(SSPanel2);
    site::bas_GenbaKanri::OpenInViewer(hydraulics::kSedimentvolDataFile);
}

void frmSedimentvol::cmdKeisan_Click()
{
    Highlight(SSPanel3);
    if (!text::findFile(site::gs().GenbaFolder, hydraulics::kSedimentvolDataFile)) {
        ui::MsgBox("堆砂量データがありません。\n\n「前回データの作成」 からやり直してください。", ui::Icon::Exclamation,
                   ui::Buttons::OK, "堆砂量計算");
        return;
    }
    delete keisan_.data();
    keisan_ = new frmSedimentvolKeisan(frame_);
    keisan_->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, keisan_);
}

void frmSedimentvol::cmdEnd_Click()
{
    Highlight(SSPanel4);
    ending_ = true;
    ui::MdiFrame* frame = frame_;
    unload();
    if (frame && frame->isLoaded())
        frame->unload();
}

}  // namespace zv::sedimentvol
