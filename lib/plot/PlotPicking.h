#pragma once
// What a pick in the plot window does, without the window: the point under the
// pointer, the view window of a zoom rectangle, and the hand-over of a picked point to
// the lists of the caller windows through the program-wide state (AreaPickList and
// AreaPickNames for parcels and break lines; PlotPickStations, PlotPickSlot and
// InputRow for the station lists of the control-point and traverse data windows).
//
// The hand-over functions change the program-wide state and return what the caller's
// list boxes show afterwards and the message to show, if any; the window applies them.
#include "plot/PlotData.h"
#include "plot/PlotGeometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::site {
struct ProgramState;
}

namespace zv::plot {

// Half the side of the search square around the pointer (picture units).
inline constexpr double kPickReach = 50;

// The coordinate range of the search square around (x, y), by the inverse map.
PlotExtent pickSquare(const PlotMap& map, int orientation, double x, double y);
// The first entry (1-based, in table order) whose X and Y lie in the search square,
// bounds included; 0 when there is none. Empty point slots (kind 99) are never picked.
int findPickedEntry(const std::vector<PlotEntry>& entries, const PlotMap& map, int orientation, double x, double y);

// The view window of a zoom rectangle with corners (x1, y1) and (x2, y2) in any order:
// orientation 1 takes X from the horizontal and Y from the vertical extent; otherwise Y
// from the horizontal one and X from the vertical one (up is a larger X).
PlotExtent zoomWindow(const PlotMap& map, int orientation, double x1, double y1, double x2, double y2);

// A message of a pick: critical, or a warning (exclamation) where `warning` is set.
struct PickMessage {
    std::string title;
    std::string text;
    bool warning = false;
    bool operator==(const PickMessage&) const = default;
};

// The lines a list box of the caller shows after a pick: the list (1, 3, 4 or 5) is
// emptied and then holds `lines`.
struct ListFill {
    int list = 0;
    std::vector<std::string> lines;
    bool operator==(const ListFill&) const = default;
};

struct PickHandOver {
    std::vector<ListFill> lists;           // in the order the lists are refilled
    std::optional<PickMessage> message;
};

// Parcels (PlotMode 11) and break lines (17): row InputRow of AreaPickList := the point
// number right-aligned in 5 columns, of AreaPickNames := the name; List3 shows the last
// 15 rows as number, "|" and name (15 columns); InputRow + 1, with the message
// "画地点数 Over Flow Max=500点" when it passes 500. A pick beyond `lastRow` (a parcel
// takes a 501st point; a break line stops at 500) or the last row of the lists stores
// nothing and shows that message.
PickHandOver pickListPoint(site::ProgramState& g, int32_t number, std::string_view name, int lastRow = 501);

// A station picked in the control-point plot (PlotMode 14), handed to the window of
// PlotPickForm; `tab` is the tab shown in the simple-network window (PlotPickForm 4).
// Names are kept in 10 display columns. A pick beyond the last row of PlotPickStations
// stores nothing and shows the limit message of the window.
PickHandOver pickStation(site::ProgramState& g, std::string_view name, int tab);

}  // namespace zv::plot
