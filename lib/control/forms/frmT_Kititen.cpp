/*
 * Runs the known-point menu, where three buttons each open a window and the fourth ends the menu.
 * A press first goes through MarkButton, which marks the step's panel and closes what earlier
 * presses opened; only then is the next window created and remembered in a guarded pointer. The
 * same closing runs on unload and in the destructor.
 */
#include "control/forms/frmT_Kititen.h"

#include "control/files/KnownPointFiles.h"
#include "control/forms/bas_T_KititenKeisan.h"
#include "control/forms/frmT_KititenData.h"
#include "control/forms/frmT_KititenDataFile.h"
#include "control/forms/frmT_KititenKeisan.h"
#include "control/forms/ObservationMenus.h"
#include "forms/frmT_TrvLis.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"

#include <QPushButton>

namespace zv::control::forms {

frmT_Kititen::frmT_Kititen(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame) {
    setObjectName("frmT_Kititen");
    setCaption("既知点データ作成");
    setFont(ui::japaneseFont(9));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdKitiData, "cmdKitiData", "既知点データ作成", 120},
                          {&cmdKitiMi, "cmdKitiMi", "既知点に関する計算", 780},
                          {&cmdKititenDataFile, "cmdKititenDataFile", "既知点ﾃﾞｰﾀﾌｧｲﾙ作成", 1440},
                          {&cmdEnd, "cmdEnd", "終了", 2100}},
                         120, 2595, 540, 60);
    connect(cmdKitiData, &QPushButton::clicked, this, [this] { cmdKitiData_Click(); });
    connect(cmdKitiMi, &QPushButton::clicked, this, [this] { cmdKitiMi_Click(); });
    connect(cmdKititenDataFile, &QPushButton::clicked, this, [this] { cmdKititenDataFile_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// Covers a menu destroyed without an unload. After an unload the call is a repeat; a QPointer
// reads as null once its window is deleted, so no dangling pointer is passed on.
frmT_Kititen::~frmT_Kititen() { closeWindows(); }

void frmT_Kititen::Form_Load() { Move(3050, 1100, 2955, 3285); }

void frmT_Kititen::Form_Unload(bool&) { closeWindows(); }

void frmT_Kititen::closeWindows() {
    // Each sub-menu closes its own windows (the entry window and the point list, the
    // calculation windows) as it goes.
    bas_T_KititenKeisan::closeChild(data_.data());
    bas_T_KititenKeisan::closeChild(keisan_.data());
    bas_T_KititenKeisan::closeChild(dataFile_.data());
    ::zv::forms::frmT_TrvLis::closeOpen();
}

void frmT_Kititen::MarkButton(int panel) {
    markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3], SSPanel[4]}, SSPanel[panel]);
    closeWindows();
}

void frmT_Kititen::cmdKitiData_Click() {
    MarkButton(1);
    // With a frame the window gets no Qt parent here and is handed to showFixedChild; without one
    // this menu is the parent, so Qt deletes the window along with it.
    auto* w = new frmT_KititenData(frame_, frame_ ? nullptr : this);
    data_ = w;
    ui::showFixedChild(frame_, w);
}

void frmT_Kititen::cmdKitiMi_Click() {
    MarkButton(2);
    auto& g = site::gs();
    // The calculations need the entry file. The test follows MarkButton, so a refused press has
    // still moved the mark and closed the other windows.
    if (!text::findFile(g.GenbaFolder, control::kKnownPointEntryFile)) {
        ui::MsgBox("既知点データがありません。\n\n「既知点データ作成」から実行してください。", ui::Icon::Exclamation,
                   ui::Buttons::OK, "既知点データ");
        g.AbortFlag = 1;
        return;
    }
    auto* w = new frmT_KititenKeisan(frame_, frame_ ? nullptr : this);
    keisan_ = w;
    ui::showFixedChild(frame_, w);
}

void frmT_Kititen::cmdKititenDataFile_Click() {
    MarkButton(3);
    auto* w = new frmT_KititenDataFile(frame_ ? nullptr : this);
    dataFile_ = w;
    ui::showFixedChild(frame_, w);
}

void frmT_Kititen::cmdEnd_Click() {
    // The children are closed here already; Form_Unload does it for a closing that does not come
    // from this button.
    MarkButton(4);
    unload();
}

}  // namespace zv::control::forms
