#include "fieldbook/StationObservations.h"

namespace zv::fieldbook {

void StationObservations::clearHeader()
{
    StationName.clear();
    InstrumentHeight = 0;
    Eccentricity.clear();
    ObsDate.clear();
    InstrumentName.clear();
    InstrumentNumber.clear();
    Observer.clear();
    Weather.clear();
    Wind.clear();
    Temperature.clear();
    Pressure.clear();
    MeteoCorrection.clear();
    StartTime.clear();
    EndTime.clear();
}

}  // namespace zv::fieldbook
