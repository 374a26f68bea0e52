/*
 * Lists the reduced observations station by station on numbered rows. WriteObservationList filters
 * the records, blanks the values that do not apply and decides where a station begins. ListWriter
 * holds the running row number and the page counter and prints the page header. The caller must
 * ask for checkPageBreak before printing a record, because row never breaks a page itself.
 */
#include "control/books/bas_T_KansokuDataLis.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Str_Hms.h"
#include "calc/sub_Str_Koudo.h"
#include "control/files/KnownPointData.h"
#include "control/files/PointNames.h"
#include "control/files/ReducedObservations.h"
#include "site/Globals.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace zv::control::bas_T_KansokuDataLis {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;

constexpr int kRowsPerPage = 44;
// Known points beyond the first 100 rows are not looked up, so sights between them are printed in
// full.
constexpr int kMaxKnownPoints = 100;
// Sums of values below this count as no value given.
constexpr double kNothing = 0.0001;

std::string number5(int n) { return text::padLeft(std::to_string(n), 5); }
double degrees(double packed) { return calc::sub_Hr::Hr(packed).degrees; }

class ListWriter {
public:
    // The writer is borrowed: the caller opens it, closes it and must keep it alive.
    ListWriter(text::TextWriter& out, int kind, std::string workNameLine)
        : out_(out), kind_(kind), workNameLine_(std::move(workNameLine)) {}

    void header() {
        site::sub_PagePrint::PagePrint(out_);
        if (kind_ == kControlPointList) out_.line(text::Space(47) + "基準点測量 観測データリスト");
        if (kind_ == kTraverseList) out_.line(text::Space(45) + "トラバース測量 観測データリスト");
        out_.line();
        out_.line(text::Space(17) + workNameLine_);
        out_.line(text::Space(18) + "recNo    測  点     器械高   視準点       水 平 角    高 低 角   目標高      斜距離");
        out_.line(text::Space(40) + "m                     ° ′ ″    ° ′ ″   m           m");
    }
    void checkPageBreak() {
        // The counter starts at 1 and grows after each row, so it passes 44 once 44 rows stand on
        // the page. The test is made once per record, and a new station prints two rows, so a page
        // can take 45.
        if (counter_ > kRowsPerPage) {
            out_.line("\f");
            header();
            counter_ = 1;
        }
    }
    void row(const std::string& text) {
        out_.line(text::Space(18) + number5(recNo_) + text);
        // Empty rows take a number too, and the numbering runs on across pages, unlike the
        // counter.
        ++recNo_;
        ++counter_;
    }
    int recNo() const { return recNo_; }

private:
    text::TextWriter& out_;
    int kind_;
    std::string workNameLine_;
    int recNo_ = 1, counter_ = 1;
};

}  // namespace

void WriteObservationList(const std::filesystem::path& siteFolder, int kind) {
    site::gs().PageNo = 1;
    const KnownPointDataFile known = readKnownPointDataFile(siteFolder);
    std::set<std::string> knownNames;
    for (size_t i = 0; i < known.rows.size() && i < kMaxKnownPoints; ++i) knownNames.insert(text::trimmed(known.rows[i].name));
    const std::vector<ReducedObservation> records = readReducedObservations(siteFolder);

    text::TextWriter out(text::sitePath(siteFolder, kListFile));
    out.line();
    ListWriter list(out, kind, known.workNameLine);
    list.header();
    bool first = true;
    std::string previous;
    for (const ReducedObservation& r : records) {
        if (r.Mark == "*") continue;
        // Absolute values are summed so that a negative angle cannot cancel a positive value and
        // hide a filled record.
        if (std::fabs(r.HorizontalAngle) + std::fabs(r.InstrumentHeight) + std::fabs(r.VerticalAngle) +
                std::fabs(r.TargetHeight) + std::fabs(r.SlopeDistance) < kNothing)
            continue;
        list.checkPageBreak();
        std::string vertical = calc::sub_Str_Koudo::Str_Koudo(degrees(r.VerticalAngle));
        std::string target = Dbl_Format(r.TargetHeight, 7, 3);
        std::string distance = Dbl_Format(r.SlopeDistance, 10, 3);
        // Blanks of the same widths, 9, 7 and 10, keep the columns in place.
        if (std::fabs(r.VerticalAngle) + std::fabs(r.TargetHeight) + r.SlopeDistance < kNothing) {
            vertical = text::Space(9);
            target = text::Space(7);
            distance = text::Space(10);
        } else if (r.SlopeDistance < kNothing) {
            distance = text::Space(10);
        }
        const std::string station = text::trimmed(r.StationName), sighted = text::trimmed(r.SightedName);
        // The names are trimmed as those in the set are, or they would not match. The slope
        // distance stays as it was set above.
        if (knownNames.count(station) && knownNames.count(sighted)) {
            vertical = text::Space(9);
            target = text::Space(7);
        }
        const std::string sight = TrimmedName10(sighted) + " " + calc::sub_Str_Hms::Str_Hms(degrees(r.HorizontalAngle)) + text::Space(3) +
                                  vertical + text::Space(2) + target + text::Space(2) + distance;
        // The flag first is needed besides the name: previous starts empty, so a first record with
        // an empty station name would otherwise pass for a further sight. A station that runs over
        // a page break does not get its name repeated.
        if (first || station != previous) {
            if (!first) list.row("");
            list.row(text::Space(4) + TrimmedName10(station) + Dbl_Format(r.InstrumentHeight, 7, 3) + text::Space(3) + sight);
        } else {
            // 24 spaces cover the gap of 4, the name of 10, the instrument height of 7 and the gap
            // of 3, so the sights stand under each other.
            list.row(text::Space(24) + sight);
        }
        first = false;
        previous = station;
    }
    // Closes the last station; with no records left to print, these two rows are numbered 1 and 2.
    list.row("");
    list.row("    *** DATA END ***");
    out.close();
}

}  // namespace zv::control::bas_T_KansokuDataLis
