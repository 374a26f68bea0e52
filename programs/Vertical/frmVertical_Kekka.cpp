/*
 * Offers the two outputs of a finished calculation and a button to close. The constructor builds
 * three panels with a button each from a small table and connects the clicks. The two result
 * buttons first highlight their own panel and then open their file through the site's viewer call,
 * with the file names taken from the calculation's constants so that both sides agree.
 */
#include "frmVertical_Kekka.h"

#include "bas_Vertical_Keisan.h"
#include "control/forms/ResultBooks.h"
#include "site/bas_GenbaKanri.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>

namespace zv::vertical {

namespace K = bas_Vertical_Keisan;

frmVertical_Kekka::frmVertical_Kekka(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmVertical_Kekka");
    setCaption("高低計算 結果");
    setFont(ui::japaneseFont(9));
    const QFont font = ui::designFont("ＭＳ Ｐゴシック", 11.25);
    // The panel and button fields point at the form's members, which the loop fills; the clicks
    // can be connected only after it.
    struct Step {
        ui::Panel** panel;
        const char* panelName;
        QPushButton** button;
        const char* name;
        const char* caption;
        int top;
    };
    for (const Step& s : {Step{&SSPanel1, "SSPanel1", &cmdKekka, "cmdKekka", "計算結果表示・出力", 60},
                          Step{&SSPanel2, "SSPanel2", &cmdCSV, "cmdCSV", "ＣＳＶ変換データ", 720},
                          Step{&SSPanel4, "SSPanel4", &cmdEND, "cmdEND", "終了", 1380}}) {
        *s.panel = ui::makePanel(this, s.panelName, {60, s.top, 2700, 615});
        *s.button = ui::makeButton(*s.panel, s.name, s.caption, {75, 75, 2550, 465});
        (*s.button)->setFont(font);
    }
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdCSV, &QPushButton::clicked, this, [this] { cmdCSV_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

void frmVertical_Kekka::Form_Load() { Move(3050, 1100, 2955, 2610); }

void frmVertical_Kekka::HighlightPanel(ui::Panel* panel)
{
    const uint32_t face = ui::buttonFace();
    // Both result panels go back to the plain colour first, so that only the last one used stays
    // marked. The panel of the end button is never highlighted and needs no reset.
    ui::setBackColor(SSPanel1, face);
    ui::setBackColor(SSPanel2, face);
    // The colour has blue in its high byte and red in its low byte, so 0xFFFF00 is cyan here, not
    // yellow.
    ui::setBackColor(panel, 0xFFFF00);
}

void frmVertical_Kekka::cmdKekka_Click()
{
    HighlightPanel(SSPanel1);
    // Must come before the viewer opens the book. The table is opened without this step.
    control::forms::ResultBooks::markReadOnly({K::kReport});
    site::bas_GenbaKanri::OpenInViewer(K::kReport);
}

void frmVertical_Kekka::cmdCSV_Click()
{
    HighlightPanel(SSPanel2);
    site::bas_GenbaKanri::OpenInViewer(K::kTable);
}

void frmVertical_Kekka::cmdEND_Click() { unload(); }

}  // namespace zv::vertical
