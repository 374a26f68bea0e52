#pragma once
// The result files of the rigorous network adjustment in the site folder, written by the
// horizontal adjustment and completed by the geoid step, the result section and the height
// adjustment; read by the result formats, the registration and the accuracy tables:
//  - "XYmou_Kekka.sav", 52-byte records: record 1 the head (zone and next page as texts,
//    the counts of known and new points and the grade as Doubles), then one record per
//    known point and per new point in file order (name, second name, X, Y, height and
//    geoid height; 8888.888 where none was computed);
//  - "T_GenmituHensa.sav", 42-byte records: record 1 the standard deviations of unit
//    weight and their limits, then one record per new point with its position and height
//    standard deviations and their limits.
// Texts are 10 CP932 bytes padded with blanks, numbers little-endian IEEE Doubles, no gaps.
#include "control/files/RouteResultFiles.h"   // kNotComputed

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::control {

inline constexpr const char* kAdjustedPointFile = "XYmou_Kekka.sav";
inline constexpr const char* kRigorousDeviationFile = "T_GenmituHensa.sav";
inline constexpr int kAdjustedPointRecordLength = 52;
inline constexpr int kRigorousDeviationRecordLength = 42;
// The most points a rigorous adjustment holds.
inline constexpr int kMaxRigorousKnown = 100;
inline constexpr int kMaxRigorousNew = 600;

// ---- XYmou_Kekka.sav ------------------------------------------------------------------

struct AdjustedPointHeader {
    std::string ZoneText;      // the coordinate system number as decimal text
    std::string NextPageText;  // the page the report goes on at; once the result section has
                               // run, the adjacent coordinate system (0 = none)
    double KnownCount = 0;
    double NewCount = 0;
    double GradeCode = 0;
    double Spare = kNotComputed;
    bool operator==(const AdjustedPointHeader&) const = default;

    // The head of a run: every number written as its decimal text or Double.
    static AdjustedPointHeader of(int zone, int nextPage, int knownCount, int newCount, int gradeCode);
    // The numbers as the readers take them: the texts' digits (blank is 0), the Doubles
    // rounded half to even; a text that is no integer, a value that is no 16-bit integer
    // (NaN, infinity, 1e300) is refused (13) naming the file and its record 1.
    int zone() const;
    int nextPage() const;   // also the adjacent zone, see NextPageText
    int knownCount() const;
    int newCount() const;
    int gradeCode() const;
};

struct AdjustedPointRecord {
    std::string PointName;   // trailing blanks removed
    std::string SecondName;  // trailing blanks removed
    double X = 0, Y = 0;     // m
    double Height = kNotComputed;
    double GeoidHeight = kNotComputed;
    bool operator==(const AdjustedPointRecord&) const = default;
};

std::string encodeAdjustedPointHeader(const AdjustedPointHeader& header);
AdjustedPointHeader decodeAdjustedPointHeader(std::string_view bytes);   // 52 bytes
std::string encodeAdjustedPointRecord(const AdjustedPointRecord& record);
AdjustedPointRecord decodeAdjustedPointRecord(std::string_view bytes);   // 52 bytes

struct AdjustedPoints {
    AdjustedPointHeader header;
    std::vector<AdjustedPointRecord> known;   // records 2 .. nk + 1
    std::vector<AdjustedPointRecord> fresh;   // records nk + 2 .. nk + nn + 1
    bool operator==(const AdjustedPoints&) const = default;
};

// Replaces the file whole (atomically) by the head and the records; the head's counts are
// written as given. Throws RuntimeError PathFileAccess.
void writeAdjustedPoints(const std::filesystem::path& siteFolder, const AdjustedPoints& points);
// Record 1 alone, in place (the file is created when missing and never shortened).
void writeAdjustedPointHeader(const std::filesystem::path& siteFolder, const AdjustedPointHeader& header);
// Point record `recordNo` (2 and on), in place. RuntimeError Subscript below 2.
void writeAdjustedPointRecord(const std::filesystem::path& siteFolder, int recordNo, const AdjustedPointRecord& record);

// Record 1. Throws RuntimeError FileNotFound when the file is missing, InputPastEnd when
// it is shorter than one record.
AdjustedPointHeader readAdjustedPointHeader(const std::filesystem::path& siteFolder);
// The head and the points it counts. Throws RuntimeError as readAdjustedPointHeader, and
// Subscript for a count below 0 or above 100 known or 600 new points, InputPastEnd when
// the file holds fewer records than the head counts, Overflow for a count that is no
// number.
AdjustedPoints readAdjustedPoints(const std::filesystem::path& siteFolder);

// ---- T_GenmituHensa.sav ---------------------------------------------------------------

struct DeviationHeader {
    std::string Name;              // unused, blank
    double HorizontalM0 = 0;       // seconds, rounded to 0.01 then 0.1
    double HorizontalM0Limit = 0;  // seconds
    double HeightM0 = 0;           // seconds, written by the height adjustment
    double HeightM0Limit = 0;
    bool operator==(const DeviationHeader&) const = default;
};

struct DeviationRecord {
    std::string PointName;            // trailing blanks removed
    double HorizontalSigma = 0;       // m, unrounded
    double HorizontalSigmaLimit = 0;  // m
    double HeightSigma = 0;           // m, written by the height adjustment
    double HeightSigmaLimit = 0;
    bool operator==(const DeviationRecord&) const = default;
};

std::string encodeDeviationHeader(const DeviationHeader& header);
DeviationHeader decodeDeviationHeader(std::string_view bytes);   // 42 bytes
std::string encodeDeviationRecord(const DeviationRecord& record);
DeviationRecord decodeDeviationRecord(std::string_view bytes);   // 42 bytes

struct RigorousDeviations {
    DeviationHeader header;
    std::vector<DeviationRecord> records;   // records 2 and on
    bool operator==(const RigorousDeviations&) const = default;
};

// Replaces the file whole (atomically). Throws RuntimeError PathFileAccess.
void writeRigorousDeviations(const std::filesystem::path& siteFolder, const RigorousDeviations& deviations);
// In place, as the point-file writers above.
void writeDeviationHeader(const std::filesystem::path& siteFolder, const DeviationHeader& header);
void writeDeviationRecord(const std::filesystem::path& siteFolder, int recordNo, const DeviationRecord& record);

// The head and every whole record after it. Throws RuntimeError FileNotFound when the
// file is missing, InputPastEnd when it is shorter than its head.
RigorousDeviations readRigorousDeviations(const std::filesystem::path& siteFolder);

}  // namespace zv::control
