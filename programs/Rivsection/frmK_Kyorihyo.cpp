/*
 * Runs the small menu for distance markers: one button starts a new marker table, one shows the
 * existing table, one closes the menu. Each step first goes through SelectStep, which moves the
 * highlight, and then works on files in the current site folder. The new-table path asks before it
 * discards old data, removes the files, and only then runs the entry form modally.
 */
#include "frmK_Kyorihyo.h"

#include "frmK_KyorihyoData.h"
#include "river/KDataFile.h"
#include "river/KyorihyoFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QPushButton>

namespace zv::rivsection {

namespace {

// Takes one file out of the site folder and swallows a text::RuntimeError, so a file that cannot
// be removed does not keep the entry form from opening.
void removeQuietly(const char* name)
{
    try {
        text::removeFile(text::sitePath(site::gs().GenbaFolder, name));
    } catch (const text::RuntimeError&) {
    }
}

}  // namespace

frmK_Kyorihyo::frmK_Kyorihyo(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmK_Kyorihyo");
    setCaption("河川距離標データ作成");
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdKitiData, "cmdKitiData", "距離標データ作成", 60},
                          {&cmdKitiMi, "cmdKitiMi", "距離標データ修正・出力", 690}},
                         60, 2730, 570, 60);
    // The end button sits smaller, centred under the steps.
    SSPanel[3] = ui::makePanel(this, "SSPanel3", {600, 1380, 1530, 570});
    cmdEnd = ui::makeButton(SSPanel[3], "cmdEnd", "終了", {60, 60, 1410, 450});
    connect(cmdKitiData, &QPushButton::clicked, this, [this] { cmdKitiData_Click(); });
    connect(cmdKitiMi, &QPushButton::clicked, this, [this] { cmdKitiMi_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmK_Kyorihyo::Form_Load()
{
    Move(3050, 1100, 2955, 2565);
    for (int i = 1; i <= 3; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
}

void frmK_Kyorihyo::SelectStep(int panel)
{
    // Only the two step panels are reset. Panel 3 belongs to the end button, which unloads without
    // coming through here.
    for (int i = 1; i <= 2; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
    ui::setBackColor(SSPanel[panel], 0xFFFF00);
}

void frmK_Kyorihyo::cmdKitiData_Click()
{
    SelectStep(1);
    if (text::findFile(site::gs().GenbaFolder, river::kMarkerTableFile)) {
        // Any answer but OK returns before a file is touched. Without an existing table there is
        // neither a question nor a removal.
        if (ui::MsgBox("今までの 「距離標データ」 が失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                       "距離標データ作成") != ui::Answer::OK)
            return;
        removeQuietly(river::kMarkerTableFile);
        removeQuietly(river::kStationRecordFile);
    }
    // The form lives on the stack, so it must not be set to delete itself on unload as the
    // heap-made windows are.
    frmK_KyorihyoData entry;
    entry.showModal();
}

void frmK_Kyorihyo::cmdKitiMi_Click()
{
    SelectStep(2);
    ui::MsgBox("距離標データ「出力」上の注意\n\nプリンタ設定で、印刷の向きを「A4横」にしてください。", ui::Icon::Exclamation,
               ui::Buttons::OK, "精度管理表");
    site::bas_GenbaKanri::OpenInViewer(river::kMarkerTableFile);
}

void frmK_Kyorihyo::cmdEnd_Click() { unload(); }

}  // namespace zv::rivsection
