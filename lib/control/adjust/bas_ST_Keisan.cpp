/*
 * Makes the data lines for direction and distance calculations between picked known points, and
 * turns a data file of that layout into a paged report. knownPointStDataLines only returns text;
 * StCalculation reads the rows, collects them into groups of one base point and its sight points,
 * and has stLine work out each pair. The row without a name, which closes a group, is the
 * convention both sides depend on. The whole data file is read before the shared zone and page
 * number in site::gs() change and before the report is opened.
 */
#include "control/adjust/bas_ST_Keisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_ST_Hosei.h"
#include "control/files/KnownPointFiles.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <utility>
#include <vector>

namespace zv::control::bas_ST_Keisan {

namespace {

std::string number5(size_t n) { return text::padLeft(std::to_string(n), 5); }

// A pick as the pick table holds it: a text of 10 characters.
std::string tenCharacters(std::string_view name) {
    // Characters are counted as UTF-8 lead bytes, because a kanji or kana takes three bytes: a
    // name of four kanji is 12 bytes long but still gets 6 spaces. A name of more than 10
    // characters is not cut.
    std::string s(name);
    size_t chars = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++chars;
    if (chars < 10) s.append(10 - chars, ' ');
    return s;
}

void PrintHeader(text::TextWriter& report, int areaNo) {
    site::sub_PageSokutiPrint::PageSokutiPrint(report);
    report.line("                                           ＸＹ座標による方向角及び距離の計算");
    report.line();
    report.line("                       座標系 ：" + text::padLeft(std::to_string(areaNo), 3));
    report.line();
    report.line(std::string(23, ' ') + "　　　" + std::string(11, ' ') + "　　　" + std::string(10, ' ') + "　　　" +
                std::string(10, ' ') + "方向角(正)" + std::string(8, ' ') + "球面距離");
    report.line("                       測点名            Ｘ座標         Ｙ座標          方向角(反)        縮尺係数(s/S)");
    report.line(std::string(42, ' ') + "　m" + std::string(14, ' ') + "m" + std::string(13, ' ') + "° ′ ″" +
                std::string(13, ' ') + "m");
}

struct Station {
    std::string name;
    double X = 0, Y = 0;
};

constexpr std::string_view kStData = "Ｓ・Ｔ計算データ";

// A point row: its number, the name, X and Y; a row without a name (a group's end, the
// end line) has no numbers to read. `end` tells whether the row was the end line.
Station readStation(text::RowReader& in, bool& end) {
    // The end mark stands in field 3, the place of Y, so it is looked for before that field could
    // be read as a number.
    const text::LineItems items = in.row(4, kStData);
    end = items.raw(3).find("DATA END") != std::string::npos;
    Station s;
    s.name = items.name(1);
    if (s.name.empty()) return s;
    s.X = items.plainNumber(2);
    s.Y = items.plainNumber(3);
    return s;
}

// Brings an angle into [0, 360) with at most one turn, which suffices for -360 up to but not
// including 720: 350 + 180 = 530 becomes 170. The second test is no else branch, since a tiny
// negative angle plus 360 can round to exactly 360 and must then become 0.
double normalised(double a) {
    if (a < 0) a += 360;
    if (a >= 360) a -= 360;
    return a;
}

std::string angleText(double degrees) {
    const auto h = calc::sub_HmsCut::HmsCut(degrees, 2);
    return text::padLeft(std::to_string(h.D), 3) + text::padLeft(std::to_string(h.M), 3) +
           calc::fun_Dbl_Format::Dbl_Format(h.S, 6, 2);
}

std::string stationText(const Station& s) {
    using calc::fun_Dbl_Format::Dbl_Format;
    return std::string(23, ' ') + text::fun_Str_Format::Str_Format(s.name, 10, 0) + Dbl_Format(s.X, 15, 3) +
           Dbl_Format(s.Y, 15, 3) + std::string(7, ' ');
}

}  // namespace

std::vector<std::string> knownPointStDataLines(std::string_view workName, int areaNo,
                                               const std::vector<std::string>& picks,
                                               const std::vector<KnownPointRow>& table) {
    using calc::fun_Dbl_Format2::Dbl_Format2;
    // StCalculation passes over the first two lines whole, so a comma in the work name does no
    // harm, and takes the zone from field 2 of the third; the order of the lines and the commas
    // before the zone must stay.
    std::vector<std::string> lines{"      ※※  既知点Ｓ・Ｔ計算 データ作成  ※※   [ T_KititenST_Data.dat ]",
                                   "作業名 ： " + std::string(workName),
                                   "    0,AREA =," + text::padLeft(std::to_string(areaNo), 3)};
    const std::string separator = ",           ,               ,               ,";
    // With 4 picks inputRow is 5: rows 1 to 3 come from the picks, row 4 is the separator and row
    // 5 the end row. The loop test adds 2 to i because inputRow - 2 would wrap round for an empty
    // pick list.
    const size_t inputRow = picks.size() + 1;
    for (size_t i = 1; i + 2 <= inputRow; ++i) {
        const std::string name = text::trimmed(picks[i - 1]);
        if (name.empty()) {
            lines.push_back(number5(i) + separator);
            continue;
        }
        double X = 0, Y = 0;
        if (const KnownPointRow* p = findKnownPoint(table, name)) {
            X = p->X;
            Y = p->Y;
        }
        lines.push_back(number5(i) + ", " + tenCharacters(name) + "," + Dbl_Format2(X, 15, 3) + "," +
                        Dbl_Format2(Y, 15, 3) + ",");
    }
    lines.push_back(number5(inputRow - 1) + separator);
    lines.push_back(number5(inputRow) + ",           ,               , ** DATA END **,");
    return lines;
}

StLine stLine(int areaNo, double X1, double Y1, double X2, double Y2) {
    // The plane direction and distance need only the coordinate differences, but the corrections
    // and the scale factor depend on where the line lies in the zone, so ST_Hosei gets both full
    // positions.
    const auto line = calc::sub_Gyaku::Gyaku(X2 - X1, Y2 - Y1);
    const auto st = calc::sub_ST_Hosei::ST_Hosei(areaNo, X1, Y1, X2, Y2);
    StLine r;
    r.T12 = normalised(line.T - st.correction1);
    r.T21 = normalised(line.T + 180 - st.correction2);
    r.S = line.S;
    // A plane distance of 1000 m with s = 0.9999 gives 1000.100 m on the ellipsoid.
    r.S2 = text::checkedDiv(line.S, st.s);
    r.s = st.s;
    return r;
}

void StCalculation(const std::filesystem::path& siteFolder, std::string_view dataName, std::string_view reportName) {
    auto& g = site::gs();
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, dataName));
    if (in.empty()) throw in.emptyFile();
    in.wholeLine(kStData);
    in.wholeLine(kStData);
    const int areaNo = in.row(3, kStData).integer(2);
    // Groups of a base point and its sight points, each closed by a row without a name;
    // a row without a name in a base point's place ends them, and the end line must
    // follow: the whole file is read before the report is begun.
    std::vector<std::pair<Station, std::vector<Station>>> groups;
    bool end = false;
    for (;;) {
        // The first name of a group is the base for all the names after it: rows A, B, C and a
        // nameless row give the pairs A-B and A-C. A base without sights makes a group that prints
        // nothing.
        Station base = readStation(in, end);
        if (base.name.empty()) break;
        std::vector<Station> sights;
        for (;;) {
            Station sight = readStation(in, end);
            if (sight.name.empty()) break;
            sights.push_back(std::move(sight));
        }
        groups.emplace_back(std::move(base), std::move(sights));
    }
    while (!end) end = in.row(0, kStData).raw(3).find("DATA END") != std::string::npos;
    // Set only now, so that a data file that fails to read leaves the shared zone as it was.
    g.AreaNo = static_cast<int16_t>(areaNo);

    g.PageNo = 1;
    text::TextWriter report(siteFolder / std::string(reportName));
    report.line();
    PrintHeader(report, areaNo);
    int pairCount = 1;
    for (const auto& [base, sights] : groups) {
        for (const Station& sight : sights) {
            // Tested before a pair is printed, so a new page begins only when another pair
            // follows: 14 pairs fill one page without an empty second one, and the 15th opens page
            // 2. The count runs on across groups.
            if (pairCount > 14) {
                report.line("\f");
                PrintHeader(report, areaNo);
                pairCount = 1;
            }
            const StLine line = stLine(areaNo, base.X, base.Y, sight.X, sight.Y);
            // Each pair takes two lines that match the double heading: the base point with the
            // forward direction and the ellipsoidal distance, then the sight point with the
            // reverse direction and the scale factor.
            report.line(stationText(base) + angleText(line.T12) + std::string(5, ' ') +
                        calc::fun_Dbl_Format::Dbl_Format(line.S2, 11, 3));
            report.line(stationText(sight) + angleText(line.T21) + std::string(5, ' ') +
                        calc::fun_Dbl_Format::Dbl_Format(line.s, 11, 6));
            report.line();
            ++pairCount;
        }
    }
    report.close();
}

}  // namespace zv::control::bas_ST_Keisan
