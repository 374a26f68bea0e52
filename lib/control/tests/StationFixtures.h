#pragma once
// Stations as a field-book reader would hand them over, built from readings in degrees,
// minutes and seconds.
#include "control/observations/StationObservations.h"

#include <string>
#include <vector>

namespace zv::control::testing {

inline double dms(int d, int m, double s) { return d + m / 60.0 + s / 3600.0; }

// A station of `sets` sets whose direction d lies at `angles[d-1]` (decimal degrees)
// from direction 1, read from a circle start of 0° (set 1), 90° or 60° (set 2) and 120°
// (set 3), face l 180° from face r; zenith 85° 30′ face r (274° 30′ face l); slope
// distances 100 m + d on both faces.
inline fieldbook::StationObservations regularStation(const std::string& name, const std::vector<double>& angles, int sets)
{
    fieldbook::StationObservations st;
    st.StationName = name;
    st.InstrumentHeight = 1.5;
    st.ObsDate = "2026/12/05";
    st.InstrumentName = "GTS";
    st.InstrumentNumber = "N123";
    st.Observer = "山田";
    st.StartTime = "09:00";
    st.EndTime = "09:30";
    st.SetCount = sets;
    st.DirectionCount = static_cast<int>(angles.size());
    const double starts[] = {0, 0, sets == 3 ? 60.0 : 90.0, 120};
    for (int d = 1; d <= st.DirectionCount; ++d) {
        const auto dx = static_cast<size_t>(d);
        st.SightName[dx] = "P" + std::to_string(d);
        st.TargetHeight[dx] = 1.6;
        for (int s = 1; s <= sets; ++s) {
            double r = starts[s] + angles[dx - 1];
            while (r >= 360)
                r -= 360;
            st.HzR[static_cast<size_t>(s)][dx] = r;
            st.HzL[static_cast<size_t>(s)][dx] = r + 180 >= 360 ? r - 180 : r + 180;
        }
        st.VzR[1][dx] = dms(85, 30, 0);
        st.VzL[1][dx] = dms(274, 30, 0);
        st.DistR[1][dx] = st.DistR[2][dx] = st.DistL[1][dx] = st.DistL[2][dx] = 100 + d;
    }
    return st;
}

}  // namespace zv::control::testing
