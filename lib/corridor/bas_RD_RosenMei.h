#pragma once
// Route and river names of the accuracy-control tables. Kind 1 is the route
// ("RD_RosenMei.sav", the route result files), kind 2 the river ("K_RosenMei.sav", the
// river result files). Every name read is padded or cut to 34 display columns; a name
// that cannot be found is the empty text. Files are those of the current site folder.
#include <string>

namespace zv::corridor::bas_RD_RosenMei {

// The name kept in the name file of the kind; "" when that file is missing.
std::string ReadRouteName(int kind);
// The first item of the longitudinal result file of the kind; when that file is
// missing, ReadSectionRouteName.
std::string ReadProfileRouteName(int kind);
// The first item of the cross-section result file of the kind; "" when missing.
std::string ReadSectionRouteName(int kind);
// Rewrites the name file of the kind with the one quoted name.
void WriteRouteName(int kind, const std::string& name);

}  // namespace zv::corridor::bas_RD_RosenMei
