#include "frmRivsectionSeika.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/sub_TextSentaku.h"
#include "ui/WaitCursor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::rivsection {

frmRivsectionSeika::frmRivsectionSeika(TableWriter writer, QWidget* parent)
    : ui::Form(parent), writer_(std::move(writer))
{
    setObjectName("frmRivsectionSeika");
    setCaption("成果表作成");
    setFont(ui::japaneseFont(9));
    QGroupBox* kind = ui::makeFrame(this, "Frame1", "成果表の種類", {120, 60, 3120, 900});
    Option1 = ui::makeOption(kind, "Option1", "成　果　表", {240, 270, 2700, 255});
    Option2 = ui::makeOption(kind, "Option2", "横断面ピッチ割成果表", {240, 570, 2700, 255});
    ui::makeLabel(this, "Label1", "帳票は、", {120, 1140, 720, 255});
    txtPage = ui::makeTextBox(this, "txtPage", {840, 1080, 540, 315});
    txtPage->setAlignment(Qt::AlignCenter);
    // The page is a whole number of the 16 bits the tables number their pages in: "1,5"
    // was page 1 and one beyond them page 0, each without a word.
    ui::NumberKind page;
    page.decimals = 0;
    page.min = -32768;
    page.max = 32767;
    ui::numberEntry(txtPage, "帳票のページ", page);
    ui::makeLabel(this, "Label2", "ページ　から付けます。 ", {1440, 1140, 1890, 255});
    cmdStart = ui::makeButton(this, "cmdStart", "作成開始", {120, 1620, 1500, 435});
    cmdEnd = ui::makeButton(this, "cmdEnd", "ＣＡＮ", {1740, 1620, 1500, 435});
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    ui::onGotFocus(txtPage, [this] { ui::sub_TextSentaku::TextSentaku(txtPage); });
    ui::enterMovesTo(txtPage, cmdStart);
}

void frmRivsectionSeika::Form_Load()
{
    Move(3050, 1100, 3480, 2910);
    Option1->setChecked(true);
    TableKind = 0;
    txtPage->setText(QStringLiteral("1"));
}

void frmRivsectionSeika::Option1_Click() { TableKind = 0; }

void frmRivsectionSeika::Option2_Click() { TableKind = 1; }

void frmRivsectionSeika::cmdStart_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    {
        ui::WaitCursor wait;
        try {
            site::gs().PageNo = text::CInt(text::Val(txtPage->text().toStdString()));
        } catch (const text::RuntimeError&) {
            site::gs().PageNo = 0;   // a page number out of range counts as no number
        }
        const std::string fileName = TableKind == 1 ? "RivsectionSeikaPitch.txt" : "RivsectionSeika.txt";
        // The table of the run before stays until the new one, made whole from the results,
        // replaces it (the read-only mark the viewer gave it too): missing or damaged
        // results and a full disk leave it as it was.
        if (writer_) {
            try {
                writer_(TableKind, fileName);
            } catch (const text::RuntimeError& e) {
                site::bas_GenbaKanri::ShowError(e);   // sets AbortFlag: nothing is shown
            }
            if (site::gs().AbortFlag == 0) {
                try {
                    text::setReadOnly(text::sitePath(site::gs().GenbaFolder, fileName), true);
                } catch (const text::RuntimeError&) {
                }
                site::bas_GenbaKanri::OpenInViewer(fileName);
            }
        }
    }
    unload();
}

void frmRivsectionSeika::cmdEnd_Click() { unload(); }

}  // namespace zv::rivsection
