#pragma once
// Storing computed points in the current site's point file under the numbers and names
// a calculation window shows, one at a time or as a list with names counted on. The
// point file's last number is raised to the highest number written and never lowered
// (registerPoints reads the header again just before it writes), and gs().TrvLastNo
// follows it; gs().TrvRecord holds the last point handed over.
//
// A number above the file's capacity shows "登録点数をオーバーしました。 Max = " with the
// highest usable number (title "座標ファイル"), writes nothing more and leaves AbortFlag
// at 1, so that the window stops before its name proposal and its report: a report
// entry must never name a point that was not written.
#include "calc/PlanePoint.h"
#include "site/TrvFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zv::site {

// The name stored for a typed name: leading and trailing blanks removed, cut to the 15
// bytes of the point file; a blank name becomes the number as decimal text.
std::string storedPointName(std::string_view typed, int32_t number);

// True when `number` fits the site's point file (at most Trvmax - 1); otherwise false
// after the capacity box, with AbortFlag 1.
bool pointNumberFits(int64_t number);

// Writes `record` at its number when that is not 0, keeps the last number and returns
// the last number now stored. Raises RuntimeError on a fault.
int32_t storePoint(const TrvRecord& record);

// Stores one point (height 0, `code`) under `number` and the stored form of
// `typedName`, and appends it to `written` as stored. False when the capacity stopped
// it. Raises RuntimeError on a fault.
bool registerPoint(int32_t number, std::string_view typedName, double X, double Y, int16_t code,
                   std::vector<TrvRecord>& written);

// Stores `points` (height 0, `code`) with consecutive numbers from `first`, the first
// under `typedName` cut to 15 bytes (blank: the first number), each following one under
// the name counted on by one (a name without a digit stays). A number past the capacity
// stops with the capacity box; a fault shows the common error box and sets AbortFlag to
// 1; the points written before either stay. `lastName` becomes the name of each point
// as it is written. Returns the points written.
std::vector<TrvRecord> registerPointList(int32_t first, std::string_view typedName,
                                         const std::vector<calc::PlanePoint>& points, int16_t code,
                                         std::string& lastName);

}  // namespace zv::site
