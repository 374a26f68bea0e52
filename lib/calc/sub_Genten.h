#pragma once
// The origin and scale factor of a coordinate system: 0 local (no projection), 1 to 19
// the Japanese plane rectangular systems, 20 and above a UTM zone.

namespace zv::calc::sub_Genten {

struct Result {
    double phi0 = 0;     // origin latitude, degrees
    double lambda0 = 0;  // origin (central) longitude, degrees
    double m0 = 0;       // scale factor on the central meridian
};

// The number is not range-checked: 20 to 29 give western longitudes, and a negative
// number gives latitude 33, longitude 0 and m0 = 0.9999.
Result Genten(int system);

}  // namespace zv::calc::sub_Genten
