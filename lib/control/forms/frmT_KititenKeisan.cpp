#include "control/forms/frmT_KititenKeisan.h"

#include "control/files/KnownPointFiles.h"
#include "control/forms/bas_T_KititenKeisan.h"
#include "control/forms/frmT_KititenGeoid.h"
#include "control/forms/frmT_KititenM.h"
#include "control/forms/frmT_KititenST.h"
#include "control/forms/ObservationMenus.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"

#include <QPushButton>

namespace zv::control::forms {

frmT_KititenKeisan::frmT_KititenKeisan(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame) {
    setObjectName("frmT_KititenKeisan");
    setCaption("既知点に関する計算");
    setFont(ui::japaneseFont(9));
    struct B {
        QPushButton** button;
        const char* name;
        const char* caption;
    };
    const B buttons[] = {{&cmdKititenST, "cmdKititenST", "既知点 S・T計算"},
                         {&cmdKititenM, "cmdKititenM", "平均縮尺係数の計算"},
                         {&cmdKititenGeoid, "cmdKititenGeoid", "平均ジオイド高の計算"},
                         {&cmdEnd, "cmdEnd", "終了"}};
    SSPanel[0] = nullptr;
    for (int i = 0; i < 4; ++i) {
        SSPanel[i + 1] = ui::makePanel(this, "SSPanel" + std::to_string(i + 1), {120, 120 + 660 * i, 2595, 540});
        *buttons[i].button = ui::makeButton(SSPanel[i + 1], buttons[i].name, buttons[i].caption, {60, 60, 2475, 420});
    }
    connect(cmdKititenST, &QPushButton::clicked, this, [this] { cmdKititenST_Click(); });
    connect(cmdKititenM, &QPushButton::clicked, this, [this] { cmdKititenM_Click(); });
    connect(cmdKititenGeoid, &QPushButton::clicked, this, [this] { cmdKititenGeoid_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmT_KititenKeisan::~frmT_KititenKeisan() { closeCalculations(); }

void frmT_KititenKeisan::Form_Load() {
    Move(6070, 1100, 2955, 3270);
    const bool plane = site::gs().AreaNo != 0;
    cmdKititenM->setEnabled(plane);
    cmdKititenGeoid->setEnabled(plane);
    cmdKititenST->setEnabled(true);
}

void frmT_KititenKeisan::Form_Unload(bool&) { closeCalculations(); }

void frmT_KititenKeisan::closeCalculations() {
    bas_T_KititenKeisan::closeChild(st_.data());
    bas_T_KititenKeisan::closeChild(m_.data());
    bas_T_KititenKeisan::closeChild(geoid_.data());
}

void frmT_KititenKeisan::MarkButton(int panel) {
    markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3], SSPanel[4]}, SSPanel[panel], 0xFF80FFu);
    closeCalculations();
}

void frmT_KititenKeisan::CheckKnownPointCount() {
    auto& g = site::gs();
    g.AbortFlag = 0;
    try {
        if (control::knownPointEntriesOverflow(g.GenbaFolder)) {
            ui::MsgBox("DATA OVER FLOW  既知点数  MAX = 100点", ui::Icon::Critical, ui::Buttons::OK, "既知点データ");
            g.AbortFlag = 1;
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmT_KititenKeisan::cmdKititenST_Click() {
    MarkButton(1);
    CheckKnownPointCount();
    if (site::gs().AbortFlag != 0) return;
    auto* w = new frmT_KititenST(frame_ ? nullptr : this);
    st_ = w;
    ui::showFixedChild(frame_, w);
}

void frmT_KititenKeisan::cmdKititenM_Click() {
    MarkButton(2);
    CheckKnownPointCount();
    if (site::gs().AbortFlag != 0) return;
    auto* w = new frmT_KititenM(frame_ ? nullptr : this);
    m_ = w;
    ui::showFixedChild(frame_, w);
}

void frmT_KititenKeisan::cmdKititenGeoid_Click() {
    MarkButton(3);
    CheckKnownPointCount();
    if (site::gs().AbortFlag != 0) return;
    auto* w = new frmT_KititenGeoid(frame_ ? nullptr : this);
    geoid_ = w;
    ui::showFixedChild(frame_, w);
}

void frmT_KititenKeisan::cmdEnd_Click() {
    MarkButton(4);
    unload();
}

}  // namespace zv::control::forms
