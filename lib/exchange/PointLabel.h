#pragma once
// How the exchange's refusals name a point.
#include <string>
#include <string_view>

namespace zv::exchange {

// "点「P1」（12 番）", the point of a refusal.
std::string pointLabel(std::string_view name, long number);

}  // namespace zv::exchange
