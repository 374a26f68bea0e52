/*
 * Carries what the route calculations' panels have in common: the constructor builds and wires the
 * buttons from the texts a derived class gives, and the shared steps work on the route file named
 * there. The data, viewer and end steps begin with HighlightStep, which closes the other steps'
 * windows first. That closing matters for the data too, as the route editor completes its file on
 * unload.
 */
#include "RouteStepPanel.h"

#include "control/forms/ObservationMenus.h"
#include "frmI_KouteiData.h"
#include "plot/bas_Kakuti.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QPushButton>

namespace zv::polywalk {

RouteStepPanel::RouteStepPanel(PolywalkState& state, ui::MdiFrame* frame, QWidget* parent, const Texts& texts)
    : ui::Form(parent), state_(state), frame_(frame), texts_(texts) {
    setObjectName(texts.objectName);
    setCaption(texts.caption);
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdDataIn, "cmdDataIn", "データ作成", 60},
                          {&cmdSyusei, "cmdSyusei", "データ修正・出力", 690},
                          {&cmdKeisan, "cmdKeisan", texts.caption, 1320},
                          {&cmdEnd, "cmdEnd", "終了", 1950}},
                         60, 2730, 570, 60);
    for (QPushButton* b : {cmdDataIn, cmdSyusei, cmdKeisan, cmdEnd}) b->setFont(ui::japaneseFont(11.25));
    connect(cmdDataIn, &QPushButton::clicked, this, [this] { cmdDataIn_Click(); });
    connect(cmdSyusei, &QPushButton::clicked, this, [this] { cmdSyusei_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

RouteStepPanel::~RouteStepPanel() {
    // The derived part is already destroyed here, so only this class's closeSteps can run. It
    // merely unloads the result list, which is therefore deleted afterwards.
    RouteStepPanel::closeSteps();
    delete list_.data();
}

void RouteStepPanel::Form_Load() { Move(6070, 1100, 2955, 3120); }

void RouteStepPanel::Form_Unload(bool&) { closeSteps(); }

site::forms::frmKaniGosa* RouteStepPanel::resultList() const { return list_.data(); }

frmI_KouteiData* RouteStepPanel::routeEditor() const {
    return editor_ && editor_->isLoaded() ? editor_.data() : nullptr;
}

void RouteStepPanel::closeSteps() {
    // The editor writes its end row when it closes after a route.
    if (editor_) {
        // Unloading before deleting lets that row be written. The unload may already delete the
        // editor; the QPointer is then null and the delete does nothing.
        editor_->unload();
        delete editor_.data();
    }
    if (list_ && list_->isLoaded()) list_->unload();
    plot::bas_Kakuti::UnloadPlotWindows();
}

void RouteStepPanel::HighlightStep(int panel) {
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3]}, SSPanel[panel], 0xFF80FFu);
    closeSteps();
}

void RouteStepPanel::cmdDataIn_Click() {
    // Comes before the file check: an editor still open writes its end row now, not after the old
    // file has been removed.
    HighlightStep(1);
    const auto folder = std::filesystem::path(site::gs().GenbaFolder);
    if (text::findFile(folder, texts_.routeFile)) {
        // Any answer but OK keeps the old route file and opens no editor.
        if (ui::MsgBox(texts_.lossPrompt, ui::Icon::Exclamation, ui::Buttons::OKCancel, texts_.lossTitle) !=
            ui::Answer::OK)
            return;
        try {
            text::removeFile(folder / texts_.routeFile);
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    editor_ = new frmI_KouteiData(state_, frame_);
    editor_->setDeleteOnUnload(true);
    editor_->showModeless();
}

void RouteStepPanel::cmdSyusei_Click() {
    HighlightStep(2);
    site::bas_GenbaKanri::OpenInViewer(texts_.routeFile);
}

void RouteStepPanel::cmdEnd_Click() {
    HighlightStep(4);
    // Form_Unload calls closeSteps a second time, which finds no editor left.
    unload();
}

}  // namespace zv::polywalk
