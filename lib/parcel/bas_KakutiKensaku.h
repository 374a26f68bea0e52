#pragma once
// Counts the parcels and routes of the site's parcel file.
#include <cstdint>
#include <string>

namespace zv::parcel::bas_KakutiKensaku {

struct KakutiCounts {
    int16_t closedCount = 0;   // "D00" with route type 1
    int16_t openCount = 0;     // "D00" with route type 2
    int16_t routeCount = 0;    // "F00"
    bool operator==(const KakutiCounts&) const = default;
};

// The counts of GenbaFolder & "Parcelmaker.dat" (all 0 when it is missing), with the
// name of the parcel or route that holds a point number of 0 or less, if any: the scan
// stops there and the counts keep what they reached. No message box; throws
// zv::text::RuntimeError when the file cannot be read.
struct KakutiScan {
    KakutiCounts counts;
    bool badPoint = false;
    std::string badName;       // the name kept from the last "D00" or "F00"
};
KakutiScan scanParcelFile();

// The window procedure: the scan above, and on a point number of 0 or less the "エラー"
// box "Ｄｉｓｋの画地データ <name> 路線に点番０が含まれています。" ... "検索表示を中止します。".
KakutiCounts KakutiKensaku();

}  // namespace zv::parcel::bas_KakutiKensaku
