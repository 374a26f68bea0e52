/*
 * Reduces measured slope distances to the ellipsoid and to the plane and prints them as a book.
 * ReduceDistances sets up a BookRun with the page head, the scale choice and a callback for a
 * single direction, and RunBook drives the calculation; the callback finds the heights, calls
 * Reduce and returns either a printed block or an error text.
 */
#include "bas_I_Kyori.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Marume.h"
#include "calc/sub_Str_Koudo.h"
#include "control/files/ApproxHeightFile.h"
#include "control/files/PointNames.h"
#include "control/files/ReducedObservations.h"
#include "control/observations/bas_T_Kyori.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::polywalk::bas_I_Kyori {

namespace {

std::string F(double v, int w, int decimals = 3) { return calc::fun_Dbl_Format::Dbl_Format(v, w, decimals); }
// Zero stands for a missing height, so a station stored at exactly 0 is treated as having none.
bool present(double h) { return std::fabs(h) >= 0.000001; }

std::string noHeight(const std::string& name) {
    return "測点名  " + text::trimmed(name) + "  は、概算標高が有りません。\n\n標高の点検計算を行ってください。";
}

}  // namespace

Distances Reduce(double D, double alphaDegrees, double f, double H2, double N, double m, int areaNo) {
    const double horizontal = D * std::cos(calc::sub_Deg_Rad::Deg_Rad(alphaDegrees));
    double S = horizontal, s = horizontal;
    if (areaNo != 0) {
        // With D = 1000, a level sight, f = 1.5, H2 = 98.5, N = 40 and a radius of 6370000, the
        // reduction is 1000 * 140 / 6370000 = 0.022, giving 999.978; m = 0.9999 then gives
        // 999.878.
        S = text::checked(horizontal - D * (f + H2 + N) / kEarthRadius);
        s = text::checked(S * m);
    }
    // Rounding comes last, so the plane distance is derived from the unrounded S. With area number
    // 0 both values are the plain horizontal distance.
    return {calc::sub_Marume::Marume(S, 3), calc::sub_Marume::Marume(s, 3)};
}

void PrintPageHead(text::TextWriter& out, double N, double m) {
    const bool plane = site::gs().AreaNo != 0;
    site::sub_PageSokutiPrint::PageSokutiPrint(out);
    out.line(text::Space(47) + "トラバース測量 距離補正計算");
    out.line(text::Space(95) + "m");
    // The mean geoid height stays blank for area number 0, where Reduce does not use it.
    out.line(text::Space(78) + "平均ｼﾞｵｲﾄﾞ高 =" + (plane ? F(N, 7) : std::string()));
    out.line(text::Space(78) + "平均縮尺係数 =" + F(m, 10, 6));
    out.line();
    out.line(text::Space(20) + "測  点           器械高          高 低 角          概算標高    球面距離   平面距離");
    out.line(text::Space(39) + "m               ° ′ ″            m          m          m");
}

std::optional<std::string> ReduceDistances(const std::filesystem::path& siteFolder) {
    auto& g = site::gs();
    g.PageNo = 1;
    g.AbortFlag = 0;
    int state = 0;
    try {
        state = control::readApproxHeightState(siteFolder);
    } catch (const text::RuntimeError&) {
        g.AbortFlag = 1;
        throw;
    }
    // Only in this state does a missing height stop the run; otherwise the reduction goes on with
    // the stored value, or 0.
    const bool heightsRequired = state == control::ApproxHeightsComputed;
    const int areaNo = g.AreaNo;

    control::bas_T_Kyori::BookRun run;
    run.reportFile = kReportFile;
    run.perPage = 11;
    run.unitScale = areaNo == 0 || state == control::ApproxHeightsNone;
    run.missingRecordsEmpty = true;
    run.pageHead = PrintPageHead;
    // Captures locals of this function by reference, so RunBook has to be called before it
    // returns. A returned string is the error text, a DirectionBlock the result.
    run.direction = [&](const std::vector<control::ReducedObservation>& records, size_t r,
                        const control::DirectionIndex& index, double N,
                        double m) -> std::variant<control::bas_T_Kyori::DirectionBlock, std::string> {
        const control::ReducedObservation& rec = records[r];
        if (!present(rec.StationH) && heightsRequired) return noHeight(rec.StationName);
        // The sighted point's height is kept in the records of which it is the station;
        // the opposite direction is the first of them, any other holds the same height.
        auto from = index.direction(rec.SightedName, rec.StationName);
        if (!from) from = index.station(rec.SightedName);
        // A sighted point that is the station of no record gets height 0, which the next check
        // rejects when heights are required.
        const double H2 = from ? records[*from].StationH : 0.0;
        if (!present(H2) && heightsRequired) return noHeight(rec.SightedName);

        const double alpha = calc::sub_Hr::Hr(rec.VerticalAngle).degrees;
        const double D = rec.SlopeDistance, i = rec.InstrumentHeight, f = rec.TargetHeight;
        control::bas_T_Kyori::DirectionBlock block;
        const Distances d = Reduce(D, alpha, f, H2, N, m, areaNo);
        block.distances = {d.ellipsoid, d.plane};
        block.lines = {
            text::Space(20) + control::Name10(rec.StationName) + " g =" + F(i, 9) + "    V1 = " + calc::sub_Str_Koudo::Str_Koudo(alpha) +
                "    H1 =",
            text::Space(20) + control::Name10(rec.SightedName) + " m =" + F(f, 9) + "    V2 =              H2 = " +
                (heightsRequired ? F(H2, 9) : text::Space(9)),
            text::Space(31) + "D =" + F(D, 9) + "    Vm =              Hm =          " + F(d.ellipsoid, 11) + F(d.plane, 11),
            ""};
        return block;
    };
    return control::bas_T_Kyori::RunBook(siteFolder, run);
}

}  // namespace zv::polywalk::bas_I_Kyori
