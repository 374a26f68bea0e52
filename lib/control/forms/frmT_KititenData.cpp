/*
 * Leads to the known-point entry file in two ways: typing a new one, or showing the present one in
 * the viewer. The entry window only appends, so an existing file is deleted first with the user's
 * consent, and a refusal or a failed deletion ends the press before any window is created.
 * MarkButton closes the previous entry window and the point list at each press, and so do unload
 * and the destructor.
 */
#include "control/forms/frmT_KititenData.h"

#include "control/files/KnownPointFiles.h"
#include "control/forms/bas_T_KititenKeisan.h"
#include "control/forms/frmT_KititenDataIn.h"
#include "control/forms/ObservationMenus.h"
#include "forms/frmT_TrvLis.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"

#include <QPushButton>

namespace zv::control::forms {

frmT_KititenData::frmT_KititenData(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame) {
    setObjectName("frmT_KititenData");
    setCaption("既知点データ作成");
    setFont(ui::japaneseFont(9));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdKitiData, "cmdKitiData", "既知点データ作成", 120},
                          {&cmdKitiMi, "cmdKitiMi", "既知点データ表示・出力", 780},
                          {&cmdEnd, "cmdEnd", "終了", 1440}},
                         120, 2595, 540, 60);
    connect(cmdKitiData, &QPushButton::clicked, this, [this] { cmdKitiData_Click(); });
    connect(cmdKitiMi, &QPushButton::clicked, this, [this] { cmdKitiMi_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmT_KititenData::~frmT_KititenData() { closeEntry(); }

void frmT_KititenData::Form_Load() { Move(6070, 1100, 2955, 2580); }

void frmT_KititenData::Form_Unload(bool&) { closeEntry(); }

void frmT_KititenData::closeEntry() {
    bas_T_KititenKeisan::closeChild(entry_.data());
    ::zv::forms::frmT_TrvLis::closeOpen();
}

void frmT_KititenData::MarkButton(int panel) {
    markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3]}, SSPanel[panel], 0xFF80FFu);
    // The closing comes before the caller looks at the file, so the entry window of an earlier
    // press is dealt with before its file is deleted.
    closeEntry();
}

void frmT_KititenData::cmdKitiData_Click() {
    MarkButton(1);
    const std::string& folder = site::gs().GenbaFolder;
    if (auto file = text::findFile(folder, control::kKnownPointEntryFile)) {
        // OK discards the whole file; from this menu there is no way to add points to an existing
        // one. Any other answer leaves it untouched.
        if (ui::MsgBox("今までのデータが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel, "既知点データ作成") !=
            ui::Answer::OK)
            return;
        try {
            text::removeFile(*file);
        } catch (const text::RuntimeError& e) {
            // The entry window appends: a second block after the old one would be read
            // as points, so it does not open on a file that could not be removed.
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    auto* w = new frmT_KititenDataIn(frame_ ? nullptr : this);
    entry_ = w;
    ui::showFixedChild(frame_, w);
}

void frmT_KititenData::cmdKitiMi_Click() {
    MarkButton(2);
    // The viewer gets the file on disk, so rows typed but not yet written do not appear.
    site::bas_GenbaKanri::OpenInViewer(control::kKnownPointEntryFile);
}

void frmT_KititenData::cmdEnd_Click() {
    MarkButton(3);
    unload();
}

}  // namespace zv::control::forms
