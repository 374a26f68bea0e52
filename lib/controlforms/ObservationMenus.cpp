/*
 * Gives the observation menus their shared steps, tied together by the global site state. Filling
 * the chooser empties HTModel, and the model check refuses to go on while it is empty. The import
 * window finds its data kind in HTDataKind. Failures to mark or show a site file are swallowed, so
 * the menu stays usable.
 */
#include "controlforms/ObservationMenus.h"

#include <QApplication>
#include <QComboBox>

#include "fieldbook/FieldBookNames.h"
#include "forms/FixedChild.h"
#include "forms/frmHT_Tuusin.h"
#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

namespace zv::controlforms {

void markStepPanel(std::initializer_list<ui::Panel*> panels, ui::Panel* chosen, uint32_t highlight)
{
    // The face colour is read from the palette at each call, so it follows the current application
    // style.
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

QComboBox* makeModelChooser(QWidget* menu)
{
    ui::makeLabel(menu, "Label1", "（電子野帳）", {240, 120, 2000, 255});
    QComboBox* combo = ui::makeCombo(menu, "Combo1", {240, 420, 3000, 315});
    combo->setPlaceholderText(fieldbook::kNoFieldBookModel);
    return combo;
}

void fillModelChooser(QComboBox* combo)
{
    site::gs().HTModel.clear();
    combo->clear();
    for (const auto& model : fieldbook::fieldBookModels())
        combo->addItem(QString::fromStdString(model));
    // Qt selects the first item added to an empty list; -1 undoes that and brings the placeholder
    // back.
    combo->setCurrentIndex(-1);
}

forms::frmHT_Tuusin* openFieldBookImport(ui::MdiFrame* frame, ui::Form* menu, int dataKind)
{
    // Set before the window is built, so that the kind is already in place during its
    // construction.
    site::gs().HTDataKind = dataKind;
    auto* w = new forms::frmHT_Tuusin(frame, frame ? nullptr : menu);
    w->setLeft(menu->Left() + 3020);
    forms::showFixedChild(frame, w);
    return w;
}

void showHandbook(const std::string& name)
{
    // Marking has its own try block, so a failure there does not keep the handbook from being
    // shown.
    try {
        if (auto found = text::findFile(site::gs().GenbaFolder, name))
            text::setReadOnly(*found, true);
    } catch (const RuntimeError&) {
    }
    showSiteFileQuietly(name);
}

}  // namespace zv::controlforms
