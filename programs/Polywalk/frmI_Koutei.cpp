#include "frmI_Koutei.h"

#include <QPushButton>

#include "TraverseRouteFile.h"
#include "bas_I_Koutei.h"
#include "controlforms/ObservationMenus.h"
#include "forms/CorrectionProgram.h"
#include "forms/bas_Kakuti.h"
#include "frmI_KouteiData.h"
#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "site/frmKaniGosa.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

namespace zv::polywalk {

frmI_Koutei::frmI_Koutei(PolywalkState& state, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), state_(state), frame_(frame) {
    setObjectName("frmI_Koutei");
    setCaption("概算標高の計算");
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdDataIn, "cmdDataIn", "データ作成", 60},
                          {&cmdSyusei, "cmdSyusei", "データ修正・出力", 690},
                          {&cmdKeisan, "cmdKeisan", "概算標高の計算", 1320},
                          {&cmdEnd, "cmdEnd", "終了", 1950}},
                         60, 2730, 570, 60);
    for (QPushButton* b : {cmdDataIn, cmdSyusei, cmdKeisan, cmdEnd}) b->setFont(ui::japaneseFont(11.25));
    connect(cmdDataIn, &QPushButton::clicked, this, [this] { cmdDataIn_Click(); });
    connect(cmdSyusei, &QPushButton::clicked, this, [this] { cmdSyusei_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmI_Koutei::~frmI_Koutei() {
    closeSteps();
    delete list_.data();
}

void frmI_Koutei::Form_Load() { Move(6070, 1100, 2955, 3120); }

void frmI_Koutei::Form_Unload(bool&) { closeSteps(); }

site::frmKaniGosa* frmI_Koutei::resultList() const { return list_.data(); }

frmI_KouteiData* frmI_Koutei::routeEditor() const { return editor_ && editor_->isLoaded() ? editor_.data() : nullptr; }

void frmI_Koutei::closeSteps() {
    // The editor writes its end row when it closes after a route.
    if (editor_) {
        editor_->unload();
        delete editor_.data();
    }
    if (list_ && list_->isLoaded()) list_->unload();
    forms::bas_Kakuti::UnloadPlotWindows();
}

void frmI_Koutei::HighlightStep(int panel) {
    controlforms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3]}, SSPanel[panel], 0xFF80FFu);
    closeSteps();
}

void frmI_Koutei::cmdDataIn_Click() {
    HighlightStep(1);
    const auto folder = std::filesystem::path(site::gs().GenbaFolder);
    if (text::findFile(folder, kHeightRouteFile)) {
        if (ui::MsgBox("今までの概算標高の計算 データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                       "概算標高の計算 データ作成") != ui::Answer::OK)
            return;
        try {
            text::removeFile(folder / kHeightRouteFile);
        } catch (const RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    editor_ = new frmI_KouteiData(state_, frame_);
    editor_->setDeleteOnUnload(true);
    editor_->showModeless();
}

void frmI_Koutei::cmdSyusei_Click() {
    HighlightStep(2);
    site::bas_GenbaKanri::OpenInViewer(kHeightRouteFile);
}

void frmI_Koutei::cmdKeisan_Click() {
    HighlightStep(3);
    try {
        text::removeFile(std::filesystem::path(site::gs().GenbaFolder) / bas_I_Koutei::kReportFile);
    } catch (const RuntimeError&) {
    }
    bas_I_Koutei::Result r;
    try {
        r = bas_I_Koutei::ApproximateHeights(site::gs().GenbaFolder);
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    if (r.box) ui::MsgBox(*r.box, ui::Icon::Critical, ui::Buttons::OK, bas_I_Koutei::kTitle);
    forms::showResultList(list_, frame_, r.list, 9090, 2100);
    list_->setCaption(bas_I_Koutei::kTitle);
}

void frmI_Koutei::cmdEnd_Click() {
    HighlightStep(4);
    unload();
}

}  // namespace zv::polywalk
