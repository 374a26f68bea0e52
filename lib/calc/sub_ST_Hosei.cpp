/*
 * Splits a line's reduction into terms fixed by its system, looked up through Genten and Bessel,
 * and plain arithmetic on the two end points.
 */
#include "calc/sub_ST_Hosei.h"

#include "calc/Numeric.h"
#include "calc/sub_Bessel.h"
#include "calc/sub_Genten.h"
#include "text/RuntimeError.h"

namespace zv::calc::sub_ST_Hosei {

System systemTerms(int system)
{
    System terms;
    terms.system = system;
    // k stays 0 here, so ST_Hosei has to branch on system 0 before dividing by it.
    if (system == 0)
        return terms;
    const sub_Genten::Result origin = sub_Genten::Genten(system);
    const double R0 = sub_Bessel::Bessel(origin.phi0).R;
    terms.m0 = origin.m0;
    terms.k = 6 * R0 * R0 * origin.m0 * origin.m0;
    return terms;
}

Result ST_Hosei(const System& terms, double X1, double Y1, double X2, double Y2)
{
    Result r;
    if (terms.system == 0) {
        r.s = 1;
        return r;
    }
    const double k = terms.k;
    // With Y1 = Y2 = Y the corrections are -/+ 3 Rho (X2 - X1) Y / k, equal and opposite.
    r.correction1 = text::checked(-Rho * (X2 - X1) * (2 * Y1 + Y2) / k);
    r.correction2 = text::checked(Rho * (X2 - X1) * (2 * Y2 + Y1) / k);
    r.s = text::checked(terms.m0 * (1 + (Y1 * Y1 + Y1 * Y2 + Y2 * Y2) / k));
    return r;
}

Result ST_Hosei(int system, double X1, double Y1, double X2, double Y2)
{
    return ST_Hosei(systemTerms(system), X1, Y1, X2, Y2);
}

}  // namespace zv::calc::sub_ST_Hosei
