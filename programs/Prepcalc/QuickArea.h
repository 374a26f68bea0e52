#pragma once
// The quick area of the point list: the points clicked one after another are the corners
// of a polygon, and clicking its first point again closes it and shows its area in the
// area window (kind "座標面積計算": its List1, txtNo1, txtName1 and txtArea).
//
//   - the first pick (PickIndex 1) starts a new polygon: the area window is emptied and
//     shows the start point;
//   - every further pick is listed (the last 12 after the start point, "number|name");
//   - the pick that repeats the start point closes the polygon: the area of the corners
//     from the start point to the last pick before it, each coordinate first rounded to
//     millimetres, the area rounded to 7 decimals, shown as " 100 ㎡"; PickIndex is then 1;
//   - at most 500 picks: beyond them " DATA OVER FLOW  Max=500点" until the window's
//     "データクリア" starts over.
//
// A point whose record is empty (deleted since the list was read) is refused with
// "登録されていません。", at the start and at every further pick alike, so that no
// deleted point enters the polygon as (0, 0).
//
// Method: the shoelace area of the corners (calc/sub_Z_Area) rounded to the millimetre,
// then to 7 decimals.
//
// Validity: a simple polygon of up to 500 picks (one that crosses itself gives the
// difference of its loops' areas).
//
// Accuracy: exact for the millimetre corners up to the rounding of the sum (near 1e-10 m^2
// a corner at site coordinates).
#include <array>
#include <cstdint>

namespace zv::prepcalc {

class CalcFields;
struct PrepcalcState;

class QuickArea {
public:
    static constexpr int MaxPicks = 500;

    // One click on point `number` (a run-time fault shows the common error box).
    void pick(CalcFields& area, PrepcalcState& state, int32_t number);

    int32_t AreaStartNo = 0;
    // Pick j in element j + 1; element 1 receives the last corner when the polygon closes.
    std::array<int32_t, MaxPicks + 2> AreaPickNo{};
};

}  // namespace zv::prepcalc
