#include "control/files/AccuracyRecords.h"

#include "control/files/RecordFiles.h"
#include "text/BinaryRecord.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>

namespace zv::control {

namespace {

// The bytes at the end of a record that no field holds (written as zeros).
constexpr size_t kZeroTail = 10;

std::filesystem::path recordFile(const std::filesystem::path& siteFolder) {
    return text::sitePath(siteFolder, kAccuracyRecordFile);
}

size_t offsetOf(int routeNo) {
    if (routeNo < 1 || routeNo > kMaxRouteNo)
        throw text::limitReached("路線番号は 1 から " + std::to_string(kMaxRouteNo) + " まで", "路線番号 " + std::to_string(routeNo));
    return static_cast<size_t>(routeNo - 1) * kAccuracyRecordLength;
}

// A text field of a record that was never written holds zeros: it reads as blanks.
std::string textField(text::RecordReader& r) {
    std::string t = r.text(10);
    std::replace(t.begin(), t.end(), '\0', ' ');
    return t;
}

}  // namespace

std::string encodeAccuracyRecord(const SeidoKanriRecord& o) {
    text::RecordWriter w;
    w.i16(o.RouteNo);
    w.i16(o.RouteType);
    w.text(o.StartName, 10);
    w.text(o.EndName, 10);
    w.f64(o.LengthKm);
    w.i16(o.AngleCount);
    w.i16(o.SideCount);
    w.i32(o.DirClosure);
    w.i16(o.DirTolerance);
    w.f64(o.PosClosure);
    w.f64(o.PosTolerance);
    w.f64(o.HeightClosure);
    w.f64(o.HeightTolerance);
    std::string bytes = w.bytes();
    bytes.resize(kAccuracyRecordLength, '\0');
    return bytes;
}

SeidoKanriRecord decodeAccuracyRecord(std::string_view bytes) {
    text::RecordReader r(bytes);
    SeidoKanriRecord o;
    o.RouteNo = r.i16();
    o.RouteType = r.i16();
    o.StartName = textField(r);
    o.EndName = textField(r);
    o.LengthKm = r.f64();
    o.AngleCount = r.i16();
    o.SideCount = r.i16();
    o.DirClosure = r.i32();
    o.DirTolerance = r.i16();
    o.PosClosure = r.f64();
    o.PosTolerance = r.f64();
    o.HeightClosure = r.f64();
    o.HeightTolerance = r.f64();
    return o;
}

SeidoKanriRecord readAccuracyRecord(const std::filesystem::path& siteFolder, int routeNo) {
    return decodeAccuracyRecord(readBytesAt(recordFile(siteFolder), offsetOf(routeNo), kAccuracyRecordLength));
}

void writeAccuracyRecord(const std::filesystem::path& siteFolder, int routeNo, const SeidoKanriRecord& record) {
    writeBytesAt(recordFile(siteFolder), offsetOf(routeNo), encodeAccuracyRecord(record));
}

std::vector<SeidoKanriRecord> readAccuracyRecords(const std::filesystem::path& siteFolder) {
    std::vector<SeidoKanriRecord> out;
    const auto file = text::findFile(siteFolder, kAccuracyRecordFile);
    if (!file) return out;
    std::string bytes = text::readBytes(*file);
    const size_t n = (bytes.size() + kAccuracyRecordLength - 1) / kAccuracyRecordLength;
    if (n > static_cast<size_t>(kMaxRouteNo))
        throw text::limitReached(std::string(kAccuracyRecordFile) + " のレコードは " + std::to_string(kMaxRouteNo) + " 件まで", std::to_string(n) + " 件あります");
    // A last record cut inside its figures is a damaged file, whose tables would print
    // figures it no longer holds; one cut only in its zero tail loses nothing.
    if (const size_t cut = bytes.size() % kAccuracyRecordLength; cut != 0 && cut < static_cast<size_t>(kAccuracyRecordLength) - kZeroTail)
        throw text::badRecord(kAccuracyRecordFile, n, "（ファイルがこのレコードの途中で終わっています）");
    bytes.resize(n * kAccuracyRecordLength, '\0');
    for (size_t i = 0; i < n; ++i)
        out.push_back(decodeAccuracyRecord(std::string_view(bytes).substr(i * kAccuracyRecordLength, kAccuracyRecordLength)));
    return out;
}

namespace {

void setHeightFields(SeidoKanriRecord& r, int routeNo, const HeightRouteResult& h) {
    r.RouteNo = static_cast<int16_t>(routeNo);
    r.RouteType = h.routeType;
    r.StartName = h.startName;
    r.EndName = h.endName;
    r.LengthKm = h.lengthKm;
    r.SideCount = h.sideCount;
    r.HeightClosure = h.closure;
    r.HeightTolerance = h.tolerance;
}

}  // namespace

void storeHeightResult(std::string& fileBytes, int routeNo, const HeightRouteResult& h) {
    const size_t at = offsetOf(routeNo);
    if (fileBytes.size() < at + kAccuracyRecordLength) fileBytes.resize(at + kAccuracyRecordLength, '\0');
    SeidoKanriRecord r = decodeAccuracyRecord(std::string_view(fileBytes).substr(at, kAccuracyRecordLength));
    setHeightFields(r, routeNo, h);
    fileBytes.replace(at, kAccuracyRecordLength, encodeAccuracyRecord(r));
}

void storeHeightResult(const std::filesystem::path& siteFolder, int routeNo, const HeightRouteResult& h) {
    SeidoKanriRecord r = readAccuracyRecord(siteFolder, routeNo);
    setHeightFields(r, routeNo, h);
    writeAccuracyRecord(siteFolder, routeNo, r);
}

namespace {

void setHorizontalFields(SeidoKanriRecord& r, int routeNo, const HorizontalRouteResult& h) {
    r.RouteNo = static_cast<int16_t>(routeNo);
    r.RouteType = h.routeType;
    r.StartName = h.startName;
    r.EndName = h.endName;
    r.LengthKm = h.lengthKm;
    r.AngleCount = h.angleCount;
    r.SideCount = h.sideCount;
    r.DirClosure = h.dirClosure;
    r.DirTolerance = h.dirTolerance;
    r.PosClosure = h.posClosure;
    r.PosTolerance = h.posTolerance;
}

}  // namespace

void storeHorizontalResult(const std::filesystem::path& siteFolder, int routeNo, const HorizontalRouteResult& h) {
    SeidoKanriRecord r = readAccuracyRecord(siteFolder, routeNo);
    setHorizontalFields(r, routeNo, h);
    writeAccuracyRecord(siteFolder, routeNo, r);
}

void storeHorizontalResult(std::string& fileBytes, int routeNo, const HorizontalRouteResult& h) {
    const size_t at = offsetOf(routeNo);
    if (fileBytes.size() < at + kAccuracyRecordLength) fileBytes.resize(at + kAccuracyRecordLength, '\0');
    SeidoKanriRecord r = decodeAccuracyRecord(std::string_view(fileBytes).substr(at, kAccuracyRecordLength));
    setHorizontalFields(r, routeNo, h);
    fileBytes.replace(at, kAccuracyRecordLength, encodeAccuracyRecord(r));
}

}  // namespace zv::control
