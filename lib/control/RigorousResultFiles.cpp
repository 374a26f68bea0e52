#include "control/RigorousResultFiles.h"

#include "control/RecordFiles.h"
#include "text/BinaryRecord.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::control {

namespace {

constexpr int kNameBytes = 10;

std::string rightTrimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

int integerOf(const std::string& text) { return text::CInt(text::Val(text)); }
int integerOf(double value) { return text::CInt(value); }

std::string fileBytes(const std::filesystem::path& siteFolder, const char* name) {
    const auto file = text::findFile(siteFolder, name);
    if (!file) throw RuntimeError::of(err::FileNotFound);
    return text::readBytes(*file);
}

std::string_view recordAt(const std::string& bytes, std::size_t index, std::size_t length) {
    if (bytes.size() / length <= index) throw RuntimeError::of(err::InputPastEnd);
    return std::string_view(bytes).substr(index * length, length);
}

// Both files share one shape: a 10-byte text and four Doubles (the point file two texts).
struct FourNumbers {
    std::string name;
    double a = 0, b = 0, c = 0, d = 0;
};
std::string encodeFour(const FourNumbers& r) {
    text::RecordWriter w;
    w.text(r.name, kNameBytes);
    w.f64(r.a);
    w.f64(r.b);
    w.f64(r.c);
    w.f64(r.d);
    return w.bytes();
}
FourNumbers decodeFour(std::string_view bytes) {
    text::RecordReader in(bytes);
    FourNumbers r;
    r.name = rightTrimmed(in.text(kNameBytes));
    r.a = in.f64();
    r.b = in.f64();
    r.c = in.f64();
    r.d = in.f64();
    return r;
}

}  // namespace

// ---- XYmou_Kekka.sav ------------------------------------------------------------------

AdjustedPointHeader AdjustedPointHeader::of(int zone, int nextPage, int knownCount, int newCount, int gradeCode) {
    return {std::to_string(zone), std::to_string(nextPage), static_cast<double>(knownCount),
            static_cast<double>(newCount), static_cast<double>(gradeCode), kNotComputed};
}
int AdjustedPointHeader::zone() const { return integerOf(ZoneText); }
int AdjustedPointHeader::nextPage() const { return integerOf(NextPageText); }
int AdjustedPointHeader::knownCount() const { return integerOf(KnownCount); }
int AdjustedPointHeader::newCount() const { return integerOf(NewCount); }
int AdjustedPointHeader::gradeCode() const { return integerOf(GradeCode); }

std::string encodeAdjustedPointHeader(const AdjustedPointHeader& h) {
    text::RecordWriter w;
    w.text(h.ZoneText, kNameBytes);
    w.text(h.NextPageText, kNameBytes);
    w.f64(h.KnownCount);
    w.f64(h.NewCount);
    w.f64(h.GradeCode);
    w.f64(h.Spare);
    return w.bytes();
}

AdjustedPointHeader decodeAdjustedPointHeader(std::string_view bytes) {
    text::RecordReader in(bytes);
    AdjustedPointHeader h;
    h.ZoneText = rightTrimmed(in.text(kNameBytes));
    h.NextPageText = rightTrimmed(in.text(kNameBytes));
    h.KnownCount = in.f64();
    h.NewCount = in.f64();
    h.GradeCode = in.f64();
    h.Spare = in.f64();
    return h;
}

std::string encodeAdjustedPointRecord(const AdjustedPointRecord& r) {
    text::RecordWriter w;
    w.text(r.PointName, kNameBytes);
    w.text(r.SecondName, kNameBytes);
    w.f64(r.X);
    w.f64(r.Y);
    w.f64(r.Height);
    w.f64(r.GeoidHeight);
    return w.bytes();
}

AdjustedPointRecord decodeAdjustedPointRecord(std::string_view bytes) {
    text::RecordReader in(bytes);
    AdjustedPointRecord r;
    r.PointName = rightTrimmed(in.text(kNameBytes));
    r.SecondName = rightTrimmed(in.text(kNameBytes));
    r.X = in.f64();
    r.Y = in.f64();
    r.Height = in.f64();
    r.GeoidHeight = in.f64();
    return r;
}

void writeAdjustedPoints(const std::filesystem::path& siteFolder, const AdjustedPoints& points) {
    std::string bytes = encodeAdjustedPointHeader(points.header);
    for (const auto& r : points.known) bytes += encodeAdjustedPointRecord(r);
    for (const auto& r : points.fresh) bytes += encodeAdjustedPointRecord(r);
    text::atomicWrite(text::sitePath(siteFolder, kAdjustedPointFile), bytes);
}

