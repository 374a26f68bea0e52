#pragma once
// Registration of constructed points into the current site's point file, at the numbers
// and under the names the calculation window shows (through site/PointStore). Single constructions are stored
// with code 12, point series and tangent points with code 11, always with height 0; a
// blank name is replaced by the point number. The point file's last number is raised
// to the highest number written and never lowered (the file's header is read again just
// before it is written, so numbers another program registered meanwhile are kept), and
// gs().TrvLastNo follows it.
//
// A number above the file's capacity shows "登録点数をオーバーしました。 Max = " with the
// highest usable number (title "座標ファイル") and writes nothing more; a run-time fault
// shows the common error box. Both leave AbortFlag at 1, so that the window stops before
// its name proposal and its report: a report entry must never name a point that was not
// written.
#include "calc/PlanePoint.h"
#include "site/TrvFile.h"

#include <cstdint>
#include <vector>

namespace zv::prepcalc {

class CalcFields;
struct PrepcalcState;

namespace bas_Z_PrepcalcTouroku {

inline constexpr int16_t SingleCode = 12;
inline constexpr int16_t SeriesCode = 11;

// The kinds whose window registers one point (txtPNo, txtPName, txtPX, txtPY) or two
// (txtPNo1 .. txtPY1, then txtPNo2 .. txtPY2, each only when its number is above 0).
bool RegistersOne(int kind);
bool RegistersTwo(int kind);

// The box of a registration asked for while no calculation stands behind the window's
// results (none yet, or the last one refused or stopped): nothing is written.
void NothingToRegister();

// Registers the window's result points by state.CalcKind; any other kind writes nothing.
// Returns the points written, in order, as stored (their names included).
std::vector<site::TrvRecord> Register(CalcFields& window, PrepcalcState& state);

}  // namespace bas_Z_PrepcalcTouroku

namespace bas_Z_PrepcalcTouroku_Pitch {

// The kinds that register a list of points: 11 and 17 to 21.
bool RegistersList(int kind);

// Registers `points` with consecutive numbers from Val(txtPNo), the first under the
// name of txtPName (blank: the first number), each following one under the name counted
// on by one (a name without a digit stays). A number past the capacity stops with the
// capacity box; the points written before stay. Kinds other than the list kinds write
// nothing. Returns the points written; state.NextPointName becomes the last name written.
std::vector<site::TrvRecord> RegisterList(CalcFields& window, PrepcalcState& state,
                                          const std::vector<calc::PlanePoint>& points);

}  // namespace bas_Z_PrepcalcTouroku_Pitch
}  // namespace zv::prepcalc
