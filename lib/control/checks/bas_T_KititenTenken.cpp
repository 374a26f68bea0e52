/*
 * Compares measured slope distances and vertical angles between known points with the lengths and
 * heights that follow from their coordinates. KnownPointCheck reads all its input first, then goes
 * through the observation rows carrying the current station and instrument height along, and
 * passes the composed text to Reports. Reports keeps a paged calculation list and a framed table
 * in step, one entry in each per sight. The number of sights compared is returned, and when it is
 * zero both files are removed again.
 */
#include "control/checks/bas_T_KititenTenken.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Marume.h"
#include "calc/sub_ST_Hosei.h"
#include "calc/sub_Str_Hms.h"
#include "control/files/CountLimits.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ObservationData.h"
#include "control/files/PointNames.h"
#include "control/observations/EarthConstants.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace zv::control::bas_T_KititenTenken {

namespace {


// The columns of these frame strings match the cells composed for `row2` in KnownPointCheck, so a
// change of width has to be made in both places.
const char* const kSeparator = "   ┠─────────────┼──────┼──────┼────┼──────┼──────┼────┼──────┼──────┼────┨┃";
const char* const kEmptyCells = "   ┃                          │            │            │        │            │            │        │            │            │        ┃┃";
const char* const kUnitRow = "   ┃既知点の点検              │      m     │      m     │     mm │            │            │        │      m     │       m    │     mm ┃┃";
const char* const kClosingLine = "   ┗━━━━━━━━━━━━━┷━━━━━━┷━━━━━━┷━━━━┷━━━━━━┷━━━━━━┷━━━━┷━━━━━━┷━━━━━━┷━━━━┛┗━━━━━━━━━━━━━━━━━━━━━━━━━┛";

std::string num(double v, int width, int decimals) { return calc::fun_Dbl_Format::Dbl_Format(v, width, decimals); }
// Fills the second box of the table with blanks and closes its right edge.
std::string tail() { return text::Space(50) + "┃"; }

// Call begin once, then sight for each comparison, then close, which draws the table's bottom
// line. The files belong to the two writers held here.
class Reports {
public:
    Reports(const std::filesystem::path& folder, int areaNo, double ng)
        : report_(folder / kReportFile), table_(folder / kTableFile), areaNo_(areaNo), ng_(ng) {}

    void begin() {
        report_.line();
        PrintCheckHeader();
        PrintTableHeader();
    }

    // Also starts each further page, and so sets the count of sights on the page back to zero.
    void PrintCheckHeader() {
        site::sub_PageSokutiPrint::PageSokutiPrint(report_);
        report_.line(text::Space(48) + "既　知　点　点　検　計　算");
        report_.line(text::Space(106) + "m");
        report_.line(text::Space(10) + "座標系= " + text::padLeft(std::to_string(areaNo_), 2) + text::Space(65) + "平均ジオイド高= " +
                     num(ng_, 7, 1));
        report_.line();
        report_.line(text::Space(10) + "器械点          Ｘ座標        Ｙ座標      標  高    器械高     高低角     目標高   斜距離");
        report_.line(text::Space(10) + "視準点                                            計算辺長   点検辺長   点検標高   辺長差   標高差");
        report_.line(text::Space(29) + "m             m          m         m        ° ′ ″     m        m        m");
        sights_ = 0;
    }

    void PrintTableHeader() {
        table_.line(std::string(kSeparator) + tail());
        table_.line(std::string(kEmptyCells) + tail());
        table_.line(std::string(kSeparator) + tail());
        table_.line(std::string(kUnitRow) + tail());
    }

    void sight(const std::string& reportLine1, const std::string& reportLine2, const std::string& row) {
        // Tested before printing, so the 16th sight opens the second page and a run of exactly 15
        // leaves no empty one. The table is not paged.
        if (sights_ >= 15) {
            report_.line("\f");
            PrintCheckHeader();
        }
        report_.line(reportLine1);
        report_.line(reportLine2);
        report_.line();
        table_.line(std::string(kSeparator) + tail());
        table_.line(row);
        ++sights_;
    }

    void close() {
        table_.line(kClosingLine);
        report_.close();
        table_.close();
    }

private:
    text::TextWriter report_, table_;
    int areaNo_;
    double ng_;
    int sights_ = 0;
};

}  // namespace

// Rounds to whole millimetres and aligns right: -0.0123 in width 5 gives "  -12". A number too
// long for its column becomes asterisks instead of shifting the frame, so 12.3456 in width 4 gives
// "****".
std::string millimetres(double metres, int width) {
    const double mm = std::nearbyint(metres * 1000.0);
    // The bound keeps the conversion to an integer within range. A NaN fails the comparison as
    // well and ends as asterisks.
    const std::string t = std::abs(mm) < 1e15 ? std::to_string(static_cast<long long>(mm)) : std::string();
    if (t.empty() || static_cast<int>(t.size()) > width) return std::string(static_cast<size_t>(width), '*');
    return text::Space(width - static_cast<int>(t.size())) + t;
}

