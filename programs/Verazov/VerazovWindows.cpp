#include "VerazovWindows.h"

namespace zv::verazov {

ui::Form* makeMethodWindow(int, VerazovState&) { return nullptr; }

ui::Form* makeDxfWindow(VerazovState&) { return nullptr; }

}  // namespace zv::verazov
