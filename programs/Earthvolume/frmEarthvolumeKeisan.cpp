/*
 * Lets the user choose a computation method, runs it on the site folder and shows the returned
 * lines in a modeless list window. Form_Load leaves both method buttons clear, so cmdKeisan_Click
 * refuses to start until one is chosen. A run unloads the previous list, computes with a progress
 * callback and, if AbortFlag is still 0, fills and shows the list. The list object is created by
 * the first run that goes through and reused by later ones.
 */
#include "frmEarthvolumeKeisan.h"

#include "bas_EarthvolumeKeisan.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace zv::earthvolume {

namespace K = bas_EarthvolumeKeisan;

frmEarthvolumeKeisan::frmEarthvolumeKeisan(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmEarthvolumeKeisan");
    setCaption("土量計算");
    ui::makeLabel(this, "Label1", "作業名 ：", {120, 195, 1000, 300});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1140, 120, 4500, 375});
    txtSagyou->setReadOnly(true);
    Frame1 = ui::makeFrame(this, "Frame1", "計算の方法", {120, 660, 5520, 1140});
    Option1 = ui::makeOption(Frame1, "Option1", "図心位置を考慮する", {360, 330, 4000, 300});
    Option2 = ui::makeOption(Frame1, "Option2", "単純断面平均法", {360, 720, 4000, 300});
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {120, 1950, 5520, 300});
    cmdKeisan = ui::makeButton(this, "cmdKeisan", "計算開始", {1080, 2430, 1500, 495});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3180, 2430, 1500, 495});
    // Choosing a method moves the focus to the start button, so the run can follow from the
    // keyboard.
    for (QRadioButton* o : {Option1, Option2})
        connect(o, &QRadioButton::clicked, this, [this] { cmdKeisan->setFocus(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmEarthvolumeKeisan::~frmEarthvolumeKeisan()
{
    // A list with a subWindow is not deleted here. The QPointer reads null once the list has been
    // destroyed elsewhere, which rules out a second delete.
    if (list_ && !list_->subWindow())
        delete list_.data();
}

site::forms::frmKaniGosa* frmEarthvolumeKeisan::resultList() const
{
    return list_ && list_->isLoaded() ? list_.data() : nullptr;
}

void frmEarthvolumeKeisan::Form_Load()
{
    Move(3050, 1100, 6000, 3500);
    txtSagyou->setText(QString::fromStdString(text::trimmed(site::gs().WorkName)));
    // Qt keeps one button of an auto-exclusive group checked, so exclusivity is lifted while both
    // are cleared.
    Option1->setAutoExclusive(false);
    Option2->setAutoExclusive(false);
    Option1->setChecked(false);
    Option2->setChecked(false);
    Option1->setAutoExclusive(true);
    Option2->setAutoExclusive(true);
    ProgressBar1->setVisible(false);
}

void frmEarthvolumeKeisan::Form_Unload(bool&)
{
    if (list_ && list_->isLoaded())
        list_->unload();
}

void frmEarthvolumeKeisan::cmdKeisan_Click()
{
    if (!Option1->isChecked() && !Option2->isChecked()) {
        ui::MsgBox("計算の方法を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, "土量計算");
        return;
    }
    const int method = Option1->isChecked() ? K::CentroidMethod : K::SimpleMethod;
    auto& g = site::gs();
    // The book of the run before is replaced by a run that goes through, never removed
    // by one that stops.
    if (list_ && list_->isLoaded())
        list_->unload();
    // The flag is shared state; a value left by an earlier step would suppress this run's list.
    g.AbortFlag = 0;
    K::RunResult result;
    try {
        result = K::EarthworkKeisan(g.GenbaFolder, method, [this](int c, int n) {
            ProgressBar1->setRange(1, n);
            ProgressBar1->setValue(c);
            ProgressBar1->setVisible(true);
            // Repaints the bar while clicks and keys stay queued, so the run cannot be re-entered.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    ProgressBar1->setVisible(false);
    // After an error the result holds no finished run, so no list is created or shown.
    if (g.AbortFlag != 0)
        return;
    if (!list_)
        list_ = new site::forms::frmKaniGosa(frame_);
    list_->load();
    list_->setCaption("土量計算");
    list_->clearList();
    list_->addLines(result.listLines);
    list_->Move(7500, 2100);
    list_->showModeless();
}

void frmEarthvolumeKeisan::cmdEnd_Click() { unload(); }

}  // namespace zv::earthvolume
