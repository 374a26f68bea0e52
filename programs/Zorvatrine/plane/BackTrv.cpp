/*
 * Places P by resection. ComputeResection converts the packed directions, derives the sides
 * between the known points and the angles at P, and lays them out as a table with one row per
 * triangle and origin. SolveTriangle turns each row into one position, and the mean and residuals
 * follow from those. The table's order is also the order of the lines from ResultLines. No state
 * is kept between calls.
 */
#include "BackTrv.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/Numeric.h"
#include "calc/sub_ArcCos.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Marume.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::zorvatrine::plane::BackTrv {

using zv::calc::sub_Marume::Marume;

namespace {

// A floating-point division by zero would yield an infinity or NaN that runs on into the
// coordinates, so it is raised as an error here.
double divide(double numerator, double denominator)
{
    if (denominator == 0)
        throw zv::text::RuntimeError::of(zv::text::err::DivisionByZero);
    return numerator / denominator;
}

// For T within 0 to 360: 350 gives 170, while 180 gives 360 and not 0, which the cosine and sine
// taken later treat alike.
double reverse(double T)
{
    const double r = T + 180;
    return r > 360 ? r - 360 : r;
}

// Clockwise turn between two directions within 0 to 360: from 350 to 20 is -330, brought to 30.
double angleBetween(double first, double later)
{
    const double d = later - first;
    return d < 0 ? d + 360 : d;
}

// One row of SolveTriangle arguments: `origin` indexes the known point, T and c lead from it to
// the other known point, a from it to P, b from the other point to P.
struct Combination {
    const char* label;
    int origin;
    double T, c, a, gamma, b;
    int sense;
};

}  // namespace

Solved SolveTriangle(int sense, double Xo, double Yo, double c, double T, double a, double gamma, double b)
{
    // The clockwise angle at P exceeds 180° when the other point lies anticlockwise of the
    // origin as seen from P (known points around P): the triangle's own angle at P is then
    // the rest of the full turn, and P lies on the other side of the base.
    if (gamma > 180) {
        gamma = 360 - gamma;
        sense = -sense;
    }
    const double alpha = zv::calc::sub_ArcCos::ArcCos(divide(c * c + a * a - b * b, 2 * c * a)).degrees;
    const double beta = zv::calc::sub_ArcCos::ArcCos(divide(b * b + c * c - a * a, 2 * b * c)).degrees;
    // The closure of the triangle: alpha 50.003, beta 60 and gamma 70 give w = 0.003, so alpha is
    // used as 50.002. Beta serves this sum alone.
    const double w = alpha + beta + gamma - 180;
    const double corrected = alpha - w / 3;
    const double direction = (sense > 0 ? T + corrected : T - corrected) / zv::calc::Rho;
    return {Marume(Xo + a * std::cos(direction), 3), Marume(Yo + a * std::sin(direction), 3)};
}

Result ComputeResection(const Input& in, int method)
{
    double A[4];
    for (int k = 1; k <= 3; ++k)
        A[k] = zv::calc::sub_Hr::Hr(in.A[k]).degrees;
    const auto s12 = zv::calc::sub_Gyaku::Gyaku(in.X[2] - in.X[1], in.Y[2] - in.Y[1]);
    const auto s23 = zv::calc::sub_Gyaku::Gyaku(in.X[3] - in.X[2], in.Y[3] - in.Y[2]);
    const auto s31 = zv::calc::sub_Gyaku::Gyaku(in.X[1] - in.X[3], in.Y[1] - in.Y[3]);
    const double T21 = reverse(s12.T), T32 = reverse(s23.T), T13 = reverse(s31.T);
    const double D12 = angleBetween(A[1], A[2]);
    const double D23 = angleBetween(A[2], A[3]);
    const double D13 = angleBetween(A[1], A[3]);
    const double* S = in.S;

    // Each angle at P runs clockwise from the lower-numbered point to the higher, so the lower one
    // as origin takes sense +1 and the higher one -1. A wrong sign would mirror P across the base.
    std::vector<Combination> table;
    if (method == TwoPoint)
        table = {{"Δ2,1,P", 1, T13, s31.S, S[1], D13, S[3], +1}, {"Δ1,2,P", 3, s31.T, s31.S, S[3], D13, S[1], -1}};
    else
        table = {{"Δ2,1,P", 1, s12.T, s12.S, S[1], D12, S[2], +1}, {"Δ3,1,P", 1, T13, s31.S, S[1], D13, S[3], +1},
                 {"Δ1,2,P", 2, T21, s12.S, S[2], D12, S[1], -1},   {"Δ3,2,P", 2, s23.T, s23.S, S[2], D23, S[3], +1},
                 {"Δ1,3,P", 3, s31.T, s31.S, S[3], D13, S[1], -1}, {"Δ2,3,P", 3, T32, s23.S, S[3], D23, S[2], -1}};

    Result r;
    double sumX = 0, sumY = 0;
    for (const auto& c : table) {
        const auto p = SolveTriangle(c.sense, in.X[c.origin], in.Y[c.origin], c.c, c.T, c.a, c.gamma, c.b);
        r.positions.push_back({c.label, p.X, p.Y, 0});
        sumX += p.X;
        sumY += p.Y;
    }
    const double n = static_cast<double>(r.positions.size());
    r.meanX = Marume(sumX / n, 3);
    r.meanY = Marume(sumY / n, 3);
    // A second pass, since the residuals need the finished mean.
    for (auto& p : r.positions)
        p.residual = std::sqrt((p.X - r.meanX) * (p.X - r.meanX) + (p.Y - r.meanY) * (p.Y - r.meanY));
    return r;
}

std::vector<std::string> ResultLines(const Result& r)
{
    using zv::calc::fun_Dbl_Format2::Dbl_Format2;
    std::vector<std::string> out = {" 後方交会法", "", "  組合せ       Ｘ           Ｙ        残差",
                                    "                 m            m        m"};
    for (const auto& p : r.positions)
        out.push_back(" " + p.label + Dbl_Format2(p.X, 13, 3) + Dbl_Format2(p.Y, 13, 3) + Dbl_Format2(p.residual, 9, 3));
    out.push_back("");
    out.push_back("  平均値" + Dbl_Format2(r.meanX, 13, 3) + Dbl_Format2(r.meanY, 13, 3));
    return out;
}

}  // namespace zv::zorvatrine::plane::BackTrv
