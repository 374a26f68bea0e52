/*
 * Reduces measured slope distances and prints them as a book, split into a general run and the
 * rule for one direction. The run owns the files, the paging, the write-back and the abort flag;
 * the rule, handed over as a function, returns either a printed block with its two distances or a
 * message that ends the run. The rule needs heights and corrected vertical angles in the records,
 * so the vertical-angle correction and the height steps have to come first.
 */
#include "control/observations/bas_T_Kyori.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Marume.h"
#include "calc/sub_Str_Koudo.h"
#include "control/files/CountLimits.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/PointNames.h"
#include "control/files/ReducedObservations.h"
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

namespace zv::control::bas_T_Kyori {

namespace {

constexpr int kMaxRecords = 30000;
constexpr int kDirectionsPerPage = 10;

std::string F(double v, int w, int decimals = 3) { return calc::fun_Dbl_Format::Dbl_Format(v, w, decimals); }

void printPageHeader(text::TextWriter& out, double ng, double m) {
    // Area 0 means a local system, where the geoid height plays no part and its place in the head
    // stays empty.
    const bool plane = site::gs().AreaNo != 0;
    site::sub_PageSokutiPrint::PageSokutiPrint(out);
    out.line(text::Space(49) + "基準点測量 距離補正計算");
    out.line(text::Space(95) + "m");
    out.line(text::Space(78) + "平均ｼﾞｵｲﾄﾞ高 =" + (plane ? F(ng, 7) : std::string()));
    out.line(text::Space(78) + "平均縮尺係数 =" + F(m, 10, 6));
    out.line();
    out.line(text::Space(20) + "測  点           器械高          高 度 角          概算標高    球面距離   平面距離");
    out.line(text::Space(39) + "m               ° ′ ″            m          m          m");
}

std::string noHeight(const std::string& name) {
    return "測点名  " + text::trimmed(name) + "  は、概算標高が有りません。\n\n「標高の点検計算」 からやり直してください。";
}

}  // namespace

Reduced ReduceDistance(double D, double alphaDegrees, double Hm, double Ng, double m, int areaNo) {
    const double horizontal = D * std::cos(alphaDegrees * std::numbers::pi / 180.0);
    double S0 = horizontal;
    double S = horizontal;
    if (areaNo != 0) {
        // The plane distance is taken from the unrounded ellipsoid distance, and both are rounded
        // only on return. For 1000 m at Hm 500 and Ng 40: 1000 x 6370000 / 6370540 = 999.915, and
        // with m 0.9999 the plane distance is 999.815.
        S0 = text::checked(text::checkedDiv(horizontal * kEarthRadius, kEarthRadius + Hm + Ng));
        S = text::checked(S0 * m);
    }
    return {calc::sub_Marume::Marume(S0, 3), calc::sub_Marume::Marume(S, 3)};
}

std::optional<std::string> RunBook(const std::filesystem::path& siteFolder, const BookRun& run) {
    auto& g = site::gs();
    g.PageNo = 1;
    g.AbortFlag = 0;
    // Declared outside the try block so that the handler can still close a book that was already
    // opened.
    std::unique_ptr<text::TextWriter> out;
    std::optional<std::string> box;
    try {
        out = std::make_unique<text::TextWriter>(siteFolder / run.reportFile);
        out->line();
        std::vector<ReducedObservation> records;
        if (!run.missingRecordsEmpty || text::findFile(siteFolder, kReducedObservationFile))
            records = readReducedObservations(siteFolder);
        requireCount(records.size(), kMaxRecords, reducedRecords(), "件");
        // Built once for the whole run. The loop changes only distances, never names or the number
        // of records, so the index keeps matching the table.
        const DirectionIndex index(records);
        double m = readMeanScaleFactor(siteFolder);
        const double ng = ReadKnownPointGeoid(text::sitePath(siteFolder, kMeanGeoidFile));
        // The stored factor is read even when it is replaced by 1, so a missing scale factor file
        // stops such a run too.
        if (run.unitScale) m = 1;
        run.pageHead(*out, ng, m);
        int counter = 1;
        for (size_t r = 0; r < records.size(); ++r) {
            if (records[r].SlopeDistance < 1e-6) continue;
            auto outcome = run.direction(records, r, index, ng, m);
            // Nothing of the stopping direction is printed or stored, and the book is still closed
            // in the normal way below.
            if (auto* stop = std::get_if<std::string>(&outcome)) {
                box = *stop;
                break;
            }
            const DirectionBlock& block = std::get<DirectionBlock>(outcome);
            // The break waits for a further block, so with 10 a page the 11th direction opens the
            // second page and a full last page is not followed by an empty one.
            if (counter > run.perPage) {
                out->line("\f");
                run.pageHead(*out, ng, m);
                counter = 1;
            }
            for (const auto& line : block.lines) out->line(line);
            ++counter;
            records[r].EllipsoidDistance = block.distances.ellipsoid;
            records[r].PlaneDistance = block.distances.plane;
            writeReducedObservation(siteFolder, static_cast<int>(r) + 1, records[r]);
        }
        out->close();
    } catch (const text::RuntimeError&) {
        g.AbortFlag = 1;
        try {
            if (out) out->close();
        } catch (const text::RuntimeError&) {
            // The first fault is the one the user is shown.
        }
        // Passes on the original error, after the flag is set and the book closed.
        throw;
    }
    if (box) g.AbortFlag = 1;
    return box;
}

std::optional<std::string> DistanceReduction(const std::filesystem::path& siteFolder) {
    const bool plane = site::gs().AreaNo != 0;
    const int areaNo = site::gs().AreaNo;
    BookRun run;
    run.perPage = kDirectionsPerPage;
    run.pageHead = printPageHeader;
    // The function holds references to the two locals above, which is sound because the run
    // finishes before this method returns. Changing the shared area number during the run would
    // not affect it.
    run.direction = [&](const std::vector<ReducedObservation>& records, size_t r, const DirectionIndex& index, double ng,
                        double m) -> std::variant<DirectionBlock, std::string> {
        const ReducedObservation& rec = records[r];
        const double D = rec.SlopeDistance;
        const double H1 = rec.StationH;
        // A height of 0 stands for one that was not set. The test applies in a local system too,
        // although the height does not enter the distance there.
        if (std::fabs(H1) < 1e-6) return noHeight(rec.StationName);
        // The reverse direction B -> A gives the second vertical angle and the height of B;
        // without it the line cannot be reduced (no value of another line stands in).
        const auto back = index.direction(rec.SightedName, rec.StationName);
        if (!back)
            return "測点名  " + text::trimmed(rec.SightedName) + "  から  " + text::trimmed(rec.StationName) +
                   "  への観測が有りません。\n\n「高低角の補正計算」 からやり直してください。";
        const ReducedObservation& rev = records[*back];
        const double H2 = rev.StationH;
        if (std::fabs(H2) < 1e-6) return noHeight(rec.SightedName);
        const double V1 = calc::sub_Hr::Hr(rec.HeightVerticalAngle).degrees;
        const double V2 = calc::sub_Hr::Hr(rev.HeightVerticalAngle).degrees;
        // The two angles have opposite signs, so half their difference is the mean slope seen from
        // this station: 3.00 and -2.98 give 2.99.
        const double alpha = (V1 - V2) * 0.5;
        const double i = rec.InstrumentHeight, f = rec.TargetHeight;
        // The mean of the instrument level H1 + i and the target level H2 + f: 100 + 1.5 and 120 +
        // 1.7 give 111.6. The tiny addend is far below the printed millimetre.
        const double Hm = (H1 + H2 + i + f) * 0.5 + 1e-10;
        DirectionBlock block;
        block.distances = ReduceDistance(D, alpha, Hm, ng, m, areaNo);
        const std::string blank9 = text::Space(9);
        // Moves the angle a hair away from zero for printing only; the distances above were worked
        // out from the plain mean.
        const double shown = alpha < 0 ? -(std::fabs(alpha) + 1e-11) : std::fabs(alpha) + 1e-11;
        block.lines = {
            text::Space(20) + Name10(rec.StationName) + " g =" + F(i, 9) + "    V1 = " + calc::sub_Str_Koudo::Str_Koudo(V1) +
                "    H1 = " + (plane ? F(H1, 9) : blank9),
            text::Space(20) + Name10(rec.SightedName) + " m =" + F(f, 9) + "    V2 = " + calc::sub_Str_Koudo::Str_Koudo(V2) +
                "    H2 = " + (plane ? F(H2, 9) : blank9),
            text::Space(31) + "D =" + F(D, 9) + "    Vm = " + calc::sub_Str_Koudo::Str_Koudo(shown) + "    Hm = " +
                (plane ? F(Hm, 9) : blank9) + F(block.distances.ellipsoid, 11) + F(block.distances.plane, 11),
            ""};
        return block;
    };
    return RunBook(siteFolder, run);
}

}  // namespace zv::control::bas_T_Kyori
