#pragma once
// The raw field-book data of the known-point check: the check that an instrument model
// is chosen, and the raw data file of that model shown in the report viewer.
#include <optional>
#include <string>

class QComboBox;

namespace zv::pointaudit::bas_KansokuNamaDataHyouzi {

// False, after the box "電子野帳の機種を選択してください。" (the focus going to `combo`),
// when no model is chosen.
bool CheckModelChosen(QComboBox* combo);

// The raw data file of the known-point check for `model` ("Zv_KitiTrvData.dat" ...).
std::optional<std::string> rawDataFileName(const std::string& model);

// Shows the raw data file of the chosen model; its presence is left to the viewer.
void ShowRawData(QComboBox* combo);

}  // namespace zv::pointaudit::bas_KansokuNamaDataHyouzi
