#pragma once
// The calculation window of each kind, as the menu opens it in compute mode. A kind's
// window is enabled by adding it to makeCalcWindow(); a kind without one opens only the
// point list.
namespace zv::prepcalc {

class CalcWindow;
struct PrepcalcState;

// A new, not yet loaded window for `kind` (kinds 17 and 18 share one class, 19 to 21
// another, and each sets its caption by the kind when it loads); nullptr for a kind
// whose window is not part of the program yet.
CalcWindow* makeCalcWindow(int kind, PrepcalcState& state);

}  // namespace zv::prepcalc
