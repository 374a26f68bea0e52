/*
 * Lets the user choose between starting the levelling data afresh and adding to the data already
 * in the site folder, then hands over to the frmLevelData editor. Either choice closes this window
 * first and runs the editor modally on the same HeightnetState. Starting afresh deletes the old
 * file after a confirmation, while appending leaves the file alone and tells the editor to go on
 * with closed data. Cancelling just unloads the window.
 */
#include "frmLevelDataDa.h"

#include "control/files/LevelDataFile.h"
#include "frmLevelData.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::heightnet {

frmLevelDataDa::frmLevelDataDa(HeightnetState& state, QWidget* parent) : ui::Form(parent), state_(state)
{
    setObjectName("frmLevelDataDa");
    setCaption("水準網 観測データ作成");
    ui::makeLabel(this, "Label1", "既存のデータファイル", {240, 180, 2200, 255});
    txtFileName = ui::makeTextBox(this, "txtFileName", {2460, 120, 1800, 330}, control::kLevelDataFile);
    txtFileName->setEnabled(false);
    ui::makeLabel(this, "Label2", "が存在しています。", {4320, 180, 1800, 255});
    QGroupBox* frame = ui::makeFrame(this, "Frame1", "データの作成方法", {240, 600, 5700, 1380});
    Option1 = ui::makeOption(frame, "Option1", "新規作成", {240, 300, 1500, 330});
    ui::makeLabel(frame, "Label3", "既存のデータは書き換えられます。", {1860, 340, 3600, 255});
    Option2 = ui::makeOption(frame, "Option2", "追加作成", {240, 840, 1500, 330});
    ui::makeLabel(frame, "Label4", "既存のデータに追加されます。", {1860, 880, 3600, 255});
    cmdEND = ui::makeButton(this, "cmdEND", "キャンセル", {4440, 2160, 1500, 420});
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

void frmLevelDataDa::Form_Load() { Move(3050, 1100, 6285, 3165); }

void frmLevelDataDa::Option1_Click()
{
    const std::filesystem::path site = site::gs().GenbaFolder;
    try {
        if (text::findFile(site, control::kLevelDataFile)) {
            if (ui::MsgBox("今までの観測データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                           "水準網 観測データ作成") != ui::Answer::OK) {
                // Qt does not let the checked button of an exclusive group be unchecked, so
                // exclusivity is lifted for the moment. Without this the refused choice would stay
                // marked although nothing was done.
                Option1->setAutoExclusive(false);
                Option1->setChecked(false);
                Option1->setAutoExclusive(true);
                return;
            }
            // The file goes before the editor opens, so leaving the editor without entering
            // anything does not bring the old data back.
            text::removeFile(site / control::kLevelDataFile);
        }
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        return;
    }
    // The reference is copied to the stack because state_ is a member and may be gone after
    // unload(). Nothing below may touch a member.
    HeightnetState& state = state_;
    unload();  // may delete this window
    frmLevelData editor(state);
    editor.showModal();
}

void frmLevelDataDa::Option2_Click()
{
    // The end line goes with the first block the editor adds, in the same replacement:
    // an editor closed before it adds anything leaves the data as they were.
    HeightnetState& state = state_;
    unload();
    frmLevelData editor(state);
    // Has to come before showModal(), so that the editor is already in append mode when the user
    // starts typing.
    editor.goOnWithClosedData();
    editor.showModal();
}

void frmLevelDataDa::cmdEND_Click() { unload(); }

}  // namespace zv::heightnet
