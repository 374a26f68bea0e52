#pragma once
// What the one-point calculators (no site, no file) do alike with their number boxes: a
// box selects its text when entered, Enter moves on round a fixed cycle, and a box left
// shows the number its text begins with in its shortest form.
#include <functional>
#include <string>
#include <vector>

class QLineEdit;

namespace zorvatrine::geodesy {

// The number a box's text begins with (0 for none). Raises RuntimeError beyond a double.
double boxValue(const QLineEdit* box);

// Replaces the text by the number it begins with ("35.3020" gives "35.302", "" gives
// "0"). A number beyond any double shows the common error box and leaves the text as
// typed: false, and the caller does not calculate.
bool normaliseBox(QLineEdit* box);

// Selects the text on entering each box; Enter is swallowed and runs `onEnter(box)`.
void hookNumberBoxes(const std::vector<QLineEdit*>& boxes, std::function<void(QLineEdit*)> onEnter);

// Runs `calculate` with the common error box for a RuntimeError it raises; the program's
// abort flag is cleared afterwards, since the window stays usable. False after a fault.
bool calculateShowingErrors(const std::function<void()>& calculate);

}  // namespace zorvatrine::geodesy
