#pragma once
// What the one-point calculators (no site, no file) do alike with their number boxes: a
// box selects its text when entered, Enter moves on round a fixed cycle, and a box left
// shows its number in its shortest form. Each box is a number field of the entry rule:
// full-width digits are taken as ASCII, and a box holding what is no number of its kind
// is refused naming it as it is left; nothing is calculated from it.
#include "ui/EntryChecks.h"

#include <functional>
#include <string>
#include <vector>

class QLineEdit;

namespace zv::zorvatrine::geodesy {

struct NumberBox {
    QLineEdit* box;
    const char* field;   // the name the refusal gives the box
    bool angle = false;  // degrees.minutes seconds
};

// Marks each box as a number field of the entry rule (a plain decimal, or a packed angle).
void markNumberBoxes(const std::vector<NumberBox>& boxes);
// A packed angle dd.mmss: minutes and seconds below 60.
zv::ui::NumberKind packedAngle();

// The number a box's text begins with (0 for none). Raises RuntimeError beyond a double.
double boxValue(const QLineEdit* box);

// Replaces the text by its number in its shortest form ("35.3020" gives "35.302", ""
// gives "0"). A box its rule refuses is left as typed: false, and the caller does not
// calculate.
bool normaliseBox(QLineEdit* box);

// Selects the text on entering each box; Enter is swallowed and runs `onEnter(box)`.
void hookNumberBoxes(const std::vector<QLineEdit*>& boxes, std::function<void(QLineEdit*)> onEnter);

// Runs `calculate` with the common error box for a RuntimeError it raises; the program's
// abort flag is cleared afterwards, since the window stays usable. False after a fault.
bool calculateShowingErrors(const std::function<void()>& calculate);

}  // namespace zv::zorvatrine::geodesy
