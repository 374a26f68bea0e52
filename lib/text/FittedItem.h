#pragma once
// The text items of the files the suite reads back, written only when their reader takes
// them back whole.
#include <string>
#include <string_view>

namespace zv::text {

// `item` as it stands when no reader of a comma-separated line would split or open it: a
// comma ends an item, a double quote opens or closes a quoted one and a line break ends
// the row. An item holding one (a name brought in from another tool's file) is refused
// (RuntimeError TypeMismatch) naming whose it is (`subject`: a point, a row) and the field
// `field`, so that the line is never written.
std::string fittedItem(std::string_view item, std::string_view subject, std::string_view field);

}  // namespace zv::text
