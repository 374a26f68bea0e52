#pragma once
// The connecting lines of the plot modes: parcels and routes (mode 11) and break lines
// (mode 17) from tagged-record line files, the observed directions of the
// control-point network (mode 14) and the regression line (mode 15). Pure: the window
// maps and draws what these functions return.
#include "plot/PlotData.h"
#include "plot/PlotGeometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv::parcel {
class ParcelReader;
}

namespace zv::plot {

inline constexpr int kRouteVertexCapacity = 1000;

// A route as read: a "D00" parcel or "F00" route closed by "D99"/"F99".
struct LinkRoute {
    std::string name;
    int type = 0;             // 1 closed, 2 open
    std::string category;     // land category (kept from the last "D00" for an "F00")
    std::vector<int32_t> points;   // point numbers of the "B01" records
};

struct LinkRoutes {
    std::vector<LinkRoute> routes;        // every route completed before a fault
    std::optional<std::string> zeroPointRoute;   // the route whose "B01" had a point number below 1
};

// Reads the routes of a line file. Records of other kinds pass unnoticed; a point
// number below 1 ends the reading (the routes before it stay). More than 1,000
// vertices in one route raise "subscript out of range".
LinkRoutes readLinkRoutes(parcel::ParcelReader& reader);

// "エラー": prefix & route name & " 路線に点番０が含まれています。", an empty line,
// "これ以降の、結線は表示されません。"; the prefix names the data of the mode.
PlotMessage zeroPointMessage(int mode, const std::string& routeName);

// The coordinates of a route's vertices: mode 11 takes entry (point number), mode 17
// the first entry with that point number. A vertex without coordinates (no such
// entry) stays empty.
std::vector<std::optional<PlotCoord>> routeVertices(int mode, const LinkRoute& route,
                                                    const std::vector<PlotEntry>& entries);

// What is drawn of one route: its segments and where its name goes.
struct RouteDrawing {
    std::vector<std::pair<PlotCoord, PlotCoord>> segments;
    std::optional<PlotCoord> labelAt;
};

// A closed route (type 1) returns to its first vertex and is labelled at its centroid;
// any other route is labelled at the middle of its first segment. Segments touching a
// vertex without coordinates are left out.
RouteDrawing routeDrawing(const LinkRoute& route, const std::vector<std::optional<PlotCoord>>& vertices);

// Mode 14: one line per entry from the entry to the first entry named as its sighted
// point. A direction between two different known points is cut to 800 picture units
// (800 / scale metres), never more than 45 % of its length.
std::vector<std::pair<PlotCoord, PlotCoord>> directionLines(const PlotData& data, double scale);

}  // namespace zv::plot
