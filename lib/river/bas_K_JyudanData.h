#pragma once
// The river longitudinal data: one row per station of the section results, with the
// distances along the thalweg and the banks and the heights a longitudinal profile
// shows, written to "K_JyudanKekka.sav" (ResultHeads.h). On the way each station's mean
// bed height at its planned high water level is computed from the wetted section and
// stored back into its record of "K_Data.sav".
//
// Method, validity and accuracy of the mean bed height: as bas_K_HeikinkasyouKeisan,
// river/sub_K_Area at the planned high water level (exact for the ground line as straight
// segments), H - A/B from the wetted area and surface width.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::river::bas_K_JyudanData {

inline constexpr const char* kTitle = "河川縦断データ作成";

// The box that stopped the run (stop icon); lines joined by "\n".
struct Message {
    std::string title;
    std::string text;
};

// The numbers of decimals (0 to 3) the mean bed height is formed with: the wetted area A and
// the water-surface width B are rounded before A / B is taken, the depth A / B and the
// mean bed height H - A / B to `bed`.
struct Decimals {
    int area = 2;
    int width = 2;
    int bed = 2;
};

// The mean bed height of one section at the water level H (points, area-range point
// numbers and lowest bed Z as sub_K_Area::K_Area takes them): 0 when H is below 0.0001
// (no planned level); H when the rounded area or width is 0.0001 or less (a dry
// section). Decimals outside 0 .. 3 (the choices of the dialog) raise RuntimeError
// InvalidCall.
double MeanBedHeight(const std::vector<std::array<double, 2>>& points, int f1, int f2, double H, double Z,
                     const Decimals& decimals);

// Runs over the site's section results in their order. Each station takes the record of
// its own name in "K_Data.sav" (searched from the record after the previous station's,
// so a stale or missing record never lends its values to the wrong station); the
// thalweg interval is the difference to the previous station's record (0 for the first).
// AbortFlag is 0 at the start and 1 when the run stops, the message naming the cause:
// the missing section results (nothing written), a station without its record, a
// station without two area-range points, an unreadable line. On a stop the rows and the
// mean bed heights of the stations before it stay written.
std::optional<Message> K_JyudanData(const std::filesystem::path& siteFolder, const Decimals& decimals);

}  // namespace zv::river::bas_K_JyudanData
