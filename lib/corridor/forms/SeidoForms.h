#pragma once
// The blank ruled forms of the route and river accuracy-control tables, filled in by
// hand. Every ruled line is 201 display columns; the two tolerance notes under the
// cross-section form are 178.
#include <string>
#include <vector>

namespace zv::corridor::forms {

// The longitudinal survey form (32 lines).
std::vector<std::string> longitudinalForm();
// The cross-section form of the route and river cross-section tables (35 lines).
std::vector<std::string> crossSectionForm();

}  // namespace zv::corridor::forms
