#include "controlforms/ObservationMenus.h"

#include <QApplication>
#include <QComboBox>

#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

namespace zv::controlforms {

void markStepPanel(std::initializer_list<ui::Panel*> panels, ui::Panel* chosen, uint32_t highlight)
{
    const uint32_t face = ui::fromQColor(QApplication::palette().color(QPalette::Button));
    for (ui::Panel* p : panels)
        ui::setBackColor(p, p == chosen ? highlight : face);
}

bool checkModelChosen(QComboBox* combo, const std::string& title)
{
    if (!site::gs().HTModel.empty())
        return true;
    ui::MsgBox("電子野帳の機種を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, title);
    combo->setFocus();
    site::gs().AbortFlag = 0;
    return false;
}

void showSiteFileQuietly(const std::string& name)
{
    try {
        site::bas_GenbaKanri::OpenInViewer(name);
    } catch (const RuntimeError&) {
    }
}

}  // namespace zv::controlforms
