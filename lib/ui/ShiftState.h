#pragma once

#include <Qt>

namespace zv::ui {

// The shift state the key and mouse handlers receive: 1 Shift, 2 Ctrl, 4 Alt, added.
inline int shiftOf(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace zv::ui
