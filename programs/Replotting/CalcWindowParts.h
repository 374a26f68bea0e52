#pragma once
// What the block-point windows share: reading a picked point from the point file, the
// last registered number the proposals start from, and Enter moving the focus on.
#include "calc/PlanePoint.h"

#include <cstdint>
#include <functional>
#include <string>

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
// A number typed into a box (blanks ignored, 0 when empty); a marked box is read only
// once its rule has taken what it holds.
double value(const QLineEdit* box);
// Marks the boxes of a point to register as fields of the entry rule: its number a whole
// number, its name text the point file can hold; a refusal names them as given.
void markRegistration(QLineEdit* number, QLineEdit* name, const std::string& numberField = "登録No",
                      const std::string& nameField = "点名");
// Marks a box as a plain number field named `field` (a packed angle when `angle`).
void markNumber(QLineEdit* box, const std::string& field, bool angle = false);
// Enter in `box` is swallowed and runs `action`.
void onEnter(QWidget* box, std::function<void()> action);

}  // namespace zv::replotting::calc_window
