#pragma once
// What the observation step menus of the control-point programs share: the marked
// panel and showing a site file whose own errors are not reported (the model chooser
// and check are fieldbook/forms/FieldBookMenus).
#include <cstdint>
#include <initializer_list>
#include <string>

namespace zv::ui {
class Panel;
}  // namespace zv::ui

namespace zv::control::forms {

// The panel of the pressed step turns cyan (a sub-menu passes its own highlight,
// 0xFF80FF), the others take the button face colour.
void markStepPanel(std::initializer_list<ui::Panel*> panels, ui::Panel* chosen, uint32_t highlight = 0xFFFF00u);

// Shows a site file in the report viewer; errors of this step are not reported.
void showSiteFileQuietly(const std::string& name);

// Marks a handbook read-only (quietly, if it can) and shows it in the viewer.
void showHandbook(const std::string& name);

}  // namespace zv::control::forms
