#include "calc/sub_Jyuusin.h"

#include "text/RuntimeError.h"

#include <cmath>

namespace zv::calc::sub_Jyuusin {

PlanePoint Jyuusin(std::span<const PlanePoint> closed)
{
    double sumS = 0, sumU = 0, momentX = 0, momentY = 0;
    for (std::size_t i = 0; i + 1 < closed.size(); ++i) {
        const PlanePoint& a = closed[i];
        const PlanePoint& b = closed[i + 1];
        // Signed trapezoids of the side against the two axes, and the offsets of
        // their centroids from the side's first point.
        const double s = (b.Y + a.Y) * (b.X - a.X) / 2;
        const double u = (b.Y - a.Y) * (b.X + a.X) / 2;
        const double v =
            std::fabs(b.Y + a.Y) > 1e-6 ? (2 * b.Y + a.Y) / (b.Y + a.Y) * (b.X - a.X) / 3 : 0;
        const double w =
            std::fabs(b.X + a.X) > 1e-6 ? (2 * b.X + a.X) / (b.X + a.X) * (b.Y - a.Y) / 3 : 0;
        sumS += s;
        sumU += u;
        momentX += s * (a.X + v);
        momentY += u * (a.Y + w);
    }
    PlanePoint c;
    c.X = sumS != 0 ? text::checked(momentX / sumS) : 0;
    c.Y = sumU != 0 ? text::checked(momentY / sumU) : 0;
    return c;
}

}  // namespace zv::calc::sub_Jyuusin
