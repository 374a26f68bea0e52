/*
 * Maps a system number to its projection origin, by table for 1 to 19 and by formula from 20 up.
 */
#include "calc/sub_Genten.h"

namespace zv::calc::sub_Genten {

namespace {
struct Origin {
    int latitude;
    int longitudeDegrees;
    int longitudeMinutes;
};
// The published origins of the plane rectangular coordinate systems 1 to 19.
constexpr Origin Origins[19] = {
    {33, 129, 30}, {33, 131, 0},  {36, 132, 10}, {33, 133, 30}, {36, 134, 20},
    {36, 136, 0},  {36, 137, 10}, {36, 138, 30}, {36, 139, 50}, {40, 140, 50},
    {44, 140, 15}, {44, 142, 15}, {44, 144, 15}, {26, 142, 0},  {26, 127, 30},
    {26, 124, 0},  {26, 131, 0},  {20, 136, 0},  {26, 154, 0},
};
}  // namespace

Result Genten(int system)
{
    Result r;
    if (system == 0) {
        r.m0 = 1;
    } else if (system >= 20) {
        // This test comes before the table branch and so keeps its index within 0 to 18. Zone 54
        // gives (54 - 30) * 6 - 3 = 141 degrees.
        r.phi0 = 0;
        r.lambda0 = (system - 30) * 6 - 3;
        r.m0 = 0.9996;
    } else if (system >= 1) {
        const Origin& o = Origins[system - 1];
        r.phi0 = o.latitude;
        // Dividing by 60.0 keeps the fraction: system 9 gives 139 + 50 / 60 = 139.8333.
        r.lambda0 = o.longitudeDegrees + o.longitudeMinutes / 60.0;
        r.m0 = 0.9999;
    } else {
        r.phi0 = 33;
        r.lambda0 = 0;
        r.m0 = 0.9999;
    }
    return r;
}

}  // namespace zv::calc::sub_Genten
