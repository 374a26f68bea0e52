/*
 * Extends the shared route panel with a settings window for the calculation, replaced at each
 * press and unloaded together with the other steps.
 */
#include "frmI_Traverse.h"

#include "frmPolywalkKeisan.h"
#include "TraverseRouteFile.h"
#include "ui/FixedChild.h"

namespace zv::polywalk {

frmI_Traverse::frmI_Traverse(PolywalkState& state, ui::MdiFrame* frame, QWidget* parent)
    : RouteStepPanel(state, frame, parent,
                     {"frmI_Traverse", "トラバース計算", kTraverseRouteFile, "今までのトラバース計算 データが失われます。",
                      "トラバース計算データ作成"}) {}

frmI_Traverse::~frmI_Traverse() {
    // If unload() already deleted the window, the QPointer is null and the delete does nothing.
    if (settings_) {
        settings_->unload();
        delete settings_.data();
    }
}

frmPolywalkKeisan* frmI_Traverse::settingsWindow() const {
    return settings_ && settings_->isLoaded() ? settings_.data() : nullptr;
}

void frmI_Traverse::closeSteps() {
    RouteStepPanel::closeSteps();
    if (settings_ && settings_->isLoaded()) settings_->unload();
}

void frmI_Traverse::cmdKeisan_Click() {
    HighlightStep(3);
    // Removes the earlier window before its pointer is overwritten, so two never exist together.
    delete settings_.data();
    settings_ = new frmPolywalkKeisan(list_, frame_);
    settings_->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, settings_);
}

}  // namespace zv::polywalk
