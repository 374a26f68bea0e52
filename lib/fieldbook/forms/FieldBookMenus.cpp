/*
 * Sets up the model list of a field-book menu, guards the steps that need a model and opens the
 * import window. The functions work together through the site globals: fillModelChooser empties
 * HTModel, and checkModelChosen later tests it. Nothing here stores the chosen model, so selecting
 * an entry in the list is not enough by itself to pass the check.
 */
#include "fieldbook/forms/FieldBookMenus.h"

#include "fieldbook/FieldBookNames.h"
#include "fieldbook/forms/frmHT_Tuusin.h"
#include "site/Globals.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"

#include <QComboBox>

namespace zv::fieldbook::forms {

bool checkModelChosen(QComboBox* combo, const std::string& title)
{
    if (!site::gs().HTModel.empty())
        return true;
    ui::MsgBox("電子野帳の機種を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, title);
    combo->setFocus();
    site::gs().AbortFlag = 0;
    return false;
}

QComboBox* makeModelChooser(QWidget* menu, const ui::Twips& label, const ui::Twips& combo)
{
    ui::makeLabel(menu, "Label1", "（電子野帳）", label);
    QComboBox* chooser = ui::makeCombo(menu, "Combo1", combo);
    chooser->setPlaceholderText(fieldbook::kNoFieldBookModel);
    return chooser;
}

void fillModelChooser(QComboBox* combo)
{
    site::gs().HTModel.clear();
    combo->clear();
    for (const auto& model : fieldbook::fieldBookModels())
        combo->addItem(QString::fromStdString(model));
    // The placeholder from makeModelChooser shows only at index -1; at 0 the first model would
    // appear chosen while HTModel is empty.
    combo->setCurrentIndex(-1);
    // The chooser is as wide as its menu: the longest model name reads whole in a smaller font.
    ui::shrinkFontToFit(combo);
}

frmHT_Tuusin* openFieldBookImport(ui::MdiFrame* frame, ui::Form* menu, int dataKind)
{
    // Set before the window is created, so that its constructor can already read the kind.
    site::gs().HTDataKind = dataKind;
    auto* w = new frmHT_Tuusin(frame, frame ? nullptr : menu);
    w->setLeft(menu->Left() + 3020);
    showFixedChild(frame, w);
    return w;
}

}  // namespace zv::fieldbook::forms