void writeAdjustedPointHeader(const std::filesystem::path& siteFolder, const AdjustedPointHeader& header) {
    writeBytesAt(text::sitePath(siteFolder, kAdjustedPointFile), 0, encodeAdjustedPointHeader(header));
}

void writeAdjustedPointRecord(const std::filesystem::path& siteFolder, int recordNo, const AdjustedPointRecord& record) {
    if (recordNo < 2) throw RuntimeError::of(err::Subscript);
    writeBytesAt(text::sitePath(siteFolder, kAdjustedPointFile),
                 static_cast<std::size_t>(recordNo - 1) * kAdjustedPointRecordLength, encodeAdjustedPointRecord(record));
}

AdjustedPointHeader readAdjustedPointHeader(const std::filesystem::path& siteFolder) {
    const std::string bytes = fileBytes(siteFolder, kAdjustedPointFile);
    return decodeAdjustedPointHeader(recordAt(bytes, 0, kAdjustedPointRecordLength));
}

AdjustedPoints readAdjustedPoints(const std::filesystem::path& siteFolder) {
    const std::string bytes = fileBytes(siteFolder, kAdjustedPointFile);
    AdjustedPoints points;
    points.header = decodeAdjustedPointHeader(recordAt(bytes, 0, kAdjustedPointRecordLength));
    const int nk = points.header.knownCount(), nn = points.header.newCount();
    if (nk < 0 || nk > kMaxRigorousKnown || nn < 0 || nn > kMaxRigorousNew) throw RuntimeError::of(err::Subscript);
    for (int i = 0; i < nk + nn; ++i) {
        auto record = decodeAdjustedPointRecord(recordAt(bytes, static_cast<std::size_t>(i) + 1, kAdjustedPointRecordLength));
        (i < nk ? points.known : points.fresh).push_back(std::move(record));
    }
    return points;
}

// ---- T_GenmituHensa.sav ---------------------------------------------------------------

std::string encodeDeviationHeader(const DeviationHeader& h) {
    return encodeFour({h.Name, h.HorizontalM0, h.HorizontalM0Limit, h.HeightM0, h.HeightM0Limit});
}
DeviationHeader decodeDeviationHeader(std::string_view bytes) {
    const auto f = decodeFour(bytes);
    return {f.name, f.a, f.b, f.c, f.d};
}
std::string encodeDeviationRecord(const DeviationRecord& r) {
    return encodeFour({r.PointName, r.HorizontalSigma, r.HorizontalSigmaLimit, r.HeightSigma, r.HeightSigmaLimit});
}
DeviationRecord decodeDeviationRecord(std::string_view bytes) {
    const auto f = decodeFour(bytes);
    return {f.name, f.a, f.b, f.c, f.d};
}

void writeRigorousDeviations(const std::filesystem::path& siteFolder, const RigorousDeviations& deviations) {
    std::string bytes = encodeDeviationHeader(deviations.header);
    for (const auto& r : deviations.records) bytes += encodeDeviationRecord(r);
    text::atomicWrite(text::sitePath(siteFolder, kRigorousDeviationFile), bytes);
}

void writeDeviationHeader(const std::filesystem::path& siteFolder, const DeviationHeader& header) {
    writeBytesAt(text::sitePath(siteFolder, kRigorousDeviationFile), 0, encodeDeviationHeader(header));
}

void writeDeviationRecord(const std::filesystem::path& siteFolder, int recordNo, const DeviationRecord& record) {
    if (recordNo < 2) throw RuntimeError::of(err::Subscript);
    writeBytesAt(text::sitePath(siteFolder, kRigorousDeviationFile),
                 static_cast<std::size_t>(recordNo - 1) * kRigorousDeviationRecordLength, encodeDeviationRecord(record));
}

RigorousDeviations readRigorousDeviations(const std::filesystem::path& siteFolder) {
    const std::string bytes = fileBytes(siteFolder, kRigorousDeviationFile);
    RigorousDeviations out;
    out.header = decodeDeviationHeader(recordAt(bytes, 0, kRigorousDeviationRecordLength));
    for (std::size_t i = 1; i < bytes.size() / kRigorousDeviationRecordLength; ++i)
        out.records.push_back(decodeDeviationRecord(recordAt(bytes, i, kRigorousDeviationRecordLength)));
    return out;
}

}  // namespace zv::control
