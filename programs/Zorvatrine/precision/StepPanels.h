#pragma once
// What the step panels of the precision windows share: the mark of the chosen step and
// showing a sub-window inside the main frame.
#include <cstdint>
#include <initializer_list>

namespace zv::ui {
class Form;
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zorvatrine::precision {

inline constexpr uint32_t StepGreen = 0x00FF00;
inline constexpr uint32_t StepCyan = 0xFFFF00;

// Gives `panels` the button face and `chosen` the colour `mark`.
void markStep(std::initializer_list<zv::ui::Panel*> panels, zv::ui::Panel* chosen, uint32_t mark);

// Shows a sub-window with a fixed border inside the frame (on its own without a frame);
// the window is deleted when it unloads.
void showSubWindow(zv::ui::MdiFrame* frame, zv::ui::Form* window);

// Unloads an open window; false when it declined (its own end question).
bool closeSubWindow(zv::ui::Form* window);

}  // namespace zorvatrine::precision
