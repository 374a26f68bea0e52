/*
 * Guards the raw-data display with the check for a chosen model, then takes the model from the
 * shared site state, not from the combo box, to find the file.
 */
#include "bas_KansokuNamaDataHyouzi.h"

#include "control/forms/ObservationMenus.h"
#include "fieldbook/FieldBookNames.h"
#include "fieldbook/forms/FieldBookMenus.h"
#include "site/Globals.h"

namespace zv::pointaudit::bas_KansokuNamaDataHyouzi {

namespace {
// Set-of-angles data of the known-point check.
constexpr int kKnownPointCheckKind = 1;
}  // namespace

bool CheckModelChosen(QComboBox* combo) { return fieldbook::forms::checkModelChosen(combo, "観測データ作成"); }

std::optional<std::string> rawDataFileName(const std::string& model)
{
    return fieldbook::recordFileName(kKnownPointCheckKind, model);
}

void ShowRawData(QComboBox* combo)
{
    if (!CheckModelChosen(combo))
        return;
    // A model that has no file name ends the call quietly, without opening the viewer.
    if (const auto name = rawDataFileName(site::gs().HTModel))
        control::forms::showSiteFileQuietly(*name);
}

}  // namespace zv::pointaudit::bas_KansokuNamaDataHyouzi
