#pragma once
// Reading the point a user picked in a point list: the record is read again, so a point
// deleted since the list was filled is refused and a changed one is taken as it is now.
#include "HeldPoint.h"

#include <cstdint>
#include <optional>

namespace zv::zorvatrine::plane {

// The point of that number from the current site's point file. A deleted point gives the
// box "登録されていません。" titled "エラー"; a point file that cannot be read gives the
// common error box. Both return nothing.
std::optional<HeldPoint> readPickedPoint(int32_t number);

}  // namespace zv::zorvatrine::plane
