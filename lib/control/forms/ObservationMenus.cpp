#include "control/forms/ObservationMenus.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"

#include <QApplication>

namespace zv::control::forms {

void markStepPanel(std::initializer_list<ui::Panel*> panels, ui::Panel* chosen, uint32_t highlight)
{
    const uint32_t face = ui::buttonFace();
    for (ui::Panel* p : panels)
        ui::setBackColor(p, p == chosen ? highlight : face);
}

void showSiteFileQuietly(const std::string& name)
{
    try {
        site::bas_GenbaKanri::OpenInViewer(name);
    } catch (const text::RuntimeError&) {
    }
}

void showHandbook(const std::string& name)
{
    try {
        if (auto found = text::findFile(site::gs().GenbaFolder, name))
            text::setReadOnly(*found, true);
    } catch (const text::RuntimeError&) {
    }
    showSiteFileQuietly(name);
}

}  // namespace zv::control::forms
