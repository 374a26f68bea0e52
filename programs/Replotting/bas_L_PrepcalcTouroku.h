#pragma once
// Registration of the points a calculation window of the land readjustment program
// shows, into the site's point file, through the one registration of lib/site
// (PointStore): height 0, point code 12, an existing point overwritten without a
// question, the file's last number raised and never lowered.
//   - Result boxes by name (txtPNo1, txtPName1, txtPX1, txtPY1, then the same with 2): the
//     straight-road corner cut (PlotTool 113) and the area divisions 120 to 122 register
//     both points, 123 the second (its only row); a point whose number box is below 1 is skipped.
//   - A series (a corner set, the points along a curve): consecutive numbers from a start
//     number, the first under the typed name, each next one under the name counted on.
// A number past the file's capacity stops with "登録点数をオーバーしました。 Max = ";
// the points written before stay.
#include "calc/PlanePoint.h"
#include "site/TrvFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace zv::replotting::bas_L_PrepcalcTouroku {

inline constexpr int16_t PointCode = 12;

// The box of a registration asked for while no calculation stands behind the window's
// results (none yet, or the last one refused): nothing is written.
void NothingToRegister();

// The window's result points by PlotTool; returns the points written.
std::vector<site::TrvRecord> Register(QWidget* window, int16_t plotTool);

// The series from `first` (nothing when it is below 1); returns the points written.
std::vector<site::TrvRecord> RegisterSeries(int32_t first, std::string_view typedName,
                                            const std::vector<calc::PlanePoint>& points);

// The name proposed after a registration: the last name written counted on by one (kept
// when it holds no digit); `current` when nothing was written.
std::string nameAfter(const std::vector<site::TrvRecord>& written, const std::string& current);

}  // namespace zv::replotting::bas_L_PrepcalcTouroku
