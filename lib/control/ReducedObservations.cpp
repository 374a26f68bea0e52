#include "control/ReducedObservations.h"

#include "text/BinaryRecord.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::control {

ReducedObservation decodeReducedObservation(std::string_view record) {
    text::RecordReader r(record);
    ReducedObservation o;
    o.StationName = r.text(10);
    o.InstrumentHeight = r.f64();
    o.SightedName = r.text(10);
    o.HorizontalAngle = r.f64();
    o.VerticalAngle = r.f64();
    o.TargetHeight = r.f64();
    o.SlopeDistance = r.f64();
    o.HeightVerticalAngle = r.f64();
    o.DirectionAngle = r.f64();
    o.StationX = r.f64();
    o.StationY = r.f64();
    o.StationH = r.f64();
    o.StationGeoidHeight = r.f64();
    o.EllipsoidDistance = r.f64();
    o.PlaneDistance = r.f64();
    o.StationEccentricCorrection = r.f64();
    o.SightedEccentricCorrection = r.f64();
    o.ReducedInstrumentHeight = r.f64();
    o.ReducedTargetHeight = r.f64();
    o.ReducedDistance = r.f64();
    o.Mark = r.text(1);
    return o;
}

std::vector<ReducedObservation> readReducedObservations(const std::filesystem::path& siteFolder) {
    const std::string bytes = text::readBytes(text::sitePath(siteFolder, kReducedObservationFile));
    if (bytes.size() % kReducedObservationRecordLength != 0) throw RuntimeError::of(err::InputPastEnd);
    std::vector<ReducedObservation> records;
    records.reserve(bytes.size() / kReducedObservationRecordLength);
    const std::string_view all(bytes);
    for (size_t at = 0; at < all.size(); at += kReducedObservationRecordLength)
        records.push_back(decodeReducedObservation(all.substr(at, kReducedObservationRecordLength)));
    return records;
}

}  // namespace zv::control
