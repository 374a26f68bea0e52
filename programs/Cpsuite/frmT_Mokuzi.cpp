/*
 * Makes a table of contents in the site folder, or opens the present one in the viewer, for the
 * kind fixed when the window is built. The two options act as soon as they are clicked, so there
 * is no separate start button. Making a table asks before it replaces an existing one, and reports
 * failure through the shared AbortFlag, which also decides whether the window closes.
 */
#include "frmT_Mokuzi.h"

#include "control/books/bas_T_Mokuzi.h"
#include "control/files/RecordBookFiles.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace zv::cpsuite {

namespace {

namespace mk = control::bas_T_Mokuzi;

// The question before an edited table is replaced, and its title, per kind.
struct Replace {
    const char* text;
    const char* title;
};
Replace replaceQuestion(int kind) {
    switch (kind) {
    case mk::Handbook: return {"今までの 「 編集済み 観測手簿目次 」 が失われます。", "観測手簿の目次"};
    case mk::RecordBook: return {"今までの 「 編集済み 観測記簿目次 」 が失われます。", "観測記簿の目次"};
    }
    // Reached by the empty form and by a kind that matches neither case, so there is a text for
    // whatever value comes in.
    return {"今までの 「 編集済み目次 」 が失われます。", "目次用紙"};
}

// Unchecks both options without a click, so that the same option can be chosen again.
void clearOptions(QRadioButton* a, QRadioButton* b) {
    for (auto* o : {a, b}) {
        // Qt ignores setChecked(false) on the checked button of an exclusive group, so exclusivity
        // is lifted for the moment of unchecking.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

}  // namespace

frmT_Mokuzi::frmT_Mokuzi(int contentsKind, QWidget* parent) : ui::Form(parent), ContentsKind(contentsKind) {
    setObjectName("frmT_Mokuzi");
    setCaption("目次の作成");
    setFont(ui::japaneseFont(9));
    Frame1 = ui::makeFrame(this, "Frame1", "", {120, 60, 2820, 1380});
    Option1 = ui::makeOption(Frame1, "Option1", "目次 新規作成", {240, 300, 2400, 360});
    Option2 = ui::makeOption(Frame1, "Option2", "目次 編集 ･ 出力", {240, 840, 2400, 360});
    cmdCAN = ui::makeButton(this, "cmdCAN", "ＣＡＮ", {1440, 1740, 1500, 480});
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frmT_Mokuzi::Form_Load() {
    Move(7680, 1100, 3060, 2670);
    site::gs().AbortFlag = 0;
    clearOptions(Option1, Option2);
}

void frmT_Mokuzi::Option1_Click() {
    auto& g = site::gs();
    const int kind = ContentsKind;
    const std::filesystem::path folder = g.GenbaFolder;
    // Cleared first, so that the test after the try block sees only what this run has set, not a
    // flag left by an earlier step.
    g.AbortFlag = 0;
    try {
        // Only the empty form can be made without the order data. For the other kinds a missing
        // file sets AbortFlag to 1, and the window closes without writing anything.
        if (kind != mk::Form && !text::findFile(folder, control::kOrderDataFile)) {
            ui::MsgBox("目次を出力するデータ 「 T_KiboData.dat 」 がありません。\n\n「 観測記簿の作成 」 「 指定した出力順で作成 」 "
                       "より\n\n観測記簿を作成してからやり直してください。",
                       ui::Icon::Critical, ui::Buttons::OK, "データエラー");
            g.AbortFlag = 1;
        } else {
            if (text::findFile(folder, mk::outputFile(kind))) {
                const Replace q = replaceQuestion(kind);
                if (ui::MsgBox(q.text, ui::Icon::Exclamation, ui::Buttons::OKCancel, q.title) != ui::Answer::OK) {
                    // Cancel leaves the file untouched and the window open, with neither option
                    // marked.
                    clearOptions(Option1, Option2);
                    return;
                }
            }
            // The new table replaces the old one whole, so a failure keeps the edited one.
            mk::WriteContents(folder, kind, g.GradeCode);
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // An aborted run must return here, or the message of success below would follow the error box.
    if (g.AbortFlag == 1) {
        unload();
        return;
    }
    ui::MsgBox("目次が作成されました。", ui::Icon::Question, ui::Buttons::OK, "目次作成");
}

void frmT_Mokuzi::Option2_Click() {
    const int kind = ContentsKind;
    if (kind == mk::Form)
        ui::MsgBox("目次「出力」上の注意\n\n(1).行の間隔を「通常間隔」にしてください。", ui::Icon::Exclamation, ui::Buttons::OK,
                   "目次編集");
    else
        ui::MsgBox("目次「出力」上の注意\n\n(1).既知点の等級を追加入力してください。\n(2).行の間隔を「通常間隔」にしてください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "目次編集");
    try {
        site::bas_GenbaKanri::OpenInViewer(mk::outputFile(kind));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmT_Mokuzi::cmdCAN_Click() { unload(); }

}  // namespace zv::cpsuite
