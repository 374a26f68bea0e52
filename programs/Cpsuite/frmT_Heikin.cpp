/*
 * Leads from the choice of adjustment, rigorous (1) or simple (2), to its data and its
 * calculation. The first panel keeps the choice in the site globals and in the kind file, then
 * opens a menu whose steps look at that global to pick their file and window. Pressing a button in
 * either panel first closes the windows opened below it, so one branch is open at a time. The menu
 * must therefore be opened after the kind is set, and changing the kind means going back to the
 * first panel, which replaces the menu.
 */
#include "frmT_Heikin.h"

#include "control/files/AdjustmentKindFile.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/forms/ObservationMenus.h"
#include "plot/bas_Kakuti.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QPushButton>

namespace zv::cpsuite {

namespace {
// Colours are written blue, green, red: 0xFFFF00 is RGB 0, 255, 255 and 0xFF80FF is RGB 255, 128,
// 255.
constexpr uint32_t kCyan = 0xFFFF00u;
constexpr uint32_t kPink = 0xFF80FFu;
constexpr const char* kSimpleDataFile = "KaniData.dat";
}  // namespace

frmT_HeikinKeisan::frmT_HeikinKeisan(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame) {
    setObjectName("frmT_HeikinKeisan");
    setCaption("基準点測量 平均計算");
    setFont(ui::japaneseFont(9));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdData, "cmdData", "平均データ作成", 120},
                          {&cmdSyuusei, "cmdSyuusei", "平均データ修正・出力", 720},
                          {&cmdkeisan, "cmdkeisan", "網平均計算", 1320},
                          {&cmdEnd, "cmdEnd", "終了", 2160}},
                         120, 2595, 540, 60);
    connect(cmdData, &QPushButton::clicked, this, [this] { cmdData_Click(); });
    connect(cmdSyuusei, &QPushButton::clicked, this, [this] { cmdSyuusei_Click(); });
    connect(cmdkeisan, &QPushButton::clicked, this, [this] { cmdkeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmT_HeikinKeisan::~frmT_HeikinKeisan() {
    // Loaded windows are unloaded first, so their own closing steps still run. The result list
    // goes last, after the run windows that were given it.
    closeWindows();
    delete data_.data();
    delete simple_.data();
    delete simpleRun_.data();
    delete rigorousRun_.data();
    delete resultList_.data();
}

void frmT_HeikinKeisan::Form_Load() {
    // The panels stand side by side: the first starts at 3050 and is 2955 wide, this one starts at
    // 6070, and the data windows start at 9090, each 3020 further right.
    Move(6070, 1100, 2955, 3300);
    const int kind = site::gs().AdjustKind;
    // With any other kind the general caption from the constructor stays.
    if (kind == 1) setCaption("厳密網平均計算");
    if (kind == 2) setCaption("簡易網平均計算");
}

void frmT_HeikinKeisan::Form_Unload(bool&) { closeWindows(); }

void frmT_HeikinKeisan::closeWindows() {
    // Closed through its cancel button rather than by unload, because that also closes the
    // fixed-direction window, which this menu has no pointer to. The result list is not closed
    // here and so outlives a change of step.
    if (data_ && data_->isLoaded()) data_->Command2_Click();
    if (simple_ && simple_->isLoaded()) simple_->unload();
    if (simpleRun_ && simpleRun_->isLoaded()) simpleRun_->unload();
    if (rigorousRun_ && rigorousRun_->isLoaded()) rigorousRun_->unload();
    plot::bas_Kakuti::UnloadPlotWindows();
}

void frmT_HeikinKeisan::MarkButton(int panel) {
    // The end panel, number 4, is coloured when pressed but is not in the list of step panels; its
    // handler unloads the menu straight afterwards.
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3]}, SSPanel[panel], kPink);
    closeWindows();
}

