/*
 * Formats distances and directions between stored points and appends them to the report as single
 * pairs, radial series or chains. radialRange and chainRange read the point file, pick the pairs
 * and hand each one to Report::writeEntry, which rounds, computes and prints it. SeriesOpen links
 * successive entries: while it is 0 the next radial or chain entry writes its base line first,
 * then sets it to 1. Whoever starts a new series has to reset it.
 */
#include "GyakuTrvST.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Marume.h"
#include "calc/sub_Str_Hms.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"

namespace zv::zorvatrine::plane::GyakuTrvST {

using zv::calc::fun_Dbl_Format::Dbl_Format;
using zv::calc::sub_Str_Hms::Str_Hms;

namespace {

std::string pointFields(const HeldPoint& p)
{
    return zv::text::padLeft(std::to_string(p.No), 6) + "  ( " + p.Name10 + " )" + Dbl_Format(p.X, 15, 3) +
           Dbl_Format(p.Y, 15, 3);
}

const std::string StColumns =
    "               登録No   点 名               Ｘ座標         Ｙ座標       平面距離     方 向 角";
const std::string StUnits =
    "                                               m              m            m           ° ′ ″";
const std::string StTitleLead(47, ' ');

}  // namespace

ResultTexts resultTexts(double S, double T, int decimals)
{
    // Any value other than 3 is treated as 6 decimals.
    if (decimals == 3)
        return {Dbl_Format(S, 13, 3), Str_Hms(T) + "   "};
    const auto dms = zv::calc::sub_HmsCut::HmsCut(T, 6);
    return {Dbl_Format(S, 17, 6), zv::text::padLeft(std::to_string(dms.D), 4) +
                                      zv::text::padLeft(std::to_string(dms.M), 3) + Dbl_Format(dms.S, 10, 6)};
}

const ReportHeading& heading(int kind)
{
    static const ReportHeading single{StTitleLead + "逆  座  標  計  算  [ 単 独 ]", StColumns, StUnits};
    static const ReportHeading radial{StTitleLead + "逆  座  標  計  算  [ 放 射 ]", StColumns, StUnits};
    static const ReportHeading chain{StTitleLead + "逆  座  標  計  算  [ 連 続 ]", StColumns, StUnits};
    if (kind == RadialByPoint || kind == RadialByRange)
        return radial;
    if (kind == ChainByPoint || kind == ChainByRange)
        return chain;
    return single;
}

std::string pointLine(const HeldPoint& p) { return std::string(14, ' ') + pointFields(p); }

// One space fewer and the star keep the fields in the same columns as pointLine.
std::string starredBaseLine(const HeldPoint& p) { return std::string(13, ' ') + "*" + pointFields(p); }

std::string sightLine(const HeldPoint& p, double S, double T)
{
    return pointLine(p) + "  " + Dbl_Format(S, 11, 3) + "    " + Str_Hms(T);
}

// The 68 spaces match the 14 + 52 columns of a pointLine plus the two blanks in sightLine, so
// distances line up in both layouts.
std::string distanceLine(double S, double T) { return std::string(68, ' ') + Dbl_Format(S, 11, 3) + "    " + Str_Hms(T); }

void Report::writeEntry(int kind, HeldPoint& base, HeldPoint& sight)
{
    using zv::calc::sub_Marume::Marume;
    // Rounding comes before Gyaku so that the printed distance and direction can be recomputed
    // from the printed coordinates. It changes the caller's points.
    for (HeldPoint* p : {&base, &sight}) {
        p->X = Marume(p->X, 3);
        p->Y = Marume(p->Y, 3);
    }
    const auto r = zv::calc::sub_Gyaku::Gyaku(sight.X - base.X, sight.Y - base.Y);
    const ReportHeading& h = heading(kind);

    ReportAppender out(file, state);
    out.beginEntry(h);
    if (kind == Single) {
        out.breakPageAbove(45, h);
        out.line(pointLine(base));
        out.line(sightLine(sight, r.S, r.T));
        out.line();
    } else if (kind == RadialByPoint || kind == RadialByRange) {
        // After a page break the base line is written again, so the sights on the new page have
        // their base above them.
        if (out.breakPageAbove(45, h))
            out.line(starredBaseLine(base));
        if (SeriesOpen == 0) {
            // An empty line separates a series from what came before; it is left out while nothing
            // has been entered.
            if (state.EntryCount > 0)
                out.line();
            out.line(starredBaseLine(base));
            SeriesOpen = 1;
        }
        out.line(sightLine(sight, r.S, r.T));
    } else {
        if (out.breakPageAbove(42, h))
            out.line(pointLine(base));
        if (SeriesOpen == 0) {
            if (state.EntryCount > 0)
                out.line();
            out.line(pointLine(base));
            SeriesOpen = 1;
        }
        // The sight closes the entry and serves as base of the next, so it is not printed twice:
        // 1, 2, 3 gives point 1, leg 1-2, point 2, leg 2-3, point 3.
        out.line(distanceLine(r.S, r.T));
        out.line(pointLine(sight));
    }
    out.endEntry();
    out.close();
}

void radialRange(zv::site::TrvFile& points, Report& report, int32_t baseFrom, int32_t baseTo, int32_t sightFrom,
                 int32_t sightTo, double radius, HeldPoint& base, HeldPoint& sight)
{
    const int32_t step = baseFrom < baseTo ? 1 : -1;
    const int32_t sightLow = std::min(sightFrom, sightTo), sightHigh = std::max(sightFrom, sightTo);
    // The end test sits at the bottom so that baseTo itself is processed, and equal limits give
    // exactly one pass although step is then -1.
    for (int32_t b = baseFrom;; b += step) {
        const zv::site::TrvRecord baseRecord = points.read(b);
        if (!baseRecord.empty()) {
            // Each registered base opens its own series. Its line is written with its first entry,
            // so a base without a sight in the radius leaves no trace.
            report.SeriesOpen = 0;
            base = holdPoint(baseRecord);
            for (int32_t s = sightLow; s <= sightHigh; ++s) {
                if (s == b)
                    continue;
                const zv::site::TrvRecord sightRecord = points.read(s);
                if (sightRecord.empty())
                    continue;
                // Assigned before the radius test: on return `sight` holds the last registered
                // point read, which may lie outside the radius.
                sight = holdPoint(sightRecord);
                const auto r = zv::calc::sub_Gyaku::Gyaku(sight.X - base.X, sight.Y - base.Y);
                // This distance only selects; writeEntry computes the printed one anew from
                // rounded coordinates, so the two can differ in the millimetres.
                if (r.S <= radius)
                    report.writeEntry(RadialByRange, base, sight);
            }
        }
        if (b == baseTo)
            break;
    }
}

// SeriesOpen is not reset here: the run starts with its base line only if the caller has set it to
// 0, and otherwise continues the open chain.
void chainRange(zv::site::TrvFile& points, Report& report, int32_t first, int32_t last, HeldPoint& base,
                HeldPoint& sight)
{
    const int32_t step = first < last ? 1 : -1;
    // `last` is never a base, only a possible partner. With 1, 2 and 5 registered and a run from 1
    // to 4, the pairs are 1-2 and 2-5, and 3 is passed over.
    for (int32_t b = first; b != last; b += step) {
        const zv::site::TrvRecord baseRecord = points.read(b);
        if (baseRecord.empty())
            continue;
        base = holdPoint(baseRecord);
        // The partner: the next registered number in the direction of travel, beyond
        // `last` when `last` itself is empty. A search that leaves the point file's
        // range raises the record-number fault.
        int32_t s = b + step;
        zv::site::TrvRecord partner = points.read(s);
        while (partner.empty()) {
            s += step;
            partner = points.read(s);
        }
        sight = holdPoint(partner);
        report.writeEntry(ChainByRange, base, sight);
    }
}

}  // namespace zv::zorvatrine::plane::GyakuTrvST
