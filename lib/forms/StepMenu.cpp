#include "forms/StepMenu.h"

#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>

#include <string>

namespace zv::forms {

StepButton makeStepButton(ui::Form* form, int index, std::string_view buttonName, std::string_view caption, int top)
{
    StepButton b;
    b.panel = ui::makePanel(form, "SSPanel" + std::to_string(index), {60, top, 2700, 615});
    b.button = ui::makeButton(b.panel, buttonName, caption, {75, 75, 2550, 465});
    return b;
}

void markPanel(const std::vector<ui::Panel*>& panels, ui::Panel* marked, uint32_t colour)
{
    const uint32_t face = ui::buttonFace();
    for (ui::Panel* p : panels)
        ui::setBackColor(p, face);
    if (marked)
        ui::setBackColor(marked, colour);
}

}  // namespace zv::forms
