#pragma once
// The check that follows every station read: a station needs two area-range points
// (code 63) to bound its flow area, or the calculation stops.
#include <string>

namespace zv::river::bas_K_Hata {

inline constexpr const char* kTitle = "河床データ エラー";

// "" when both indexes are 1 or more; otherwise the stop message naming the station
// (lines joined by "\n"), which the caller shows with a stop icon under kTitle before
// it sets AbortFlag to 1.
std::string K_Hata(const std::string& Sokuten, int nHata1, int nHata2);

}  // namespace zv::river::bas_K_Hata
