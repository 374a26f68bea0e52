#include "forms/StepPanels.h"

#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/FixedChild.h"
#include "ui/Form.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>

#include <string>

namespace zv::forms {

void markStep(std::initializer_list<zv::ui::Panel*> panels, zv::ui::Panel* chosen, uint32_t mark)
{
    const uint32_t face = zv::ui::buttonFace();
    for (zv::ui::Panel* p : panels)
        if (p)
            zv::ui::setBackColor(p, face);
    if (chosen)
        zv::ui::setBackColor(chosen, mark);
}

void showSubWindow(zv::ui::MdiFrame* frame, zv::ui::Form* window)
{
    window->setDeleteOnUnload(true);
    zv::ui::showFixedChild(frame, window);
}

bool closeSubWindow(zv::ui::Form* window)
{
    if (!window || !window->isLoaded())
        return true;
    return window->unload();
}

int makeStepColumn(zv::ui::Form* form, std::initializer_list<ColumnStep> steps)
{
    int top = 60;
    int number = 1;
    for (const ColumnStep& s : steps) {
        *s.panel = zv::ui::makePanel(form, "SSPanel" + std::to_string(number), {60, top, 2730, 630});
        *s.button = zv::ui::makeButton(*s.panel, s.name, s.caption, {60, 60, 2610, 510});
        QObject::connect(*s.button, &QPushButton::clicked, form, s.click);
        top += 690;
        ++number;
    }
    return top;
}

void makeEndStep(zv::ui::Form* form, int number, int top, zv::ui::Panel** panel, QPushButton** button,
                 std::function<void()> click)
{
    *panel = zv::ui::makePanel(form, "SSPanel" + std::to_string(number), {645, top + 60, 1560, 630});
    *button = zv::ui::makeButton(*panel, "cmdEnd", "終了", {60, 60, 1440, 510});
    QObject::connect(*button, &QPushButton::clicked, form, std::move(click));
}

}  // namespace zv::forms
