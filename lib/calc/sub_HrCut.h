#pragma once
// Decimal degrees whose seconds are rounded as they will be printed, so that a
// calculated angle equals its printed value.

namespace zv::calc::sub_HrCut {

// The seconds rounded to `decimals` and carried as sub_HmsCut does (360 becomes 0).
double HrCut(double degrees, int decimals);

}  // namespace zv::calc::sub_HrCut
