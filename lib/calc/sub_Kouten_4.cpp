#include "calc/sub_Kouten_4.h"

#include "text/RuntimeError.h"

#include <cmath>

namespace zv::calc::sub_Kouten_4 {

PlanePoint Kouten_4(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                    double Y4)
{
    constexpr double Eps = 1e-14;
    const bool vertical12 = std::fabs(X2 - X1) < Eps;
    const bool vertical34 = std::fabs(X4 - X3) < Eps;
    PlanePoint p;
    if (vertical12 && vertical34)
        return p;
    if (vertical12) {
        const double m = text::checked((Y4 - Y3) / (X4 - X3));
        p.X = X1;
        p.Y = text::checked(Y3 - X3 * m + m * X1);
        return p;
    }
    if (vertical34) {
        const double l = text::checked((Y2 - Y1) / (X2 - X1));
        p.X = X3;
        p.Y = text::checked(Y1 - X1 * l + l * X3);
        return p;
    }
    const double l = text::checked((Y2 - Y1) / (X2 - X1));
    const double m = text::checked((Y4 - Y3) / (X4 - X3));
    if (std::fabs(l - m) < Eps)
        return p;
    p.X = text::checked(((Y3 - m * X3) - (Y1 - l * X1)) / (l - m));
    p.Y = text::checked((Y1 - l * X1) + l * p.X);
    return p;
}

bool Parallel(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4)
{
    constexpr double Eps = 1e-14;
    const bool vertical12 = std::fabs(X2 - X1) < Eps;
    const bool vertical34 = std::fabs(X4 - X3) < Eps;
    // Two equal points (a point picked twice) give no line at all: Kouten_4 would take
    // them for a line of constant X and place an intersection on it.
    if ((vertical12 && std::fabs(Y2 - Y1) < Eps) || (vertical34 && std::fabs(Y4 - Y3) < Eps))
        return true;
    if (vertical12 || vertical34)
        return vertical12 && vertical34;
    return std::fabs((Y2 - Y1) / (X2 - X1) - (Y4 - Y3) / (X4 - X3)) < Eps;
}

}  // namespace zv::calc::sub_Kouten_4
