#pragma once
// The accuracy-control record file "T_SeidoKanri.sav": record n (84 bytes, at byte
// (n - 1) * 84) holds check route n: its identity and length, the closures and
// tolerances of the horizontal position check and of the height check. The two checks
// write their own fields of the same record and keep the other's. A record past the end
// reads as zeros (route type 0: no route); writing record n into a shorter file extends
// it with such records.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::control {

inline constexpr const char* kAccuracyRecordFile = "T_SeidoKanri.sav";
inline constexpr int kAccuracyRecordLength = 84;
inline constexpr int kMaxRouteNo = 32767;

struct SeidoKanriRecord {
    int16_t RouteNo = 0;
    int16_t RouteType = 0;     // 1 tied, 2 closed, 3 one direction tie, 4 none; 0 no route
    std::string StartName;     // 10 bytes
    std::string EndName;       // 10 bytes
    double LengthKm = 0;
    int16_t AngleCount = 0;
    int16_t SideCount = 0;
    int32_t DirClosure = 0;    // whole seconds
    int16_t DirTolerance = 0;  // whole seconds
    double PosClosure = 0;
    double PosTolerance = 0;
    double HeightClosure = 0;
    double HeightTolerance = 0;  // 0.0001 or less: no height result
};

// The 84 bytes of a record (the last 10 zero); the record of 84 bytes (zeros in a text
// field read as blanks).
std::string encodeAccuracyRecord(const SeidoKanriRecord& record);
SeidoKanriRecord decodeAccuracyRecord(std::string_view bytes);

// Record `routeNo`; throws RuntimeError Subscript for a number outside 1 to 32767.
SeidoKanriRecord readAccuracyRecord(const std::filesystem::path& siteFolder, int routeNo);
void writeAccuracyRecord(const std::filesystem::path& siteFolder, int routeNo, const SeidoKanriRecord& record);
// Every record from 1 to the end of the file (a cut last record completed with zeros).
std::vector<SeidoKanriRecord> readAccuracyRecords(const std::filesystem::path& siteFolder);

// What the height check writes of a route; the horizontal fields of the record stay.
struct HeightRouteResult {
    int16_t routeType = 0;
    std::string startName, endName;
    double lengthKm = 0;
    int16_t sideCount = 0;
    double closure = 0, tolerance = 0;
};
void storeHeightResult(const std::filesystem::path& siteFolder, int routeNo, const HeightRouteResult& result);
// storeHeightResult on the bytes of the file held in memory (its new content grows by
// zeros up to the record as the file would), for a run that replaces the file only when
// it goes through.
void storeHeightResult(std::string& fileBytes, int routeNo, const HeightRouteResult& result);

// What the horizontal check writes of a route; the height fields of the record stay.
struct HorizontalRouteResult {
    int16_t routeType = 0;
    std::string startName, endName;
    double lengthKm = 0;
    int16_t angleCount = 0, sideCount = 0;
    int32_t dirClosure = 0;
    int16_t dirTolerance = 0;
    double posClosure = 0, posTolerance = 0;
};
void storeHorizontalResult(const std::filesystem::path& siteFolder, int routeNo, const HorizontalRouteResult& result);
// storeHorizontalResult on the bytes of the file held in memory, as storeHeightResult.
void storeHorizontalResult(std::string& fileBytes, int routeNo, const HorizontalRouteResult& result);

}  // namespace zv::control
