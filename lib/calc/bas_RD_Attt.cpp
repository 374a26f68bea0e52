/*
 * Runs the inverse calculation once and derives both the radians and the degrees, minutes and
 * seconds from its one direction in degrees.
 */
#include "calc/bas_RD_Attt.h"

#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Hms.h"

namespace zv::calc::bas_RD_Attt {

Result RD_Attt(double dX, double dY)
{
    const sub_Gyaku::Result g = sub_Gyaku::Gyaku(dX, dY);
    Result r;
    r.Tdeg = g.T;
    r.S = g.S;
    r.T = sub_Deg_Rad::Deg_Rad(g.T);
    const sub_Hms::Result h = sub_Hms::Hms(g.T);
    r.D = h.D;
    r.M = h.M;
    r.Sec = h.S;
    return r;
}

}  // namespace zv::calc::bas_RD_Attt
