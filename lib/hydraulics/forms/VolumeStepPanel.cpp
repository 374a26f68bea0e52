/*
 * Builds the button column from a program's VolumeStepValues and lets files in the site folder
 * decide how far a step may go. A click passes through Highlight before its own work, then opens a
 * window through a hook of the derived class, hands a file to the viewer, or opens the curve
 * window. The calculation needs the level file and the curve step needs the curve file, while the
 * books go to the viewer without such a check. The step windows are held in QPointers, so one that
 * has been destroyed reads as null. The curve window learns its mode from the global CurveKind,
 * which is set here before it opens.
 */
#include "hydraulics/forms/VolumeStepPanel.h"

#include "forms/StepPanels.h"
#include "hydraulics/forms/frmGR_K_HA.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPushButton>

#include <string>

namespace zv::hydraulics::forms {

namespace {

// The folder is searched anew at each call, so a file made or removed since the last click counts
// at once.
bool siteHas(const char* name) { return text::findFile(site::gs().GenbaFolder, name).has_value(); }

}  // namespace

// values_ is filled in the initializer list because stepCount() reads values_.summaryFile further
// down. The struct is copied but the texts it points to are not, so those strings must outlive the
// panel.
VolumeStepPanel::VolumeStepPanel(ui::MdiFrame* frame, const char* objectName, const VolumeStepValues& values,
                                 QWidget* parent)
    : ui::Form(parent), frame_(frame), values_(values)
{
    setObjectName(objectName);
    setCaption(values.title);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    // Without a summary the curve button moves up into the fifth place (3000 instead of 3720), and
    // cmdSyukei keeps its nullptr.
    if (values.summaryFile)
        ui::makePanelButtons(this, SSPanel,
                             {{&cmdData, "cmdData", "水位データ 作成", 120},
                              {&cmdKyorihyoData, "cmdKyorihyoData", "水位データ 修正・出力", 840},
                              {&cmdKeisan, "cmdKeisan", values.calcCaption, 1560},
                              {&cmdKekka, "cmdKekka", "計算書表示・出力", 2280},
                              {&cmdSyukei, "cmdSyukei", "集計表表示・出力", 3000},
                              {&cmdHV, values.curveButton, values.curveCaption, 3720}},
                             120, 2595, 615, 60);
    else
        ui::makePanelButtons(this, SSPanel,
                             {{&cmdData, "cmdData", "水位データ 作成", 120},
                              {&cmdKyorihyoData, "cmdKyorihyoData", "水位データ 修正・出力", 840},
                              {&cmdKeisan, "cmdKeisan", values.calcCaption, 1560},
                              {&cmdKekka, "cmdKekka", "計算書表示・出力", 2280},
                              {&cmdHV, values.curveButton, values.curveCaption, 3000}},
                             120, 2595, 615, 60);
    // The end button stands apart below the column, in a smaller panel.
    const int end = stepCount() + 1;
    // The top follows the number of steps: 180 + 720 * 6 = 4500 with the summary, 180 + 720 * 5 =
    // 3780 without it.
    SSPanel[end] = ui::makePanel(this, "SSPanel" + std::to_string(end), {840, 180 + 720 * stepCount(), 1155, 435});
    cmdEnd = ui::makeButton(SSPanel[end], "cmdEnd", "終了", {60, 60, 1035, 315});

    connect(cmdData, &QPushButton::clicked, this, [this] { cmdData_Click(); });
    connect(cmdKyorihyoData, &QPushButton::clicked, this, [this] { cmdKyorihyoData_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    // Connecting a null sender would fail, so the summary button is wired up only where it was
    // made.
    if (cmdSyukei)
        connect(cmdSyukei, &QPushButton::clicked, this, [this] { cmdSyukei_Click(); });
    connect(cmdHV, &QPushButton::clicked, this, [this] { cmdHV_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

VolumeStepPanel::~VolumeStepPanel()
{
    // The curve window stands on its own; the others are children of the frame.
    delete curve_.data();
}

void VolumeStepPanel::Form_Load()
{
    // The height grows by one row of 720 for each step: 5430 for six steps, 4710 for five.
    Move(30, 1100, 2955, 1110 + 720 * stepCount());
    for (int i = 1; i <= stepCount() + 1; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
}

ui::Form* VolumeStepPanel::dataForm() const { return ::zv::forms::openOrNull(data_); }
ui::Form* VolumeStepPanel::calculationForm() const { return ::zv::forms::openOrNull(keisan_); }
frmGR_K_HA* VolumeStepPanel::curveWindow() const { return ::zv::forms::openOrNull(curve_); }

// Takes a panel number from 1 to stepCount() + 1, the last being the end button. It runs at the
// start of each click handler, so the windows of the step before are told to close before the new
// step deletes a file or opens a window.
void VolumeStepPanel::Highlight(int panel)
{
    for (int i = 1; i <= stepCount(); ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
    ui::setBackColor(SSPanel[panel], 0x00FF00);
    ::zv::forms::closeIfOpen(data_);
    ::zv::forms::closeIfOpen(keisan_);
    closeOwnWindows();
    ::zv::forms::closeIfOpen(curve_);
}

void VolumeStepPanel::cmdData_Click()
{
    Highlight(1);
    if (!prepareDataStep())
        return;
    // An existing level file is deleted only after an OK. Any other answer, or a failed removal,
    // ends the step with no data window opened.
    if (siteHas(values_.levelFile)) {
        if (ui::MsgBox("今までの水位データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                       values_.replaceTitle) != ui::Answer::OK)
            return;
        try {
            text::removeFile(text::sitePath(site::gs().GenbaFolder, values_.levelFile));
        } catch (const text::RuntimeError& e) {
            // A file that will not go is kept and the user told.
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    data_ = openDataWindow();
}

void VolumeStepPanel::cmdKyorihyoData_Click()
{
    Highlight(2);
    site::bas_GenbaKanri::OpenInViewer(values_.levelFile);
}

void VolumeStepPanel::cmdKeisan_Click()
{
    Highlight(3);
    if (!siteHas(values_.levelFile)) {
        // The box takes the panel's own title where the program gives no separate one.
        ui::MsgBox(values_.missingLevels, ui::Icon::Exclamation, ui::Buttons::OK,
                   values_.missingLevelsTitle ? values_.missingLevelsTitle : values_.title);
        return;
    }
    keisan_ = openCalculationWindow();
}

// The read-only mark is set before the viewer is called, so the viewer meets the book already
// marked.
void VolumeStepPanel::showBook(const char* book)
{
    try {
        text::setReadOnly(text::sitePath(site::gs().GenbaFolder, book), true);
    } catch (const text::RuntimeError&) {
        // A book that is missing or cannot be marked is still handed to the viewer.
    }
    site::bas_GenbaKanri::OpenInViewer(book);
}

void VolumeStepPanel::cmdKekka_Click()
{
    Highlight(4);
    if (values_.bookNotice)
        ui::MsgBox(values_.bookNotice, ui::Icon::Exclamation, ui::Buttons::OK, values_.title);
    showBook(values_.bookFile);
}

void VolumeStepPanel::cmdSyukei_Click()
{
    Highlight(5);
    showBook(values_.summaryFile);
}

void VolumeStepPanel::cmdHV_Click()
{
    // The curve is the last step in both layouts, so its panel number is stepCount(): 6 with the
    // summary, 5 without.
    Highlight(stepCount());
    if (!siteHas(values_.curveFile)) {
        site::bas_K_ErrMsg::K_ErrMsg(values_.resultName);
        return;
    }
    // The window reads CurveKind when it loads and again at each display, so the value must be set
    // before it is shown and left alone while it is open.
    site::gs().CurveKind = values_.curveKind;
    // Whatever Highlight left of an earlier curve window is destroyed here. Deleting a null
    // pointer does nothing, so the first opening needs no test.
    delete curve_.data();
    curve_ = new frmGR_K_HA(frame_);
    curve_->setDeleteOnUnload(true);
    curve_->showModeless();
}

void VolumeStepPanel::cmdEnd_Click()
{
    Highlight(stepCount() + 1);
    // Zero matches none of the kinds the step panels set, so no curve mode stays behind in the
    // global state.
    site::gs().CurveKind = 0;
    unload();
    if (frame_ && values_.endClosesFrame)
        frame_->unload();
}

}  // namespace zv::hydraulics::forms
