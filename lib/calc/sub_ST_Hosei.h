#pragma once
// Direction-angle corrections and line scale factor of a line on the projection plane.

namespace zv::calc::sub_ST_Hosei {

struct Result {
    double correction1 = 0;  // at point 1, degrees: subtract from the plane direction angle
    double correction2 = 0;  // at point 2, degrees: subtract from the reverse direction angle
    double s = 0;            // line scale factor: plane distance / s = ellipsoid distance
};

// System 0 gives 0, 0 and s = 1.
Result ST_Hosei(int system, double X1, double Y1, double X2, double Y2);

}  // namespace zv::calc::sub_ST_Hosei