void frmT_HeikinKeisan::cmdData_Click() {
    MarkButton(1);
    if (site::gs().AdjustKind == 2) {
        // The simple adjustment keeps its entry data apart: its own menu asks before replacing them.
        if (!simple_ || !simple_->isLoaded()) {
            simple_ = new frmT_DataKekka(frame_);
            simple_->setDeleteOnUnload(true);
        }
        simple_->showModeless();
        return;
    }
    if (site::gs().AdjustKind != 1) return;
    // The data of the creation before, which the surveyor may have edited, stay until a
    // creation goes through and replaces them whole: one that stops, on a damaged or
    // missing input or a full disk, leaves them and the edits made to them.
    if (text::findFile(site::siteFolder(), control::bas_T_GenmituData::kDataFile) &&
        ui::MsgBox("今までの平均データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                   "厳密網平均データ作成") != ui::Answer::OK)
        return;
    // A window closed by the step above is on its way out: a new one takes its place.
    if (!data_ || !data_->isLoaded()) {
        data_ = new frmT_GenmituData();
        data_->setDeleteOnUnload(true);
    }
    data_->showModeless();
}

void frmT_HeikinKeisan::cmdSyuusei_Click() {
    MarkButton(2);
    const int kind = site::gs().AdjustKind;
    if (kind == 1) site::bas_GenbaKanri::OpenInViewer(control::bas_T_GenmituData::kDataFile);
    if (kind == 2) site::bas_GenbaKanri::OpenInViewer(kSimpleDataFile);
}

void frmT_HeikinKeisan::cmdkeisan_Click() {
    MarkButton(3);
    auto& g = site::gs();
    // With neither kind chosen there is no file to look for, and the step ends without a message.
    const char* file = g.AdjustKind == 1 ? control::bas_T_GenmituData::kDataFile : g.AdjustKind == 2 ? kSimpleDataFile : nullptr;
    if (!file) return;
    // Set before a run window is made, so that the window finds the mode already in place.
    g.SolutionMode = 11;
    if (text::findFile(site::siteFolder(), file)) {
        // Run from the control-point suite (SolutionMode 11), the adjusted coordinates
        // go back into the reduced observations for the later steps.
        if (g.AdjustKind == 1) {
            if (!rigorousRun_ || !rigorousRun_->isLoaded()) {
                // Both kinds of run are handed the same result list pointer, so they share one
                // list.
                rigorousRun_ = new control::forms::frmGenmituKeisan(resultList_, frame_);
                rigorousRun_->setDeleteOnUnload(true);
            }
            rigorousRun_->showModeless();
        }
        if (g.AdjustKind == 2) {
            if (!simpleRun_ || !simpleRun_->isLoaded()) {
                simpleRun_ = new control::forms::frmKaniKeisan(resultList_, frame_);
                simpleRun_->setDeleteOnUnload(true);
            }
            // Run from the control-point suite, the adjusted coordinates go back into the
            // reduced observations for the later steps.
            simpleRun_->storeAdjustedXY = true;
            simpleRun_->showModeless();
        }
        return;
    }
    ui::MsgBox("平均データが作成されていません。\n\n「平均データ作成」 からやり直してください。", ui::Icon::Exclamation,
               ui::Buttons::OK, g.AdjustKind == 1 ? "厳密網平均計算" : "簡易網平均計算");
}

void frmT_HeikinKeisan::cmdEnd_Click() {
    MarkButton(4);
    unload();
}

frmT_Heikin::frmT_Heikin(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame) {
    setObjectName("frmT_Heikin");
    setCaption("基準点測量 平均計算");
    setFont(ui::japaneseFont(9));
    // Two buttons need three places because the panels count from 1. They are copied into SSPanel
    // with 3 left empty, since the end panel is number 4; a loop over SSPanel has to expect null
    // at 0 and 3.
    ui::Panel* panels[3];
    ui::makePanelButtons(this, panels, {{&cmdGenmitu, "cmdGenmitu", "厳密網平均計算", 120}, {&cmdKani, "cmdKani", "簡易網平均計算", 720}},
                         120, 2595, 540, 60);
    SSPanel[0] = nullptr;
    SSPanel[1] = panels[1];
    SSPanel[2] = panels[2];
    SSPanel[3] = nullptr;
    SSPanel[4] = ui::makePanel(this, "SSPanel4", {120, 1440, 2595, 540});
    cmdEnd = ui::makeButton(SSPanel[4], "cmdEnd", "終了", {60, 60, 2475, 420});
    connect(cmdGenmitu, &QPushButton::clicked, this, [this] { cmdGenmitu_Click(); });
    connect(cmdKani, &QPushButton::clicked, this, [this] { cmdKani_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmT_Heikin::~frmT_Heikin() {
    closeWindows();
    delete menu_.data();
}

void frmT_Heikin::Form_Load() {
    Move(3050, 1100, 2955, 2580);
    // An unreadable kind file is reported but does not keep the panel from opening, and choosing a
    // kind writes the file anew.
    try {
        control::loadAdjustmentKind();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmT_Heikin::Form_Unload(bool&) { closeWindows(); }

void frmT_Heikin::closeWindows() {
    if (menu_ && menu_->isLoaded()) menu_->unload();
    plot::bas_Kakuti::UnloadPlotWindows();
}

void frmT_Heikin::MarkButton(int panel) {
    control::forms::markStepPanel({SSPanel[1], SSPanel[2]}, SSPanel[panel], kCyan);
    closeWindows();
}

void frmT_Heikin::choose(int kind, int panel) {
    // Closes the menu of the former choice. A new one is then made below, and its Form_Load takes
    // the caption from the kind set here; a menu left open would keep the old caption.
    MarkButton(panel);
    auto& g = site::gs();
    g.AdjustKind = static_cast<int16_t>(kind);
    try {
        // The grade already in the globals is written back beside the new kind, so switching
        // between the two adjustments keeps it. If the write fails, the menu does not open.
        control::writeAdjustmentKind(site::siteFolder(), {kind, g.GradeCode});
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    if (!menu_ || !menu_->isLoaded()) {
        menu_ = new frmT_HeikinKeisan(frame_);
        menu_->setDeleteOnUnload(true);
    }
    menu_->showModeless();
}

void frmT_Heikin::cmdGenmitu_Click() { choose(1, 1); }
void frmT_Heikin::cmdKani_Click() { choose(2, 2); }

void frmT_Heikin::cmdEnd_Click() {
    // The menu is closed before the kind is cleared, so none of its steps can run with kind 0.
    // Only the global is cleared; the kind file keeps the last choice.
    MarkButton(4);
    site::gs().AdjustKind = 0;
    unload();
}

}  // namespace zv::cpsuite
