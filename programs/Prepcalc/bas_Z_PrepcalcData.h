#pragma once
// The routing of a point clicked in the point list into the open calculation window.
// Which input slot it fills, what is emptied first, where the focus goes and whether the
// calculation starts at once depends on the kind, on the slot counter PickIndex and on
// the window's "Data1 固定" check box (Check1) or mode options:
//
//   - a new cycle (PickIndex 1 with Data1 not kept) empties the slots, typed values and
//     results of the kind first;
//   - each accepted pick fills slot k (txtNo k, txtName k) and counts PickIndex on;
//   - the routing then sets PickIndex to where the next pick belongs: back to 1 for a
//     new cycle, or to the first Data2 slot when Data1 is kept;
//   - windows whose last input is a point calculate at once.
//
// A point whose record is empty (deleted since the list was read) is refused with
// "登録されていません。" and leaves its slot as it was; the routing's remaining steps run
// all the same. Run-time faults show the common error box.
#include <cstdint>
#include <functional>
#include <string>

namespace zv::prepcalc {

class CalcFields;
struct PrepcalcState;

namespace bas_Z_PrepcalcData {

// The calculation the routing starts; the default is bas_Z_PrepcalcKeisan::Calculate.
using Calculator = std::function<void(CalcFields&, PrepcalcState&)>;

// Routes the point whose number is in gs().TrvRecord.No into `window`, the window of
// state.CalcKind. A kind outside 1 to 23, and kind 22 (the quick area, handled by the
// point list), route nothing.
void RoutePick(CalcFields& window, PrepcalcState& state, const Calculator& calculate = {});

// Reads the record of gs().TrvRecord.No into gs().TrvRecord. An empty record: the box
// "登録されていません。" and AbortFlag 1; otherwise PickIndex goes on by one.
void ReadPick(PrepcalcState& state);
// ReadPick, then slot k (1 .. 4) := the number and the stored name (15 characters);
// a refused point leaves the slot as it was, with AbortFlag back to 0.
void PickToSlot(CalcFields& window, PrepcalcState& state, int k);
void ClearSlot(CalcFields& window, int k);
// The one-point and two-point results (with their registration numbers and names).
void ClearResult(CalcFields& window);
void ClearResults2(CalcFields& window);
// Kinds 8 and 9 after the pick that may complete them: without a centre, or with the
// radius still blank, the box that asks for it and the slots after the centre emptied;
// otherwise the calculation.
void CheckCircleInput(CalcFields& window, PrepcalcState& state, const Calculator& calculate = {});

}  // namespace bas_Z_PrepcalcData
}  // namespace zv::prepcalc
