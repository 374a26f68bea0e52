#pragma once
// What the block-point windows share: reading a picked point from the point file, the
// last registered number the proposals start from, and Enter moving the focus on.
#include <cstdint>
#include <functional>
#include <string>

#include "calc/PlanePoint.h"

class QLineEdit;
class QWidget;

namespace zv::replotting::calc_window {

// The point numbered by the leading number of `numberText`, as the point file holds it
// now. Throws RuntimeError for a number outside the file.
calc::PlanePoint readPoint(const std::string& numberText);
// The highest registered point number, read from the point file's header (TrvLastNo
// follows it).
int32_t lastRegisteredNo();
// The text of a box trimmed; whether it is empty.
std::string trimmedText(const QLineEdit* box);
bool isEmpty(const QLineEdit* box);
// A number typed into a box: its leading number, blanks ignored, 0 when none.
double value(const QLineEdit* box);
// Enter in `box` is swallowed and runs `action`.
void onEnter(QWidget* box, std::function<void()> action);

}  // namespace zv::replotting::calc_window
