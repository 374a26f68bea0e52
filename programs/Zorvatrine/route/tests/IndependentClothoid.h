#pragma once
// An independent clothoid for the crossing tests: the Fresnel integrals summed by
// Simpson's rule, and the roots of a function found on a fine scan and by bisection.
#include <cmath>
#include <functional>
#include <vector>

namespace zv::zorvatrine::route::independent {

constexpr double kRho = 180 / M_PI;

struct XY {
    double X, Y;
};

// The clothoid point at arc length l: the tangent turns by s * t^2 / (2 A^2).
inline XY fresnel(double A, double X0, double Y0, double T0deg, double s, double l)
{
    const int n = 2000;   // even
    const double h = l / n;
    double sx = 0, sy = 0;
    for (int i = 0; i <= n; ++i) {
        const double t = i * h;
        const double phi = T0deg / kRho + s * t * t / (2 * A * A);
        const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        sx += w * std::cos(phi);
        sy += w * std::sin(phi);
    }
    return {X0 + sx * h / 3, Y0 + sy * h / 3};
}

// The roots of f in [a, b], bracketed on a fine scan and bisected.
inline std::vector<double> roots(const std::function<double(double)>& f, double a, double b)
{
    std::vector<double> out;
    const int n = 400;
    double x0 = a, f0 = f(a);
    for (int i = 1; i <= n; ++i) {
        const double x1 = a + (b - a) * i / n, f1 = f(x1);
        if ((f0 < 0) != (f1 < 0)) {
            double lo = x0, hi = x1, flo = f0;
            for (int k = 0; k < 80; ++k) {
                const double mid = (lo + hi) / 2, fm = f(mid);
                if ((fm < 0) == (flo < 0))
                    lo = mid, flo = fm;
                else
                    hi = mid;
            }
            out.push_back((lo + hi) / 2);
        }
        x0 = x1, f0 = f1;
    }
    return out;
}

}  // namespace zv::zorvatrine::route::independent
