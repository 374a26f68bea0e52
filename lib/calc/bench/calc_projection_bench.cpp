// Times the plane rectangular projection against GeographicLib's transverse Mercator on
// the same points: forward (latitude/longitude to X, Y with convergence and scale) and
// inverse (X, Y to latitude/longitude with convergence and scale), every point within a
// degree or so of its system's origin, the systems 1 to 19 in turn. Prints each time, the
// ratio of ours to GeographicLib's (the goal: 1 or less) and the largest differences
// between the two, which stay at the level of the series' truncation (well below 1e-6 m).
//
//   calc_projection_bench [points [repeats]]
#include "calc/sub_Genten.h"
#include "calc/sub_Latlonplane.h"
#include "calc/sub_XY_BL.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <GeographicLib/TransverseMercator.hpp>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Point {
    int system;
    double B, L;  // degrees
    double X, Y;  // metres, from our forward projection
};

struct Outputs {
    double a, b, gamma, k;
};

// Best of `repeats` runs of `run` over every point; the outputs of the last run.
template <typename Run>
double bestTime(int repeats, const std::vector<Point>& points, std::vector<Outputs>& out, Run run)
{
    double best = 1e300;
    for (int r = 0; r < repeats; ++r) {
        const auto start = Clock::now();
        for (size_t i = 0; i < points.size(); ++i)
            out[i] = run(points[i]);
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    const long n = argc > 1 ? std::atol(argv[1]) : 1000000;
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    if (n < 1) {
        std::fprintf(stderr, "usage: calc_projection_bench [points [repeats]]\n");
        return 2;
    }
    constexpr double a = 6378137.0, f = 1 / 298.257222101, k0 = 0.9999;
    const GeographicLib::TransverseMercator tm(a, f, k0);
    // Northing of each system's origin, so that GeographicLib's northing becomes our X.
    double originNorthing[20] = {};
    for (int s = 1; s <= 19; ++s) {
        const auto o = zv::calc::sub_Genten::Genten(s);
        double x = 0, y = 0;
        tm.Forward(o.lambda0, o.phi0, o.lambda0, x, y);
        originNorthing[s] = y;
    }

    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> offset(-1.0, 1.0);
    std::vector<Point> points(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) {
        Point& p = points[static_cast<size_t>(i)];
        p.system = static_cast<int>(i % 19) + 1;
        const auto o = zv::calc::sub_Genten::Genten(p.system);
        p.B = o.phi0 + offset(random);
        p.L = o.lambda0 + 1.2 * offset(random);
        const auto xy = zv::calc::sub_Latlonplane::Latlonplane(p.system, p.B, p.L);
        p.X = xy.X;
        p.Y = xy.Y;
    }
    std::vector<double> lambda0(20);
    for (int s = 1; s <= 19; ++s)
        lambda0[static_cast<size_t>(s)] = zv::calc::sub_Genten::Genten(s).lambda0;

    std::vector<Outputs> ours(points.size()), theirs(points.size());
    std::printf("%ld points in the systems 1 to 19, best of %d runs\n", n, repeats);

    const double forwardOurs = bestTime(repeats, points, ours, [](const Point& p) {
        const auto r = zv::calc::sub_Latlonplane::Latlonplane(p.system, p.B, p.L);
        return Outputs{r.X, r.Y, r.gamma, r.m};
    });
    const double forwardTheirs = bestTime(repeats, points, theirs, [&](const Point& p) {
        double x = 0, y = 0, gamma = 0, k = 0;
        tm.Forward(lambda0[static_cast<size_t>(p.system)], p.B, p.L, x, y, gamma, k);
        return Outputs{y - originNorthing[p.system], x, -gamma, k};
    });
    double dXY = 0, dGamma = 0, dK = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        dXY = std::max({dXY, std::fabs(ours[i].a - theirs[i].a), std::fabs(ours[i].b - theirs[i].b)});
        dGamma = std::max(dGamma, std::fabs(ours[i].gamma - theirs[i].gamma) * 3600);
        dK = std::max(dK, std::fabs(ours[i].k - theirs[i].k));
    }
    std::printf("forward  ours %.3f s  GeographicLib %.3f s  ratio %.2f   largest difference: X, Y %.1e m, "
                "convergence %.1e\", scale %.1e\n",
                forwardOurs, forwardTheirs, forwardOurs / forwardTheirs, dXY, dGamma, dK);

    const double inverseOurs = bestTime(repeats, points, ours, [](const Point& p) {
        const auto r = zv::calc::sub_XY_BL::XY_BL(p.system, p.X, p.Y);
        return Outputs{r.B, r.L, r.gamma, r.m};
    });
    const double inverseTheirs = bestTime(repeats, points, theirs, [&](const Point& p) {
        double B = 0, L = 0, gamma = 0, k = 0;
        tm.Reverse(lambda0[static_cast<size_t>(p.system)], p.Y, p.X + originNorthing[p.system], B, L, gamma, k);
        return Outputs{B, L, -gamma, k};
    });
    double dBL = 0;
    dGamma = dK = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // A degree of latitude is about 111 km; of longitude, that times cos B.
        const double c = std::cos(points[i].B * M_PI / 180);
        dBL = std::max({dBL, std::fabs(ours[i].a - theirs[i].a) * 111000, std::fabs(ours[i].b - theirs[i].b) * 111000 * c});
        dGamma = std::max(dGamma, std::fabs(ours[i].gamma - theirs[i].gamma) * 3600);
        dK = std::max(dK, std::fabs(ours[i].k - theirs[i].k));
    }
    std::printf("inverse  ours %.3f s  GeographicLib %.3f s  ratio %.2f   largest difference: B, L %.1e m, "
                "convergence %.1e\", scale %.1e\n",
                inverseOurs, inverseTheirs, inverseOurs / inverseTheirs, dBL, dGamma, dK);
    return 0;
}
