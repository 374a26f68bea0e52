#pragma once
// What the step panels of the precision windows share: the mark of the chosen step and
// showing a sub-window inside the program's frame; and the column of large step buttons
// that the panels of the section and flow programs stand on.
#include "forms/StepMenu.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <initializer_list>

class QPushButton;

namespace zv::ui {
class Form;
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::forms {

// Gives `panels` the button face and `chosen` the colour `mark`.
void markStep(std::initializer_list<zv::ui::Panel*> panels, zv::ui::Panel* chosen, uint32_t mark);

// Shows a sub-window with a fixed border inside the frame (on its own without a frame);
// the window is deleted when it unloads.
void showSubWindow(zv::ui::MdiFrame* frame, zv::ui::Form* window);

// Unloads an open window; false when it declined (its own end question).
bool closeSubWindow(zv::ui::Form* window);

// The window a step panel keeps for one of its steps, while it is open (nullptr otherwise).
template <class W>
W* openOrNull(const QPointer<W>& slot)
{
    return slot && slot->isLoaded() ? slot.data() : nullptr;
}

// Unloads the step's window when it is open.
template <class W>
void closeIfOpen(const QPointer<W>& slot)
{
    if (slot && slot->isLoaded())
        slot->unload();
}

// Puts the step's new window `made` in `slot` (deleting one left there) and shows it as a
// sub-window of the frame.
template <class W>
void replaceSubWindow(zv::ui::MdiFrame* frame, QPointer<W>& slot, W* made)
{
    delete slot.data();
    slot = made;
    showSubWindow(frame, made);
}

// One step of a column: its panel and button, the button's name and caption, and what a
// click does.
struct ColumnStep {
    zv::ui::Panel** panel;
    QPushButton** button;
    const char* name;
    const char* caption;
    std::function<void()> click;
};

// The column of large step buttons down a program's panel: step i (from 1) is the panel
// "SSPanel<i>" at (60, 60 + 690 (i - 1)), 2730 x 630 twips, its button filling it less 60
// on every side. Returns the top of the row below the last step.
int makeStepColumn(zv::ui::Form* form, std::initializer_list<ColumnStep> steps);

// The end step set apart below such a column: a smaller panel "SSPanel<number>" centred
// 60 below `top`, its button "cmdEnd" captioned "終了".
void makeEndStep(zv::ui::Form* form, int number, int top, zv::ui::Panel** panel, QPushButton** button,
                 std::function<void()> click);

}  // namespace zv::forms
