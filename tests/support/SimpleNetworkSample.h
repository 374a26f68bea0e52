#pragma once
// A small simple network that adjusts cleanly: known points K1 (10.00 m) and K2 (10.06 m,
// or the heights given) west of the junction J (assumed 10.00 m), each with a level route
// of three 100 m legs; the direction closures +10″ and −6″. An arbitrary system (0): its
// tables need no geoid model.
#include "control/files/SimpleNetworkFiles.h"

#include <string_view>

namespace zv::testing_support {

inline control::SimpleNetworkData twoRouteSimpleNetwork(std::string_view workName, double heightK1 = 10.0,
                                                        double heightK2 = 10.06)
{
    auto route = [](int number, const char* start, const char* back, const char* a, const char* b, double endAngle) {
        control::NetworkRoute r{number, back, {}, "S"};
        r.stations = {{start, 1.5, 180, 0, 100, 1.5, 0}, {a, 1.5, 180, 0, 100, 1.5, 0}, {b, 1.5, 180, 0, 100, 1.5, 0},
                      {"J", 0, endAngle, 0, 0, 0, 0}};
        return r;
    };
    control::SimpleNetworkData d;
    d.workNameLine = control::simpleWorkNameLine(workName);
    d.knownPoints = {{"K1", "B1", 270, 0, -300, heightK1}, {"K2", "B2", 270, 0, -300, heightK2}};
    d.junctions = {{"J", "S", 90, 0, 0, 10.0}};
    d.routes = {route(1, "K1", "B1", "A1", "A2", 180.0010), route(2, "K2", "B2", "C1", "C2", 179.5954)};
    return d;
}

// The same network laid in a plane system (zone 9 unless given): near its origin, inside
// the national geoid model, so that its result tables take geoid heights and its result
// numeric data can be made.
inline control::SimpleNetworkData planeSimpleNetwork(std::string_view workName, int areaNo = 9)
{
    control::SimpleNetworkData d = twoRouteSimpleNetwork(workName);
    d.areaNo = areaNo;
    return d;
}

}  // namespace zv::testing_support
