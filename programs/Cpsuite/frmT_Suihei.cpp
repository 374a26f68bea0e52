#include "frmT_Suihei.h"

#include "control/checks/bas_T_Suihei.h"
#include "control/files/RouteFiles.h"
#include "control/files/StepFlags.h"
#include "control/forms/ObservationMenus.h"
#include "forms/CorrectionProgram.h"
#include "frmT_SuiheiData.h"
#include "plot/bas_Kakuti.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPushButton>

namespace zv::cpsuite {

namespace {
constexpr uint32_t kPink = 0xFF80FFu;
}  // namespace

frmT_Suihei::frmT_Suihei(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame) {
    setObjectName("frmT_Suihei");
    setCaption("水平位置の点検計算");
    setFont(ui::japaneseFont(9));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdDataIn, "cmdDataIn", "データ作成", 120},
                          {&cmdSyusei, "cmdSyusei", "データ修正・出力", 720},
                          {&cmdKeisan, "cmdKeisan", "点検計算開始", 1320},
                          {&cmdEnd, "cmdEnd", "終了", 1980}},
                         120, 2595, 540, 60);
    connect(cmdDataIn, &QPushButton::clicked, this, [this] { cmdDataIn_Click(); });
    connect(cmdSyusei, &QPushButton::clicked, this, [this] { cmdSyusei_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmT_Suihei::~frmT_Suihei() {
    closeSteps();
    delete data_.data();
    delete list_.data();
}

void frmT_Suihei::Form_Load() { Move(6070, 1100, 2955, 3120); }

void frmT_Suihei::Form_Unload(bool&) { closeSteps(); }

void frmT_Suihei::closeSteps() {
    if (data_ && data_->isLoaded()) data_->unload();
    if (list_ && list_->isLoaded()) list_->unload();
    plot::bas_Kakuti::UnloadPlotWindows();
}

void frmT_Suihei::HighlightPanel(int panel) {
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3], SSPanel[4]}, SSPanel[panel], kPink);
    closeSteps();
}

void frmT_Suihei::cmdDataIn_Click() {
    HighlightPanel(1);
    const auto folder = site::gs().GenbaFolder;
    try {
        if (const auto file = text::findFile(folder, control::kHorizontalRouteFile)) {
            if (ui::MsgBox("今までの点検データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                           "水平位置の点検データ作成") != ui::Answer::OK)
                return;
            text::removeFile(*file);
        }
    } catch (const text::RuntimeError& e) {
        // The former routes could not be removed: a new block must not be appended to them.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // A window closed by the step above is on its way out: a new one takes its place.
    if (!data_ || !data_->isLoaded()) {
        data_ = new frmT_SuiheiData(frame_);
        data_->setDeleteOnUnload(true);
    }
    // The route entry opens inside the frame, beside the step panel.
    if (frame_)
        frame_->showChild(data_);
    else
        data_->showModeless();
}

void frmT_Suihei::cmdSyusei_Click() {
    HighlightPanel(2);
    site::bas_GenbaKanri::OpenInViewer(control::kHorizontalRouteFile);
}

void frmT_Suihei::cmdKeisan_Click() {
    HighlightPanel(3);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The report of the run before stays until this run went through and replaces it.
    if (!text::findFile(site::gs().GenbaFolder, control::kHorizontalRouteFile)) {
        QApplication::restoreOverrideCursor();
        ui::MsgBox("水平位置の点検データがありません。\n\n「点検データ作成」から実行してください。", ui::Icon::Exclamation,
                   ui::Buttons::OK, "水平位置の点検計算");
        return;
    }
    auto& g = site::gs();
    std::vector<std::string> lines;
    std::optional<std::string> box;
    try {
        box = control::bas_T_Suihei::PositionCheck(g.GenbaFolder, lines);
    } catch (const text::RuntimeError& e) {
        QApplication::restoreOverrideCursor();
        site::bas_GenbaKanri::ShowError(e);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    forms::showResultList(list_, frame_, lines, 9090, 2100);
    list_->setCaption(control::bas_T_Suihei::kTitle);
    QApplication::restoreOverrideCursor();
    if (box) ui::MsgBox(*box, ui::Icon::Critical, ui::Buttons::OK, control::bas_T_Suihei::kTitle);
    // The step counts as done only when every route was checked; a route judged out of
    // tolerance is a result, not a failure.
    if (g.AbortFlag != 0) return;
    try {
        control::setStepFlag(g.GenbaFolder, control::HorizontalCheckStep);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmT_Suihei::cmdEnd_Click() {
    HighlightPanel(4);
    unload();
}

}  // namespace zv::cpsuite
