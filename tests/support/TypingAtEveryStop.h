#pragma once
// A window whose values all come from lists and picks, typed at as a surveyor types at it
// anyway: what is typed at each stop of its tab chain must land nowhere that is written.
#include "ui/testing/Keyboard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <string_view>
#include <vector>

namespace zv::testing_support {

// Whether typing into `w` would change a text: a box that is neither read-only nor
// disabled, or a list box that may be typed into.
inline bool takesTyping(const QWidget* w)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(w)) return box->isEnabled() && !box->isReadOnly();
    if (const auto* list = qobject_cast<const QComboBox*>(w)) return list->isEditable();
    return false;
}

// Types each of `typed` at the focused control of the active window, presses Tab, and so
// on round the tab chain back to where it began (at most `most` stops). Gives the stops
// typed at, in their order.
inline std::vector<QWidget*> typeAtEveryStop(const std::vector<std::string_view>& typed, int most = 40)
{
    namespace keyboard = ui::testing::keyboard;
    std::vector<QWidget*> stops;
    QWidget* first = keyboard::focused();
    for (QWidget* at = first; at && static_cast<int>(stops.size()) < most;) {
        stops.push_back(at);
        for (std::string_view t : typed) keyboard::type(t);
        keyboard::press(Qt::Key_Tab);
        at = keyboard::focused();
        if (at == first) break;
    }
    return stops;
}

}  // namespace zv::testing_support
