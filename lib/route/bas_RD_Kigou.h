#pragma once
// The printable labels of the point codes of cross-section and longitudinal points. A
// route survey (survey kind 1) codes its points with two-letter surface and structure
// codes, a river survey (any other kind) with numbers; the label is what the field
// books, calculation books and result tables print beside the point.
#include <string>
#include <string_view>

namespace zv::route::bas_RD_Kigou {

// The label of a code. The code is trimmed and handed back trimmed. Route: "GR", "GP",
// "GL" and "FU" give the guard-rail, guard-pipe, guard-rope and fence label followed by
// the three characters from the third; "WL" followed by a number above 0.001 gives "WL＋"
// and those three characters; otherwise the names of the first and the second
// two-letter code, joined by one blank and trimmed (a pair outside the table adds
// nothing, so a pile height such as "0.150" has no label). River: CodeName on the code.
// An empty code gives the empty label.
void CodeLabel(std::string& code, std::string& label, int surveyKind);

// The route label of a code, as the longitudinal books print it.
std::string CodeLabel(std::string_view code);

// The name of one code. Route: the table entry of the code compared whole, else empty;
// the code stays. River: a code that is no number moves to the name and the code becomes
// empty; a number in the table gives its name, 0 the empty name, and any other number
// leaves `name` as the caller passed it.
void CodeName(std::string& code, std::string& name, int surveyKind);

}  // namespace zv::route::bas_RD_Kigou
