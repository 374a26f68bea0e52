/*
 * Colours the step panels and opens and closes the sub-windows that belong to the steps.
 */
#include "StepPanels.h"

#include <QApplication>
#include <QPalette>

#include "forms/FixedChild.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace zorvatrine::precision {

void markStep(std::initializer_list<zv::ui::Panel*> panels, zv::ui::Panel* chosen, uint32_t mark)
{
    const uint32_t face = zv::ui::fromQColor(QApplication::palette().color(QPalette::Button));
    for (zv::ui::Panel* p : panels)
        if (p)
            zv::ui::setBackColor(p, face);
    // Painted last, since the chosen panel may also be among those just reset.
    if (chosen)
        zv::ui::setBackColor(chosen, mark);
}

void showSubWindow(zv::ui::MdiFrame* frame, zv::ui::Form* window)
{
    window->setDeleteOnUnload(true);
    zv::forms::showFixedChild(frame, window);
}

bool closeSubWindow(zv::ui::Form* window)
{
    // A window that is absent or not loaded counts as closed, so the caller may go on.
    if (!window || !window->isLoaded())
        return true;
    return window->unload();
}

}  // namespace zorvatrine::precision
