#pragma once
// The menus of the contour program and of its spot-height and break-line windows (which
// other programs show too) are columns of large buttons, each on a framed panel.
// Pressing a button marks its panel in the menu's colour and gives the other panels the
// button face, so the last chosen step stays marked.
#include <cstdint>
#include <string_view>
#include <vector>

class QPushButton;

namespace zv::ui {
class Form;
class Panel;
}  // namespace zv::ui

namespace zv::forms {

inline constexpr uint32_t StepGreen = 0x00FF00;
inline constexpr uint32_t StepCyan = 0xFFFF00;

struct StepButton {
    ui::Panel* panel = nullptr;
    QPushButton* button = nullptr;
};

// A panel with its button at `top` twips, 2700 twips wide and 615 high.
StepButton makeStepButton(ui::Form* form, int index, std::string_view buttonName, std::string_view caption, int top);

// The given panel `colour`, every other of `panels` the button face.
void markPanel(const std::vector<ui::Panel*>& panels, ui::Panel* marked, uint32_t colour);

}  // namespace zv::forms
