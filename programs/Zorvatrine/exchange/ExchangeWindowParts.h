#pragma once
// What the exchange windows share: the display lists that hold one number, numbers typed
// into a box, the yellow of a box that has the focus, and showing a chosen file in the
// report viewer.
#include "ui/Twips.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QLineEdit;
class QListWidget;
class QWidget;

namespace zv::zorvatrine::exchange {

// A disabled list that shows one number.
QListWidget* makeNumberList(QWidget* parent, std::string_view name, const zv::ui::Twips& at);
void setNumber(QListWidget* list, int64_t value);
void clearNumber(QListWidget* list);
// The number a list shows (0 when empty).
int32_t numberOf(const QListWidget* list);
// A typed number: its leading number rounded to a whole number, halves to even, held
// within the 32-bit range.
int32_t typedWhole(const QLineEdit* box);
// Marks a box of a point number as a whole-number field of the entry rule named `field`:
// "1,5" or "1a" is refused naming it rather than read as 1.
void markWhole(QLineEdit* box, std::string field);
// The box turns yellow while it has the focus and white when it loses it; `lost` runs
// after the colour change.
void yellowWhileFocused(QLineEdit* box);
void setYellow(QLineEdit* box, bool yellow);
// Starts the report viewer with `path` (any file, not only one of the site).
void showInViewer(const std::string& path);
// The file name of a path (the text after its last "/").
std::string fileNameOf(const std::string& path);

}  // namespace zv::zorvatrine::exchange
