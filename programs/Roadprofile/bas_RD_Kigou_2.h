#pragma once
// The feature names a surveyor writes beside a levelling reading (surface, structure,
// water line); the names ending in "H=" wait for the height to be typed after them.
#include <string>
#include <vector>

class QWidget;

namespace zv::roadprofile::bas_RD_Kigou_2 {

// The 25 names in the order of the list, the 20th empty.
const std::vector<std::string>& featureNames();
// Appends the names to the list of the combo box "Combo1" of `window`, keeping what the
// list already holds. A window without that box is left as it is.
void FillFeatureNames(QWidget& window);

}  // namespace zv::roadprofile::bas_RD_Kigou_2
