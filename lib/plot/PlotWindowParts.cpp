/*
 * Builds the controls that plotting windows share and makes an editable pitch list accept typed
 * text. The builders place their controls in twips on the given parent and hand back plain
 * pointers. The pitch handling runs on Enter: it maps the text to a list item, selects that item
 * and then calls the window's callback.
 */
#include "plot/PlotWindowParts.h"

#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryChecks.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/PictureBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace zv::plot {

QToolButton* plotToolButton(QWidget* bar, const char* name, const char* glyph, const char* tip, int left)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    b->setText(ui::qs(glyph));
    b->setToolTip(ui::qs(tip));
    ui::placeTwips(b, {left, 15, 435, 390});
    return b;
}

ui::PictureBox* makePlotPicture(QWidget* form, int height)
{
    // The top of 430 clears the tool buttons, which end at 15 + 390 = 405 twips within their bar.
    ui::PictureBox* picture = ui::makePicture(form, "Picture1", {0, 430, 9000, height});
    picture->setBackColor(ui::vbWhite);
    picture->setForeColor(ui::vbBlue);
    picture->setFontName("ＭＳ Ｐゴシック");
    picture->setFontSize(8.25);
    return picture;
}

void makeCoordinateReadouts(QWidget* form, int top, int secondTop, QLabel*& x, QLabel*& y)
{
    x = ui::makeLabel(form, "lbl_X", "", {120, top, 1800, 255});
    y = ui::makeLabel(form, "lbl_Y", "", {120, secondTop, 1800, 255});
    for (QLabel* l : {x, y}) {
        ui::setForeColor(l, ui::vbBlue);
        l->setFont(ui::designFont("ＭＳ ゴシック", 9.75));
    }
}

void takeTypedMeshPitch(QComboBox* pitches, QWidget* owner, std::function<void()> chosen)
{
    QLineEdit* typedBox = pitches->lineEdit();
    // Only an editable combo box has a line edit; for a fixed list nothing is connected.
    if (!typedBox)
        return;
    // A typed pitch is one of the list's pitches, refused by its own message otherwise.
    ui::freeEntry(typedBox);
    // The list's own Enter has already taken a typed item as it stands.
    QObject::connect(typedBox, &QLineEdit::returnPressed, owner, [pitches, chosen = std::move(chosen)] {
        const QString typed = pitches->currentText().trimmed();
        if (typed.isEmpty() || typed == ui::qs("方眼ピッチ") || pitches->findText(typed) >= 0)
            return;
        const QString ascii = ui::qs(ui::asciiDigits(typed.toStdString()));
        // With the items "10m" and "20m", a typed "２０" becomes "20", is not found as it stands,
        // and is then found as "20m".
        int item = pitches->findText(ascii);
        if (item < 0)
            item = pitches->findText(ascii + "m");
        if (item < 0) {
            ui::MsgBox("「方眼ピッチ」の 「" + typed.toStdString() + "」 は一覧にないピッチです。\n\n一覧から選んでください。",
                       ui::Icon::Exclamation, ui::Buttons::OK, "入力エラー");
            pitches->lineEdit()->selectAll();
            return;
        }
        // Selected before the callback runs, so that the callback finds the new pitch as the
        // current item.
        pitches->setCurrentIndex(item);
        chosen();
    });
}

}  // namespace zv::plot
