#pragma once
// What the observation step menus of the control-point programs share: the marked
// panel, the model check and showing a site file whose own errors are not reported.
#include <cstdint>
#include <initializer_list>
#include <string>

class QComboBox;
class QWidget;

namespace zv::ui {
class Form;
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::forms {
class frmHT_Tuusin;
}

namespace zv::controlforms {

// The panel of the pressed step turns cyan (a sub-menu passes its own highlight,
// 0xFF80FF), the others take the button face colour.
void markStepPanel(std::initializer_list<ui::Panel*> panels, ui::Panel* chosen, uint32_t highlight = 0xFFFF00u);

// False, after the box "電子野帳の機種を選択してください。" titled `title`, when no
// instrument model is chosen (HTModel empty); the focus then goes to `combo`.
// AbortFlag is left at 0 as the step handlers leave it.
bool checkModelChosen(QComboBox* combo, const std::string& title);

// Shows a site file in the report viewer; errors of this step are not reported.
void showSiteFileQuietly(const std::string& name);

// The instrument-model chooser at the top of a field-book menu: the label "（電子野帳）"
// and the list (showing "no model" until one is chosen).
QComboBox* makeModelChooser(QWidget* menu);
// Fills the chooser with the models at the menu's load; no model is chosen (HTModel empty).
void fillModelChooser(QComboBox* combo);

// Opens the import window for raw data of `dataKind` (gs().HTDataKind) beside `menu`,
// inside `frame` when there is one.
forms::frmHT_Tuusin* openFieldBookImport(ui::MdiFrame* frame, ui::Form* menu, int dataKind);

// Marks a handbook read-only (quietly, if it can) and shows it in the viewer.
void showHandbook(const std::string& name);

}  // namespace zv::controlforms
