/*
 * Drives the elevation check from the entry of its routes to the result list, and offers the
 * report in two layouts. The menu's steps meet in the route file of the site folder: entry starts
 * it anew, the second button shows it, and the check does not run without it. Each step first
 * closes the windows of the step before. The outcome of a check is judged by the shared AbortFlag,
 * and the step is recorded as done only when that is 0. The layout chooser starts no calculation;
 * it only opens report files.
 */
#include "frmT_Koutei.h"

#include "control/checks/bas_T_Koutei.h"
#include "control/files/StepFlags.h"
#include "control/forms/ObservationMenus.h"
#include "forms/CorrectionProgram.h"
#include "frmT_KouteiData.h"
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

// Removed along with the route file when new routes are started, so that records of the old routes
// do not outlast them.
constexpr const char* kAccuracyFile = "T_SeidoKanri.sav";

}  // namespace

frmT_Koutei::frmT_Koutei(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame) {
    setObjectName("frmT_Koutei");
    setCaption(control::bas_T_Koutei::kTitle);
    setFont(ui::japaneseFont(9));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdDataIn, "cmdDataIn", "データ作成", 120},
                          {&cmdSyusei, "cmdSyusei", "データ修正・出力", 780},
                          {&cmdKeisan, "cmdKeisan", "点検計算開始", 1440},
                          {&cmdEnd, "cmdEnd", "終了", 2100}},
                         120, 2595, 540, 60);
    connect(cmdDataIn, &QPushButton::clicked, this, [this] { cmdDataIn_Click(); });
    connect(cmdSyusei, &QPushButton::clicked, this, [this] { cmdSyusei_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// closeWindows() deletes the entry window but only unloads the result list, so the list object is
// freed here.
frmT_Koutei::~frmT_Koutei() {
    closeWindows();
    delete list_.data();
}

void frmT_Koutei::Form_Load() { Move(6070, 1100, 2955, 3120); }

void frmT_Koutei::closeWindows() {
    if (data_) {
        data_->unload();
        delete data_.data();
    }
    if (list_ && list_->isLoaded()) list_->unload();
    plot::bas_Kakuti::UnloadPlotWindows();
}

// Takes 1 to 3: cmdEnd_Click closes the menu without marking, so the fourth panel is left out of
// the set.
void frmT_Koutei::SelectPanel(int panel) {
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3]}, SSPanel[panel], 0xFF80FFu);
    closeWindows();
}

void frmT_Koutei::cmdDataIn_Click() {
    SelectPanel(1);
    // Without a route file there is nothing to lose, and the entry window opens without a
    // question.
    if (text::findFile(site::siteFolder(), control::bas_T_Koutei::kRouteDataFile)) {
        if (ui::MsgBox("今までの点検データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel, "標高の点検データ作成") !=
            ui::Answer::OK)
            return;
        try {
            text::removeFile(text::sitePath(site::siteFolder(), control::bas_T_Koutei::kRouteDataFile));
            text::removeFile(text::sitePath(site::siteFolder(), kAccuracyFile));
        } catch (const text::RuntimeError& e) {
            // The old routes stay: a new entry must not be appended to them.
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    // The window gets no parent here; closeWindows() deletes it at the next step or when the menu
    // is destroyed.
    data_ = new frmT_KouteiData(frame_);
    if (frame_)
        frame_->showChild(data_);
    else
        data_->showModeless();
}

void frmT_Koutei::cmdSyusei_Click() {
    SelectPanel(2);
    control::forms::showSiteFileQuietly(control::bas_T_Koutei::kRouteDataFile);
}

void frmT_Koutei::cmdKeisan_Click() {
    SelectPanel(3);
    // Restored by hand on both ways out: before the message that there are no routes, and before
    // the result box at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto& g = site::gs();
    const auto folder = site::siteFolder();
    // The reports and the accuracy-control records of the run before stay until this run
    // went through and replaces them (the records of routes it does not close go then).
    if (!text::findFile(folder, control::bas_T_Koutei::kRouteDataFile)) {
        QApplication::restoreOverrideCursor();
        ui::MsgBox("標高の点検データがありません。\n\n「点検データ作成」から実行してください。", ui::Icon::Exclamation,
                   ui::Buttons::OK, control::bas_T_Koutei::kTitle);
        return;
    }
    // The flag is shared across the site, so a value left by another step must be cleared before
    // this run is judged by it.
    g.AbortFlag = 0;
    std::vector<std::string> lines;
    std::optional<std::string> box;
    try {
        box = control::bas_T_Koutei::ElevationCheck(folder, lines, true);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
    }
    // Runs after a failure too, with whatever lines were gathered up to then. The call must leave
    // list_ set, as the next line uses it.
    forms::showResultList(list_, frame_, lines, 9090, 2100);
    list_->setCaption(control::bas_T_Koutei::kTitle);
    QApplication::restoreOverrideCursor();
    // The check hands its message back instead of showing it, so the box comes up after the list
    // is filled and the pointer is normal again.
    if (box) ui::MsgBox(*box, ui::Icon::Critical, ui::Buttons::OK, control::bas_T_Koutei::kTitle);
    // A run that threw has set the flag to 1 above, so its step is not recorded.
    if (g.AbortFlag != 0) return;
    try {
        control::setStepFlag(folder, control::HeightCheckStep);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmT_Koutei::cmdEnd_Click() { unload(); }

frmT_KouteiLis::frmT_KouteiLis(QWidget* parent) : ui::Form(parent) {
    setObjectName("frmT_KouteiLis");
    setCaption(control::bas_T_Koutei::kTitle);
    setFont(ui::japaneseFont(9));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdTegaki, "cmdTegaki", "縦書き型点検計算出力", 120},
                          {&cmdYokogaki, "cmdYokogaki", "横書き型点検計算出力", 780},
                          {&cmdEnd, "cmdEnd", "終了", 1440}},
                         120, 2595, 540, 60);
    connect(cmdTegaki, &QPushButton::clicked, this, [this] { cmdTegaki_Click(); });
    connect(cmdYokogaki, &QPushButton::clicked, this, [this] { cmdYokogaki_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmT_KouteiLis::Form_Load() { Move(7700, 1100, 2955, 2430); }

// Unlike the menu's SelectPanel, this one only marks the panel and closes no window.
void frmT_KouteiLis::SelectPanel(int panel) {
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3]}, SSPanel[panel]);
}

void frmT_KouteiLis::cmdTegaki_Click() {
    SelectPanel(1);
    site::bas_GenbaKanri::OpenInViewer(control::bas_T_Koutei::kVerticalReport);
}

void frmT_KouteiLis::cmdYokogaki_Click() {
    SelectPanel(2);
    site::bas_GenbaKanri::OpenInViewer(control::bas_T_Koutei::kHorizontalReport);
}

void frmT_KouteiLis::cmdEnd_Click() {
    SelectPanel(3);
    unload();
}

}  // namespace zv::cpsuite
