#pragma once
// The frame of the plot's small tool windows: the menu bar on top (set by the window),
// a rule below it and the body that holds the controls at their places in twips.
class QWidget;

namespace zv::ui {
class Form;
}

namespace zv::forms {

// Lays the form out and returns the body. `etched` draws a shadow line above a
// highlight line (the distance window); otherwise the highlight line alone.
QWidget* toolWindowBody(ui::Form* form, int ruleWidthTwips, bool etched);

}  // namespace zv::forms
