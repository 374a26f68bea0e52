/*
 * Starts the building of the known-point data file and tells the user how it ended. File errors
 * arrive as exceptions and go to ShowError, while the returned result selects a message, which for
 * a missing prerequisite names the step to run first. The window keeps no data of its own: folder
 * and area number are read from the shared site data at each press.
 */
#include "control/forms/frmT_KititenDataFile.h"

#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/forms/ObservationMenus.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QPushButton>

namespace zv::control::forms {

namespace {
const char* const kKnownFileTitle = "既知点データファイル作成";
}  // namespace

frmT_KititenDataFile::frmT_KititenDataFile(QWidget* parent) : ui::Form(parent) {
    setObjectName("frmT_KititenDataFile");
    setCaption(kKnownFileTitle);
    setFont(ui::japaneseFont(9));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdKitiData, "cmdKitiData", "既知点ﾃﾞｰﾀﾌｧｲﾙ作成", 120},
                          {&cmdKitiMi, "cmdKitiMi", "既知点ﾃﾞｰﾀﾌｧｲﾙ表示", 780},
                          {&cmdEnd, "cmdEnd", "終了", 1440}},
                         120, 2595, 540, 60);
    connect(cmdKitiData, &QPushButton::clicked, this, [this] { cmdKitiData_Click(); });
    connect(cmdKitiMi, &QPushButton::clicked, this, [this] { cmdKitiMi_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmT_KititenDataFile::Form_Load() { Move(6070, 1100, 2955, 2580); }

void frmT_KititenDataFile::MarkButton(int panel) {
    // Unlike the other known-point menus, this one opens no child windows, so there is nothing to
    // close here.
    markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3]}, SSPanel[panel], 0xFF80FFu);
}

void frmT_KititenDataFile::cmdKitiData_Click() {
    MarkButton(1);
    auto& g = site::gs();
    // Declared outside the try block so that the switch can use it. The catch returns, so the
    // switch is reached only with a value the build has set.
    control::KnownPointBuild result;
    try {
        result = control::buildKnownPointDataFile(g.GenbaFolder, g.AreaNo);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    const auto warn = [](const std::string& text) {
        ui::MsgBox(text, ui::Icon::Exclamation, ui::Buttons::OK, kKnownFileTitle);
    };
    switch (result) {
    case control::KnownPointBuild::NoEntryFile:
        warn("既知点データがありません。\n\n「既知点データ作成」から実行してください。");
        break;
    case control::KnownPointBuild::NoScaleFactor:
        warn("平均縮尺係数が計算されていません。\n\n「既知点に関する計算」、「平均縮尺係数の計算」\n\nを実行してください。");
        break;
    case control::KnownPointBuild::NoGeoid:
        warn("平均ジオイド高が計算されていません。\n\n「既知点に関する計算」、「平均ジオイド高の計算」\n\n を実行してください。");
        break;
    case control::KnownPointBuild::Overflow:
        // The limit of 100 is spelled out in this text and in the entry window's message, so a
        // change of the limit has to reach both.
        ui::MsgBox("DATA OVER FLOW  既知点数  MAX = 100点", ui::Icon::Critical, ui::Buttons::OK, "既知点データ");
        break;
    case control::KnownPointBuild::Done:
        ui::MsgBox("**  既知点データファイル作成 終了  **", ui::Icon::Information, ui::Buttons::OK, kKnownFileTitle);
        break;
    }
}

void frmT_KititenDataFile::cmdKitiMi_Click() {
    MarkButton(2);
    // Shows the file built by the first button, not the entry file it is built from.
    site::bas_GenbaKanri::OpenInViewer(control::kKnownPointDataFile);
}

void frmT_KititenDataFile::cmdEnd_Click() {
    MarkButton(3);
    unload();
}

}  // namespace zv::control::forms
