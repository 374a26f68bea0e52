/*
 * Runs the merge of sounding results into the river section results from one small window. Loading
 * fills in the site's work name and the fixed file names; the start button passes the site folder
 * to the merge routine and acts on its result. The merge reads and writes the same section file,
 * so the buttons' enabled state tells the user which stage that file is in: the two input buttons
 * serve before a merge, the output button after it. A failed or empty merge leaves the buttons as
 * they were, so the user can try again.
 */
#include "frmK_Sinsen_toOudan.h"

#include "corridor/SectionGraphicsData.h"
#include "river/bas_K_Sinsen_toOudan.h"
#include "river/RivsectionKekkaFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/WaitCursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace zv::rivsection {

frmK_Sinsen_toOudan::frmK_Sinsen_toOudan(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmK_Sinsen_toOudan");
    setCaption(Caption);
    setFont(ui::japaneseFont(9));
    ui::Panel* panel = ui::makePanel(this, "SSPanel1", {120, 120, 4560, 780});
    ui::makeLabel(panel, "Label1", "作業名", {90, 60, 900, 240});
    txtSagyou = ui::makeMultiLineTextBox(panel, "txtSagyou", {90, 300, 4380, 420});
    // The merge writes no work name: the box shows the site's, it takes no typing.
    txtSagyou->setReadOnly(true);
    ui::makeLabel(this, "Label2", "河川横断データと深浅データを合体して、", {120, 1020, 4560, 240});
    ui::makeLabel(this, "Label3", "新たな河川横断データを作成します。", {120, 1260, 4560, 240});

    ui::makeLabel(this, "Label4", "河川横断結果ファイル ：", {120, 1620, 4560, 240});
    txtOudan = ui::makeTextBox(this, "txtOudan", {120, 1890, 3240, 300});
    cmdOudanHyouzi = ui::makeButton(this, "cmdOudanHyouzi", "表示", {3480, 1875, 1200, 330});
    ui::makeLabel(this, "Label5", "＋", {1560, 2250, 600, 240});
    ui::makeLabel(this, "Label6", "深浅測量結果ファイル ：", {120, 2490, 4560, 240});
    txtSinsen = ui::makeTextBox(this, "txtSinsen", {120, 2760, 3240, 300});
    cmdSinsenHyouzi = ui::makeButton(this, "cmdSinsenHyouzi", "表示", {3480, 2745, 1200, 330});
    ui::makeLabel(this, "Label7", "↓ ", {1560, 3120, 600, 240});
    ui::makeLabel(this, "Label8", "河川横断結果ファイル ：", {120, 3360, 4560, 240});
    txtOudanSinsen = ui::makeTextBox(this, "txtOudanSinsen", {120, 3630, 3240, 300});
    cmdOudanSinsenHyouzi = ui::makeButton(this, "cmdOudanSinsenHyouzi", "表示", {3480, 3615, 1200, 330});
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {120, 4080, 4560, 240});
    cmdStart = ui::makeButton(this, "cmdStart", "合体開始", {600, 4380, 1560, 420});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {2640, 4380, 1560, 420});

    connect(cmdOudanHyouzi, &QPushButton::clicked, this,
            [] { site::bas_GenbaKanri::OpenInViewer(river::kSectionResultFile); });
    connect(cmdSinsenHyouzi, &QPushButton::clicked, this,
            [] { site::bas_GenbaKanri::OpenInViewer(corridor::section_graphics::kSoundingResultFile); });
    // Opens the same file as the first button: the merge replaces the section results under their
    // own name. What the user sees therefore depends on whether the merge has run, not on which of
    // the two buttons was pressed.
    connect(cmdOudanSinsenHyouzi, &QPushButton::clicked, this,
            [] { site::bas_GenbaKanri::OpenInViewer(river::kSectionResultFile); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { unload(); });
}

void frmK_Sinsen_toOudan::Form_Load()
{
    Move(6070, 1100, 4910, 5310);
    txtSagyou->setPlainText(ui::qs(site::gs().WorkName));
    txtOudan->setText(ui::qs(river::kSectionResultFile));
    txtSinsen->setText(ui::qs(corridor::section_graphics::kSoundingResultFile));
    txtOudanSinsen->setText(ui::qs(river::kSectionResultFile));
    // The names are for display. The merge gets the site folder alone and reads none of these
    // boxes, so typing here would have no effect.
    for (QLineEdit* b : {txtOudan, txtSinsen, txtOudanSinsen})
        b->setEnabled(false);
    // Until a merge has gone through, the file of this name still holds the unmerged sections, so
    // it must not be offered as the merged result.
    cmdOudanSinsenHyouzi->setEnabled(false);
    ProgressBar1->hide();
}

void frmK_Sinsen_toOudan::cmdStart_Click()
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    river::bas_K_Sinsen_toOudan::MergeResult result;
    try {
        // The wait cursor lives in the try block alone. It is destroyed before the catch body or
        // the code below runs, so no message box comes up under it.
        ui::WaitCursor wait;
        result = river::bas_K_Sinsen_toOudan::K_Sinsen_toOudan(g.GenbaFolder);
    } catch (const text::RuntimeError& e) {
        // The section results and the marker are as they were: the merge can be repeated.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    if (result == river::bas_K_Sinsen_toOudan::MergeResult::NoBlocks) {
        // Nothing to splice: the section results stay and still await their soundings.
        ui::MsgBox("深浅測量結果ファイルに深浅データがありません。\n\n「深浅測量計算」からやり直してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, Caption);
        return;
    }
    // Reached only after a real merge. The section file now contains the soundings, so it can no
    // longer be shown as an input, and with the start button off the same soundings cannot be
    // spliced in a second time from this window.
    cmdOudanHyouzi->setEnabled(false);
    cmdSinsenHyouzi->setEnabled(false);
    cmdStart->setEnabled(false);
    cmdOudanSinsenHyouzi->setEnabled(true);
    ui::MsgBox("河床データの合体作業が終了しました。\n\n「横断面グラフィックス」で確認してください。", ui::Icon::Information,
               ui::Buttons::OK, Caption);
}

}  // namespace zv::rivsection
