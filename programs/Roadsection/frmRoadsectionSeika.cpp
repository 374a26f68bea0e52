#include "frmRoadsectionSeika.h"

#include "bas_RoadsectionSeika.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/sub_TextSentaku.h"
#include "ui/WaitCursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::roadsection {

namespace seika = bas_RoadsectionSeika;

frmRoadsectionSeika::frmRoadsectionSeika(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmRoadsectionSeika");
    setCaption("成果表作成");
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "Label1", "帳票は、", {120, 180, 720, 255});
    txtPage = ui::makeTextBox(this, "txtPage", {840, 120, 540, 315});
    txtPage->setAlignment(Qt::AlignCenter);
    // The page is a whole number of the 16 bits the tables number their pages in: "1,5"
    // was page 1 and one beyond them page 0, each without a word.
    ui::NumberKind page;
    page.decimals = 0;
    page.min = -32768;
    page.max = 32767;
    ui::numberEntry(txtPage, "帳票のページ", page);
    ui::makeLabel(this, "Label2", "ページ　から付けます。 ", {1440, 180, 1890, 255});
    cmdStart = ui::makeButton(this, "cmdStart", "作成開始", {120, 600, 1500, 435});
    cmdEnd = ui::makeButton(this, "cmdEnd", "ＣＡＮ", {1740, 600, 1500, 435});
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    ui::onGotFocus(txtPage, [this] { ui::sub_TextSentaku::TextSentaku(txtPage); });
    ui::enterMovesTo(txtPage, cmdStart);
}

void frmRoadsectionSeika::Form_Load()
{
    Move(3050, 1100, 3480, 1545);
    txtPage->setText(QStringLiteral("1"));
}

void frmRoadsectionSeika::cmdStart_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    {
        ui::WaitCursor wait;
        auto& g = site::gs();
        try {
            g.PageNo = text::CInt(text::Val(txtPage->text().toStdString()));
        } catch (const text::RuntimeError&) {
            g.PageNo = 0;   // a page number out of range counts as no number
        }
        // The table of the run before stays until the new one, made whole from the results,
        // replaces it (the read-only mark the viewer gave it too): missing results or a full
        // disk leave it as it was.
        const auto file = text::sitePath(g.GenbaFolder, seika::kSeikaFile);
        g.AbortFlag = 0;
        try {
            if (!seika::MakeSeikaTable(g.GenbaFolder)) {
                ui::MsgBox("横断測量の結果ファイルがありません。\n\n「横断計算」からやり直してください。",
                           ui::Icon::Critical, ui::Buttons::OK, "エラー");
                g.AbortFlag = 1;
            }
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);   // sets AbortFlag: nothing is shown
        }
        if (g.AbortFlag == 0) {
            try {
                text::setReadOnly(file, true);
            } catch (const text::RuntimeError&) {
            }
            site::bas_GenbaKanri::OpenInViewer(seika::kSeikaFile);
        }
    }
    unload();
}

void frmRoadsectionSeika::cmdEnd_Click() { unload(); }

}  // namespace zv::roadsection
