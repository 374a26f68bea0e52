/*
 * Passes a station only if both area-range indexes are at least 1.
 */
#include "river/bas_K_Hata.h"

namespace zv::river::bas_K_Hata {

std::string K_Hata(const std::string& Sokuten, int nHata1, int nHata2)
{
    if (nHata1 >= 1 && nHata2 >= 1)
        return {};
    return "測点 [ " + Sokuten + " ] 河積範囲位置 ２ヶ無し。\n\n計算を中止します。";
}

}  // namespace zv::river::bas_K_Hata
