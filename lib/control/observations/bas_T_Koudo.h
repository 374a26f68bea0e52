#pragma once
// The vertical-angle correction: the first step of the reductions. It builds the
// reduced-observation file "T_Ho_Kek.sav" from the observation data, clears the
// vertical data of sights between two known points, keeps the first of two distances
// measured both ways, pairs every sight that has a distance with its reverse sight and
// corrects the reverse vertical angle to the forward sight's instrument and target
// heights. Reports "T_Koudo.txt" (the corrected pairs) and, when distances were measured
// twice, "T_Zyuhuku.txt".
//
// Method: the reverse angle moved to the forward sight's heights by the arcsine x =
// asin(dh cos V / D) (dh the difference of the two pairs of instrument and target heights,
// D the slope distance); the height differences S sin a + i - f + c with the joint
// correction for earth curvature and refraction c = S^2 (1 - k) / (2 R), R = 6 370 000 m
// and k = 0.133.
//
// Validity: sights of control surveys, a height offset well below the distance (an offset
// the distance cannot span is refused).
//
// Accuracy: the arcsine is exact for a straight line of sight; the refraction coefficient
// is the mean one, so c carries the spread of the real coefficient (0.1 to 0.2: about 5 mm
// on a 1 km sight); height differences rounded to the millimetre, the corrected vertical
// angle kept to the whole second.
#include "control/files/ObservationData.h"
#include "control/files/ReducedObservations.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::control::bas_T_Koudo {

inline constexpr const char* kReportFile = "T_Koudo.txt";
inline constexpr const char* kDuplicateFile = "T_Zyuhuku.txt";
inline constexpr const char* kListCaption = "高低角の補正計算";
inline constexpr const char* kMessageTitle = "高低角補正計算";
inline constexpr const char* kOneWayMessage = "観測データ エラー 計算結果を参照してください。";
inline constexpr int kMaxDuplicates = 900;

enum class Outcome {
    Done,    // AbortFlag 0
    OneWay,  // a sight with a distance has no reverse sight: the caller shows the
             // critical box kOneWayMessage titled kMessageTitle; AbortFlag 1
};

// The correction in degrees that turns a vertical angle V observed between one pair of
// heights into the angle of the line between another pair at the same two stations,
// `heightOffset` metres apart at the far end over the slope distance: the arcsine of
// heightOffset / distance x cos V. A distance of 0, or an offset the distance cannot
// span, raises RuntimeError.
double AngleCorrection(double heightOffset, double distance, double verticalDegrees);
// The joint correction of a height difference for earth curvature and refraction
// (radius 6 370 000 m, refraction coefficient 0.133) over a distance.
double CurvatureAndRefraction(double distance);

// True when both names, blanks trimmed, are among `knownNames` (blanks trimmed).
bool IsKnownPointPair(const std::string& station, const std::string& sighted,
                      const std::vector<std::string>& knownNames);

// One record per sight of the observation data, in file order, names in their stored
// 10-byte form (through the record layout), the vertical angle copied into the height
// vertical angle, the mark blank; a sight between two known points keeps only its
// horizontal reading.
std::vector<ReducedObservation> BuildRecords(const std::vector<ObservationRow>& rows,
                                             const std::vector<std::string>& knownNames);

// A distance measured both ways: the one kept and the one cleared.
struct DuplicateDistance {
    std::string station, sighted;
    double adopted = 0, rejected = 0;
};
// The duplicated-distance list "※※  重複測距データリスト  ※※" into `file`: page heads from
// PageNo 1, 36 pairs a page, then two empty lines and `notes`, each a line of its own.
void WriteDuplicateList(const std::filesystem::path& file, const std::vector<DuplicateDistance>& table,
                        const std::vector<std::string>& notes);

// Runs the step in `siteFolder`, appending its lines to `list` (the result list).
// Sets gs().AbortFlag (0, or 1 for OneWay) and uses gs().PageNo for the page heads.
// The file is written from record 1 without being shortened: the caller deletes it
// first. Throws RuntimeError (the common error box, AbortFlag 1) for a missing input
// file, an unreadable row, more than 100 known points, more than 900 duplicated
// distances or a correction whose arcsine is undefined; the files are closed and what
// was written stays.
Outcome VerticalAngleCorrection(const std::filesystem::path& siteFolder, std::vector<std::string>& list);

}  // namespace zv::control::bas_T_Koudo
