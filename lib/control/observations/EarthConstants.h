#pragma once
// The earth the control-point books reduce with: heights from vertical angles take the
// two-way term (1 - k) D² / (2R), and distance reductions the same radius.

namespace zv::control {

inline constexpr double kEarthRadius = 6370000.0;  // R, metres
inline constexpr double kRefraction = 0.133;       // k, coefficient of refraction

}  // namespace zv::control
