#pragma once
// A point of the plane: X northward (first coordinate), Y eastward, in metres.

namespace zv::calc {

struct PlanePoint {
    double X = 0;
    double Y = 0;
};

}  // namespace zv::calc