// Resets PageNo and AbortFlag in the shared globals before anything is printed.
int KnownPointCheck(const std::filesystem::path& siteFolder, int areaNo) {
    auto& gs = site::gs();
    gs.PageNo = 1;
    gs.AbortFlag = 0;
    // Everything is read before a report is created.
    const auto rows = readObservationData(text::sitePath(siteFolder, kObservationDataFile));
    const double ng = ReadKnownPointGeoid(text::sitePath(siteFolder, kMeanGeoidFile));
    const auto known = readKnownPointRows(siteFolder);
    requireCount(known.size(), kMaxKnownPoints, knownPoints(), "点");

    int checked = 0;
    {
        Reports out(siteFolder, areaNo, ng);
        out.begin();
        std::string station;
        double ih = 0;
        for (const auto& row : rows) {
            // Forgets the station and its instrument height, so that rows after a closing are not
            // computed from the old station.
            if (row.kind == ObservationRow::Kind::Closing) {
                station.clear();
                ih = 0;
                continue;
            }
            // A station row can carry a sight of its own, so it goes on to the tests below instead
            // of ending here.
            if (row.kind == ObservationRow::Kind::Station) {
                station = row.station;
                ih = row.instrumentHeight;
            }
            // Rows without a measured distance have nothing to compare. Sights with an end that is
            // not a known point are passed over below without a message.
            if (row.distance <= 0.0001) continue;
            const KnownPointRow* a = findKnownPoint(known, station);
            const KnownPointRow* b = findKnownPoint(known, row.sight);
            if (!a || !b) continue;

            // A height within 0.1 mm of zero counts as not given. The height columns then stay
            // blank, while the distances are still compared.
            const bool heights = std::fabs(a->H) >= 0.0001 && std::fabs(b->H) >= 0.0001;
            const double m = calc::sub_ST_Hosei::ST_Hosei(areaNo, a->X, a->Y, b->X, b->Y).s;
            // Dividing the plane distance by the line scale factor gives the length on the
            // ellipsoid: 1000 m with a factor of 0.9999 becomes 1000.100.
            const double s0 = calc::sub_Marume::Marume(calc::sub_Gyaku::Gyaku(b->X - a->X, b->Y - a->Y).S / m, 3);
            const double v = calc::sub_Hr::Hr(row.vertical).degrees;
            const double S = row.distance;
            // Ellipsoidal height of the instrument: height of the point, instrument height and
            // geoid height together.
            const double hE = a->H + ih + a->geoidHeight;
            const double horizontal = S * std::cos(v * std::numbers::pi / 180.0);
            // Reduces the horizontal distance from the instrument's height to the ellipsoid; in
            // zone 0 it stays as measured. With an earth radius of 6,370,000 m and hE = 637 m,
            // 1000 m becomes 999.900.
            const double sc = calc::sub_Marume::Marume(
                areaNo == 0 ? horizontal : horizontal * kEarthRadius / (kEarthRadius + hE), 3);
            // Measured minus computed, so a positive value means the measured length is longer.
            // Both were rounded to the millimetre first, which makes the printed difference agree
            // with the two printed lengths.
            const double ds = sc - s0;
            // Earth curvature less refraction, growing with the square of the distance. With a
            // coefficient of 0.133 and a radius of 6,370,000 m it is 0.068 m at 1 km.
            const double c = sc * sc * (1 - kRefraction) / 2 / kEarthRadius;
            const double hbc =
                calc::sub_Marume::Marume(S * std::sin(v * std::numbers::pi / 180.0) + a->H + ih - row.targetHeight + c, 3);
            const double dh = hbc - b->H;
            auto h9 = [&](double value) { return heights ? num(value, 9, 3) : text::Space(9); };

            // The first line holds the station and the raw observation, the second the sighted
            // point and the compared values, as in the two heading rows of PrintCheckHeader.
            const std::string line1 = text::Space(10) + Name10(station) + text::Space(1) + num(a->X, 12, 3) + text::Space(2) + num(a->Y, 12, 3) +
                                      text::Space(2) + h9(a->H) + text::Space(4) + num(ih, 6, 3) + text::Space(1) +
                                      calc::sub_Str_Hms::Str_Hms(v) + text::Space(5) + num(row.targetHeight, 6, 3) + text::Space(1) + num(S, 9, 3);
            const std::string line2 = text::Space(10) + Name10(row.sight) + text::Space(1) + num(b->X, 12, 3) + text::Space(2) + num(b->Y, 12, 3) +
                                      text::Space(2) + h9(b->H) + text::Space(1) + num(s0, 9, 3) + text::Space(2) + num(sc, 9, 3) + text::Space(2) + h9(hbc) +
                                      num(ds, 9, 3) + h9(dh);
            // The three middle cells stay blank. The differences go in as whole millimetres, five
            // places for the distance and four for the height.
            const std::string row2 = "   ┃ " + Name10(station) + " ～ " + Name10(row.sight) + " │ " + num(sc, 9, 3) +
                                     "  │ " + num(s0, 9, 3) + "  │ " + millimetres(ds, 5) +
                                     "  │            │            │        │ " + h9(hbc) + "  │ " + h9(b->H) + "  │ " +
                                     (heights ? millimetres(dh, 4) : text::Space(4)) + "   ┃┃" + tail();
            out.sight(line1, line2, row2);
            ++checked;
        }
        out.close();
    }
    // Without a comparison the files would hold only headings and frames.
    if (checked == 0) {
        text::removeFile(siteFolder / kReportFile);
        text::removeFile(siteFolder / kTableFile);
    }
    return checked;
}

}  // namespace zv::control::bas_T_KititenTenken
