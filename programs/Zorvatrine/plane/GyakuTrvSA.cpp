/*
 * Computes the two legs and the included angle of a back, base and fore point, and appends them to
 * the report as single triples or as a chain. A chain is written by writeChainStart, then
 * writeChainStep for each further triple, then finishChain. Each call opens its own ReportAppender
 * on the same file and page state, so the calls must come in that order for the lines to join up.
 */
#include "GyakuTrvSA.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_HrCut.h"
#include "calc/sub_Str_Hms.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

namespace zv::zorvatrine::plane::GyakuTrvSA {

using zv::calc::fun_Dbl_Format::Dbl_Format;
using zv::calc::sub_Str_Hms::Str_Hms;

namespace {

const std::string Columns = "             登録No   点 名               Ｘ座標         Ｙ座標       平面距離     "
                            "方 向 角      夾    角";
const std::string Units = "                                             m              m            m           "
                          "° ′ ″      ° ′ ″";
// Parentheses matter: braces would make a string of two characters instead of 47 spaces.
const std::string TitleLead(47, ' ');

}  // namespace

// T1 arrives at the base, so it is reversed first to look back. T1 = 350 and T2 = 80 give B = 170,
// then 80 - 170 = -90, brought to 270.
double includedAngle(double T1, double T2)
{
    double B = T1 + 180;
    if (B > 360)
        B -= 360;
    double A = T2 - B;
    if (A < 0)
        A += 360;
    return A;
}

Result compute(const HeldPoint& back, const HeldPoint& base, const HeldPoint& fore)
{
    using zv::calc::sub_Gyaku::Gyaku;
    using zv::calc::sub_HrCut::HrCut;
    Result r;
    const auto first = Gyaku(base.X - back.X, base.Y - back.Y);
    const auto second = Gyaku(fore.X - base.X, fore.Y - base.Y);
    r.S1 = first.S;
    r.T1 = first.T;
    r.S2 = second.S;
    r.T2 = second.T;
    r.A = includedAngle(r.T1, r.T2);
    // The printed angle must agree with the printed directions, which show whole seconds.
    r.reportA = includedAngle(HrCut(r.T1, 0), HrCut(r.T2, 0));
    return r;
}

std::string distanceText(double S, int decimals)
{
    // Both widths leave 13 columns before the decimals, so the decimal point stays in place when
    // the number of decimals changes.
    return Dbl_Format(S, decimals == 3 ? 16 : 19, decimals) + "m ";
}

std::string angleText(double degrees, int decimals)
{
    const auto dms = zv::calc::sub_HmsCut::HmsCut(degrees, decimals);
    return zv::text::padLeft(std::to_string(dms.D), 4) + "°" + zv::text::padLeft(std::to_string(dms.M), 2) + "′" +
           Dbl_Format(dms.S, decimals == 3 ? 6 : 9, decimals) + "″";
}

// Any kind other than Chain gets the single heading. The headings are built once, and the
// references stay valid for later calls.
const ReportHeading& heading(int kind)
{
    static const ReportHeading single{TitleLead + "逆  座  標  計  算  [ 単 独 ]", Columns, Units};
    static const ReportHeading chain{TitleLead + "逆  座  標  計  算  [ 連 続 ]", Columns, Units};
    return kind == Chain ? chain : single;
}

LinePoint heldLinePoint(const HeldPoint& p) { return {p.No, p.Name10, p.X, p.Y}; }

LinePoint shownLinePoint(const HeldPoint& p) { return {p.No, zv::text::trimmed(p.Name15), p.X, p.Y}; }

std::string pointLine(const LinePoint& p)
{
    return std::string(12, ' ') + zv::text::padLeft(std::to_string(p.No), 6) + "  ( " + firstCharacters(p.Name, 10) +
           " )" + Dbl_Format(p.X, 15, 3) + Dbl_Format(p.Y, 15, 3);
}

// The 64 spaces equal the width of a pointLine with a ten-column name (12 + 6 + 4 + 10 + 2 + 15 +
// 15), which puts the distance just right of the Y column.
std::string distanceLine(double S, double T) { return std::string(64, ' ') + Dbl_Format(S, 13, 3) + "    " + Str_Hms(T); }

// Prints the angle 14 columns right of where distanceLine starts its direction: 64 + 31 = 95
// against 64 + 13 + 4 = 81.
std::string angleLine(const LinePoint& p, double A) { return pointLine(p) + std::string(31, ' ') + Str_Hms(A); }

void Report::writeSingle(const LinePoint& back, const LinePoint& base, const LinePoint& fore, const Result& r)
{
    const ReportHeading& h = heading(Single);
    ReportAppender out(file, state);
    out.beginEntry(h);
    out.breakPageAbove(45, h);
    out.line(pointLine(back));
    out.line(distanceLine(r.S1, r.T1));
    out.line(angleLine(base, r.reportA));
    out.line(distanceLine(r.S2, r.T2));
    out.line(pointLine(fore));
    out.line();
    out.endEntry();
    out.close();
}

void Report::writeChainStart(const LinePoint& back, const LinePoint& base, const Result& r)
{
    const ReportHeading& h = heading(Chain);
    ReportAppender out(file, state);
    out.beginEntry(h);
    out.breakPageAbove(42, h);
    out.line(pointLine(back));
    out.line(distanceLine(r.S1, r.T1));
    out.line(angleLine(base, r.reportA));
    out.endEntry();
    out.close();
}

// The first leg of this triple is the second leg of the one before, so only S1 and T1 are written.
// For points 1, 2, 3, 4 the start writes 1, leg 1-2 and 2; the step writes leg 2-3 and 3;
// finishChain writes leg 3-4 and 4.
void Report::writeChainStep(const LinePoint& base, const Result& r)
{
    const ReportHeading& h = heading(Chain);
    ReportAppender out(file, state);
    out.beginEntry(h);
    // The limit is three below the 45 of writeSingle, and finishChain adds three lines without a
    // page check.
    out.breakPageAbove(42, h);
    out.line(distanceLine(r.S1, r.T1));
    out.line(angleLine(base, r.reportA));
    out.endEntry();
    out.close();
}

// Must get the result of the last triple written, whose second leg is still unprinted. It is not
// bracketed by beginEntry and endEntry.
void Report::finishChain(const LinePoint& fore, const Result& r)
{
    ReportAppender out(file, state);
    out.line(distanceLine(r.S2, r.T2));
    out.line(pointLine(fore));
    out.line();
    out.close();
}

void Report::emptyLine()
{
    ReportAppender out(file, state);
    out.line();
    out.close();
}

}  // namespace zv::zorvatrine::plane::GyakuTrvSA
