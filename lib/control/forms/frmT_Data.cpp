/*
 * Runs the steps of the main observation from one menu, each button opening a window or showing a
 * file. A handler first calls HighlightPanel, which marks its panel and closes the windows of
 * earlier steps, and then does its own work. The steps that depend on the instrument also stop
 * unless a model is chosen. The model travels through the global HTModel, and the windows opened
 * here are held in QPointers so that closeSteps can find them.
 */
#include "control/forms/frmT_Data.h"

#include "control/files/ObservationData.h"
#include "control/forms/frmT_KansokuData.h"
#include "control/forms/frmT_Syubo.h"
#include "control/forms/ObservationMenus.h"
#include "control/observations/bas_T_Syubo.h"
#include "fieldbook/FieldBookNames.h"
#include "fieldbook/forms/FieldBookMenus.h"
#include "fieldbook/forms/frmHT_Data.h"
#include "fieldbook/forms/frmHT_Tuusin.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/FreeArea.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace zv::control::forms {

namespace {
const char* const kObservationTitle = "観測データ作成";
}  // namespace

frmT_Data::frmT_Data(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmT_Data");
    setCaption(kObservationTitle);
    setFont(ui::japaneseFont(9));
    Combo1 = fieldbook::forms::makeModelChooser(this);
    ui::makeLabel(this, "Label2", "（手入力）", {240, 4020, 2000, 255});
    // The position in this list is the panel number, counted from 1, that the button's handler
    // passes to HighlightPanel. Moving an entry means changing those numbers too.
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdFcDatain, "cmdFcDatain", "観測生データ の取込", 840},
                          {&cmdDataMi, "cmdDataMi", "観測生データ の表示 ", 1380},
                          {&cmdSyubo, "cmdSyubo", "観測手簿 の作成", 1920},
                          {&cmdSyuboMi, "cmdSyuboMi", "観測手簿の表示・出力", 2460},
                          {&cmdDataFileMi, "cmdDataFileMi", "観測 ﾃﾞｰﾀ ﾌｧｲﾙの表示", 3000},
                          {&cmdDataFileIn, "cmdDataFileIn", "観測 ﾃﾞｰﾀ ﾌｧｲﾙの作成", 4320},
                          {&cmdDataFileMi2, "cmdDataFileMi2", "観測 ﾃﾞｰﾀ ﾌｧｲﾙの表示", 4860},
                          {&cmdEnd, "cmdEnd", "終了", 5520}},
                         120, 3240, 480, 60);
    // The activated signal comes only from a choice by the user, so filling the list in Form_Load
    // does not write HTModel through this connection.
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
    connect(cmdFcDatain, &QPushButton::clicked, this, [this] { cmdFcDatain_Click(); });
    connect(cmdDataMi, &QPushButton::clicked, this, [this] { cmdDataMi_Click(); });
    connect(cmdSyubo, &QPushButton::clicked, this, [this] { cmdSyubo_Click(); });
    connect(cmdSyuboMi, &QPushButton::clicked, this, [this] { cmdSyuboMi_Click(); });
    connect(cmdDataFileMi, &QPushButton::clicked, this, [this] { cmdDataFileMi_Click(); });
    connect(cmdDataFileIn, &QPushButton::clicked, this, [this] { cmdDataFileIn_Click(); });
    connect(cmdDataFileMi2, &QPushButton::clicked, this, [this] { cmdDataFileMi2_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// Needed because a window shown in the frame has no parent here and would otherwise outlive the
// menu.
frmT_Data::~frmT_Data() { closeSteps(); }

void frmT_Data::Form_Load()
{
    // Beside the workflow panel, as every step window of the panel.
    Move(3050, 1100, 3600, 6480);
    fieldbook::forms::fillModelChooser(Combo1);
}

void frmT_Data::Combo1_Click() { site::gs().HTModel = Combo1->currentText().toStdString(); }

void frmT_Data::closeSteps()
{
    // A QPointer turns null when its window is deleted, so windows already gone are skipped and a
    // second call, such as the destructor's after cmdEnd_Click, finds nothing left to do.
    for (ui::Form* w : std::initializer_list<ui::Form*>{tuusin_.data(), syubo_.data(), entry_.data()})
        if (w) {
            w->unload();
            delete w;
        }
}

// Takes a panel number from 1 to 8; element 0 of SSPanel is not used. The closing of step windows
// belongs to the marking, so a step that is then refused or cancelled has already closed the
// earlier ones.
void frmT_Data::HighlightPanel(int panel)
{
    markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3], SSPanel[4], SSPanel[5], SSPanel[6], SSPanel[7], SSPanel[8]},
                  SSPanel[panel]);
    closeSteps();
}

bool frmT_Data::modelChosen() { return fieldbook::forms::checkModelChosen(Combo1, kObservationTitle); }

void frmT_Data::cmdFcDatain_Click()
{
    HighlightPanel(1);
    if (!modelChosen())
        return;
    tuusin_ = fieldbook::forms::openFieldBookImport(frame_, this, 2);
}

void frmT_Data::cmdDataMi_Click()
{
    HighlightPanel(2);
    if (!modelChosen())
        return;
    // The name of the raw file depends on the model, which is why this step needs the model check
    // although it only shows a file.
    showSiteFileQuietly(control::bas_T_Syubo::rawInputFileName(1, site::gs().HTModel));
}

void frmT_Data::cmdSyubo_Click()
{
    HighlightPanel(3);
    if (!modelChosen())
        return;
    // Set before the window is created, so that its constructor and its loading already find the
    // mode.
    site::gs().SyuboMode = 1;
    // Without a frame this menu becomes the parent and owner; with one the window gets no parent
    // here and showFixedChild places it in the frame.
    auto* w = new frmT_Syubo(frame_ ? nullptr : this);
    syubo_ = w;
    ui::showFixedChild(frame_, w);
}

void frmT_Data::cmdSyuboMi_Click()
{
    HighlightPanel(4);
    showHandbook(control::bas_T_Syubo::kHandbookFile);
}

void frmT_Data::cmdDataFileMi_Click()
{
    // Shows the same file as cmdDataFileMi2_Click; the two differ only in the panel they mark, one
    // for the field-book path and one for manual entry.
    HighlightPanel(5);
    site::bas_GenbaKanri::OpenInViewer(control::kObservationDataFile);
}

void frmT_Data::cmdDataFileIn_Click()
{
    HighlightPanel(6);
    const std::filesystem::path folder = site::gs().GenbaFolder;
    // With no data file yet there is nothing to lose and entry starts without a question.
    // Otherwise any answer but OK leaves the file untouched.
    if (text::findFile(folder, control::kObservationDataFile)) {
        if (ui::MsgBox("今までの観測データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel, kObservationTitle) !=
            ui::Answer::OK)
            return;
        try {
            // The old file goes before the entry window opens, so leaving the entry does not bring
            // it back. If it cannot be removed, the error is shown and no entry window opens.
            text::removeFile(folder / control::kObservationDataFile);
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    auto* w = new frmT_KansokuData(this);
    entry_ = w;
    // Its own place is the screen's corner, over the frame's title bar and this menu.
    w->load();
    // Must follow load(), which gives the form its own position; the other way round that position
    // would override this one.
    ui::openBeside(w, this);
    w->showModal();
}

void frmT_Data::cmdDataFileMi2_Click()
{
    HighlightPanel(7);
    site::bas_GenbaKanri::OpenInViewer(control::kObservationDataFile);
}

void frmT_Data::cmdEnd_Click()
{
    HighlightPanel(8);
    unload();
}

}  // namespace zv::control::forms
