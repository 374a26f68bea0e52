#include "section/AxialineResults.h"

#include "text/BinaryRecord.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::section {

AxialinePoint decodeAxialinePoint(std::string_view record) {
    text::RecordReader r(record);
    AxialinePoint p;
    p.Code = r.i16();
    p.STA = r.text(15);
    r.f64();  // offset 17: not used outside the centreline program
    p.TD = r.f64();
    p.X = r.f64();
    p.Y = r.f64();
    return p;
}

std::vector<AxialinePoint> readAxialinePoints(const std::filesystem::path& siteFolder) {
    const std::string bytes = text::readBytes(text::sitePath(siteFolder, kAxialineResultFile));
    if (bytes.size() % kAxialineRecordLength != 0) throw RuntimeError::of(err::InputPastEnd);
    std::vector<AxialinePoint> points;
    points.reserve(bytes.size() / kAxialineRecordLength);
    const std::string_view all(bytes);
    for (size_t at = 0; at < all.size(); at += kAxialineRecordLength)
        points.push_back(decodeAxialinePoint(all.substr(at, kAxialineRecordLength)));
    return points;
}

}  // namespace zv::section
