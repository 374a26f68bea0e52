#pragma once
// The windows whose design gives them a fixed border (a fixed dialog, a fixed single or a
// fixed tool window border: no maximise button, no border to drag), by their names as the
// window catalogues name them, and the check that such a window is held so when shown.
// A window the design fixes but the code leaves resizable is thus found by its catalogue
// entry, whatever flags the code gave it.
#include "ui/testing/LayoutCheck.h"

#include <string>
#include <vector>

class QWidget;

namespace zv::ui::testing {

// Whether the design gives the catalogued window `name` a fixed border (the name's first
// word: "frmTabletComm measuring tab" is frmTabletComm).
bool designFixesBorder(const std::string& name);
// Whether a shown window is held at its size: a window of its own with a fixed border and
// least = greatest size; a child of a frame whose child window offers no maximise or
// minimise button and is held at its size.
bool heldFixed(QWidget* window);
// The design fixes the window `name`, but the shown `window` can change its size or be
// maximised.
std::vector<LayoutFinding> checkDesignedBorder(const std::string& name, QWidget* window);

}  // namespace zv::ui::testing
