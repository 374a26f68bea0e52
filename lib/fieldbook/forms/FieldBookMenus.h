#pragma once
// What every field-book menu shares: the instrument-model chooser, the check that a
// model is chosen, and opening the import window of raw data.
#include "ui/Twips.h"

#include <string>

class QComboBox;
class QWidget;

namespace zv::ui {
class Form;
class MdiFrame;
}  // namespace zv::ui

namespace zv::fieldbook::forms {

class frmHT_Tuusin;

// False, after the box "電子野帳の機種を選択してください。" titled `title`, when no
// instrument model is chosen (HTModel empty); the focus then goes to `combo`.
// AbortFlag is left at 0 as the step handlers leave it.
bool checkModelChosen(QComboBox* combo, const std::string& title);

// The instrument-model chooser at the top of a field-book menu: the label "（電子野帳）"
// ("Label1" at `label`) and the list ("Combo1" at `combo`, showing "no model" until one
// is chosen).
QComboBox* makeModelChooser(QWidget* menu, const ui::Twips& label = {240, 120, 2000, 255},
                            const ui::Twips& combo = {240, 420, 3000, 315});
// Fills the chooser with the models at the menu's load; no model is chosen (HTModel empty).
void fillModelChooser(QComboBox* combo);

// Opens the import window for raw data of `dataKind` (gs().HTDataKind) beside `menu`,
// inside `frame` when there is one.
frmHT_Tuusin* openFieldBookImport(ui::MdiFrame* frame, ui::Form* menu, int dataKind);

}  // namespace zv::fieldbook::forms
