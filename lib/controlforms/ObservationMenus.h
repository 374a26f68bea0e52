#pragma once
// What the observation step menus of the control-point programs share: the marked
// panel, the model check and showing a site file whose own errors are not reported.
#include <cstdint>
#include <initializer_list>
#include <string>

class QComboBox;

namespace zv::ui {
class Panel;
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

}  // namespace zv::controlforms
