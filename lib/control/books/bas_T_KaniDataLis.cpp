/*
 * Lays out the simple adjustment's input as a paged listing. WriteSimpleDataList reads the data
 * and passes it to a Listing, whose write method prints the known points, the junctions and then
 * the routes. Lines below the page head go through put, which keeps count_, and points and route
 * test that count before they print. After a break they repeat their own column heads, as newPage
 * prints just the page head.
 */
#include "control/books/bas_T_KaniDataLis.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Str_Hms.h"
#include "calc/sub_Str_Koudo.h"
#include "control/files/PointNames.h"
#include "control/files/SimpleNetworkFiles.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

#include <cmath>

namespace zv::control::bas_T_KaniDataLis {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;

constexpr int kRowsPerPage = 46;    // a row after more lines than this starts a new page
// A route is not begun after more lines than this. Its opening takes 6 lines, so at the limit the
// first station prints at 41, still under the row limit.
constexpr int kRouteStartLimit = 35;

const std::string kIndent(20, ' ');

// Turns a packed angle into decimal degrees and then into degree, minute and second text.
std::string angleText(double packed) { return calc::sub_Str_Hms::Str_Hms(calc::sub_Hr::Hr(packed).degrees); }

class Listing {
public:
    // Keeps a reference to the data, which must live until write has finished.
    Listing(const std::filesystem::path& file, const SimpleNetworkData& data) : out_(file), data_(data) {}

    void write() {
        site::gs().PageNo = 1;
        out_.line();
        pageHead();
        put("");
        put("                    座標系 = " + text::padLeft(std::to_string(data_.areaNo), 2));
        points(data_.knownPoints, "                                                  [ 既知点 データ ]",
               "                    測  点     視準点       方 向 角       Ｘ座標         Ｙ座標        標  高");
        if (!data_.junctions.empty())
            points(data_.junctions, "                                                  [ 交点 データ ]",
                   "                    測  点     視準点      仮定方向角     仮定Ｘ座標     仮定Ｙ座標    仮定標高");
        put("");
        put("");
        put("                                                  [ 観測 データ ]");
        for (const NetworkRoute& r : data_.routes) route(r);
        // Printed past put, since no page test follows it.
        out_.line("                                                                              *** DATA END ***");
        out_.close();
    }

private:
    void put(const std::string& line) {
        out_.line(line);
        ++count_;
    }

    void pageHead() {
        site::sub_PageSokutiPrint::PageSokutiPrint(out_, data_.areaNo);
        out_.line("                                          簡 易 網 平 均 計 算 デ ー タ リ ス ト");
        out_.line();
        out_.line(kIndent + data_.workNameLine);
        // The head's own lines are left out of the count, so both limits apply to what stands
        // below it.
        count_ = 0;
    }

    void newPage() {
        out_.line("\f");
        pageHead();
    }

    void pointHead(const char* columns) {
        put("");
        put(columns);
        put("                                              ° ′ ″         m              m           m");
    }

    // The title and column head take 6 lines. For the known points the rows start at a count of 8,
    // which gives 39 rows on the first page; a continued page repeats the column head without the
    // title, starts at 3 and holds 44.
    void points(const std::vector<NetworkPoint>& rows, const char* title, const char* columns) {
        put("");
        put("");
        put(title);
        pointHead(columns);
        for (const NetworkPoint& p : rows) {
            if (count_ > kRowsPerPage) {
                newPage();
                pointHead(columns);
            }
            put(kIndent + Name10(p.name) + " " + Name10(p.reference) + " " + angleText(p.T) + Dbl_Format(p.X, 15, 3) +
                Dbl_Format(p.Y, 15, 3) + Dbl_Format(p.H, 12, 3));
        }
    }

    void observationHead() {
        put("");
        put("                    測  点     器械高    水 平 角    鉛 直 角    平面距離     目標高   球面距離");
        put("                                 m         ° ′ ″    ° ′ ″     m          m          m");
    }

    void route(const NetworkRoute& r) {
        if (count_ > kRouteStartLimit) newPage();
        put("");
        put("                    路線番号" + text::padLeft(std::to_string(r.number), 4));
        observationHead();
        put(kIndent + Name10(r.backReference));
        // The last station is left to the lines after the loop, as it has an angle but no sight
        // onward. Writing the bound as i + 1 avoids the wrap of size() - 1 on an empty list.
        for (size_t i = 0; i + 1 < r.stations.size(); ++i) {
            const RouteStation& s = r.stations[i];
            if (count_ > kRowsPerPage) {
                newPage();
                observationHead();
            }
            // A spherical distance under 0.0001 counts as not given and prints as 11 spaces, the
            // width of its column.
            put(kIndent + Name10(s.name) + Dbl_Format(s.instrumentHeight, 7, 3) + "  " + angleText(s.angle) + "   " +
                calc::sub_Str_Koudo::Str_Koudo(calc::sub_Hr::Hr(s.verticalAngle).degrees) +
                Dbl_Format(s.distance, 11, 3) + Dbl_Format(s.targetHeight, 11, 3) +
                (s.ellipsoidDistance < 0.0001 ? std::string(11, ' ') : Dbl_Format(s.ellipsoidDistance, 11, 3)));
        }
        // The route must have at least one station here. The 9 spaces stand for the instrument
        // height (7) and the gap of 2, which keeps the angle in its column. These two lines have
        // no page test, so they stay with the station before them and the count can reach 49.
        const RouteStation& last = r.stations.back();
        put(kIndent + Name10(last.name) + std::string(9, ' ') + angleText(last.angle));
        put(kIndent + Name10(r.foreReference));
    }

    text::TextWriter out_;
    const SimpleNetworkData& data_;
    int count_ = 0;
};

}  // namespace

void WriteSimpleDataList(const std::filesystem::path& siteFolder) {
    // The data is read whole before the Listing opens the output file.
    const SimpleNetworkData data = readNetworkData(siteFolder);
    Listing(siteFolder / kListFile, data).write();
}

}  // namespace zv::control::bas_T_KaniDataLis
