/*
 * Turns grid rows into reference pairs and fits a similarity transformation to them. readPairs
 * stops at a problem and reports it as a value, while fitPairs reports failures by throwing. The
 * fit applies its own coefficients through transform to get the residuals, the same function the
 * batch run uses, so both follow one formula.
 */
#include "SimxformFit.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Rad_Deg.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::simxform {

namespace {

std::string pairName(const std::string& cell) { return text::fun_Str_Format::Str_Format(text::trimmed(cell), 15, 0); }

}  // namespace

PairList readPairs(const std::vector<PairRow>& rows)
{
    PairList list;
    // Rows beyond MaxPairs are not looked at, and rows below the first one with both names blank
    // are ignored even if filled.
    for (size_t r = 0; r < rows.size() && r < static_cast<size_t>(MaxPairs); ++r) {
        const PairRow& row = rows[r];
        const bool sourceBlank = text::trimmed(row[0]).empty();
        const bool targetBlank = text::trimmed(row[3]).empty();
        if (sourceBlank && targetBlank)
            break;
        // The pairs gathered so far are dropped, so a caller cannot fit part of a faulty grid.
        // TooFew, by contrast, leaves a single pair in the list.
        if (sourceBlank != targetBlank) {
            list.pairs.clear();
            list.problem = PairProblem::UnequalNames;
            return list;
        }
        ReferencePair p;
        p.sourceName = pairName(row[0]);
        p.x = text::Val(row[1]);
        p.y = text::Val(row[2]);
        p.targetName = pairName(row[3]);
        p.X = text::Val(row[4]);
        p.Y = text::Val(row[5]);
        p.w = text::Val(row[6]);
        list.pairs.push_back(std::move(p));
    }
    if (list.pairs.size() < 2)
        list.problem = PairProblem::TooFew;
    return list;
}

Transformed transform(const Coefficients& k, double x, double y)
{
    return {text::checked(x * k.A + y * k.B + k.C), text::checked(y * k.A - x * k.B + k.D)};
}

std::string angleText(double degrees)
{
    const auto hms = calc::sub_HmsCut::HmsCut(degrees, 2);
    // An integer 0 cannot carry a sign: for -0.5 degrees the minus would be lost without this
    // case.
    const std::string d = (hms.D == 0 && degrees < 0) ? "-0" : std::to_string(hms.D);
    return text::padLeft(d, 4) + " " + text::padLeft(std::to_string(hms.M), 2) + " " +
           calc::fun_Dbl_Format::Dbl_Format(hms.S, 5, 2);
}

std::string residualText(double value) { return text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(value, 8, 3)); }

Fit fitPairs(const std::vector<ReferencePair>& pairs, bool holdScale)
{
    if (pairs.size() < 2)
        throw text::RuntimeError::of(text::err::InvalidCall);
    const double n = static_cast<double>(pairs.size());
    double Sx = 0, Sy = 0, SX = 0, SY = 0, Sp = 0, Sq = 0, Ss = 0;
    for (const auto& p : pairs) {
        Sx += p.x;
        Sy += p.y;
        SX += p.X;
        SY += p.Y;
        Sp += p.Y * p.y + p.X * p.x;
        Sq += p.X * p.y - p.Y * p.x;
        Ss += p.y * p.y + p.x * p.x;
    }
    // The normal equations with C and D eliminated; den is zero when every source point
    // is the same point.
    const double den = text::checked(Sx * Sx + Sy * Sy - n * Ss);
    // Example: (0, 0) to (10, 20) and (1, 0) to (10, 21) give Sp = 10, Sq = -21 and den = 1 - 2 *
    // 1 = -1, so A = 0 and B = (0 - 41 + 42) / -1 = -1. The angle is then atan2(1, 0), 90 degrees,
    // and the shift C = 10, D = 20.
    double A = text::checkedDiv(Sx * SX + Sy * SY - n * Sp, den);
    double B = text::checkedDiv(SX * Sy - Sx * SY - n * Sq, den);
    const double m = text::checked(std::sqrt(B * B + A * A));
    // A zero scale (every target point the same) has no rotation, and holding the scale
    // would divide by it.
    if (m == 0)
        throw text::RuntimeError::of(text::err::DivisionByZero);

    Fit fit;
    // The rotation with its quadrant: a turn beyond a right angle keeps its sense.
    fit.angleDegrees = calc::sub_Rad_Deg::Rad_Deg(std::atan2(-B, A));
    fit.angleText = angleText(fit.angleDegrees);
    // Dividing A and B by the same m keeps the rotation: A = 0, B = -2 has m = 2 and becomes 0,
    // -1.
    if (holdScale) {
        A /= m;
        B /= m;
        fit.scale = 1.0;
    } else {
        fit.scale = m;
    }
    fit.k.A = A;
    fit.k.B = B;
    // C and D must follow the scaling above, because they use the final A and B. They take the
    // unweighted mean of the source points onto that of the target points, with the scale held or
    // free.
    fit.k.C = text::checked((SX - Sx * A - Sy * B) / n);
    fit.k.D = text::checked((SY - Sy * A + Sx * B) / n);

    double W = 0, wx = 0, wy = 0, wX = 0, wY = 0;
    for (const auto& p : pairs) {
        W += p.w;
        wx += p.w * p.x;
        wy += p.w * p.y;
        wX += p.w * p.X;
        wY += p.w * p.Y;
    }
    fit.sourceX = text::checkedDiv(wx, W);
    fit.sourceY = text::checkedDiv(wy, W);
    fit.targetX = text::checkedDiv(wX, W);
    fit.targetY = text::checkedDiv(wY, W);

    // Example: two pairs of weight 1 with vx of 0.003 and -0.003 give wvx = 0.000018; divided by 2
    // * 1 and rooted, mX is 0.003. The check for two pairs at the top keeps n - 1 above zero.
    double wvx = 0, wvy = 0;
    for (const auto& p : pairs) {
        const Transformed t = transform(fit.k, p.x, p.y);
        const double vx = t.X - p.X;
        const double vy = t.Y - p.Y;
        fit.vx.push_back(vx);
        fit.vy.push_back(vy);
        fit.vs.push_back(text::checked(std::sqrt(vy * vy + vx * vx)));
        wvx += p.w * vx * vx;
        wvy += p.w * vy * vy;
    }
    // The divisor is n (n - 1): the standard deviation of the mean position.
    fit.mX = text::checkedSqrt(text::checked(wvx / (n * (n - 1))));
    fit.mY = text::checkedSqrt(text::checked(wvy / (n * (n - 1))));
    return fit;
}

}  // namespace zv::simxform
