/*
 * Blanks a station's header and stores its date together with the book and line that a later
 * refusal names.
 */
#include "fieldbook/StationObservations.h"

#include <utility>

namespace zv::fieldbook {

// PressureUnit, the set and direction counts, the re-measure marks and the readings keep their old
// values here.
void StationObservations::clearHeader()
{
    StationName.clear();
    InstrumentHeight = 0;
    Eccentricity.clear();
    ObsDate.clear();
    ObsDateBook.clear();
    ObsDateLine = 0;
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

void StationObservations::setDate(std::string date, std::string_view book, size_t line)
{
    ObsDate = std::move(date);
    // Own copy, because the station outlives the reader that passes the name.
    ObsDateBook = std::string(book);
    ObsDateLine = line;
}

}  // namespace zv::fieldbook
