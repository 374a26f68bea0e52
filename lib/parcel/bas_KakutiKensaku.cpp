/*
 * Goes through the site's parcel file once, counting closed parcels, open ones and routes, and
 * stops at the first boundary point numbered 0 or less. KakutiKensaku runs that scan and adds the
 * message box.
 */
#include "parcel/bas_KakutiKensaku.h"

#include "parcel/ParcelFile.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/DialogService.h"

#include <filesystem>

namespace zv::parcel::bas_KakutiKensaku {

KakutiScan scanParcelFile()
{
    KakutiScan scan;
    const auto file = text::findFile(site::gs().GenbaFolder, parcel::ParcelFileName);
    if (!file)
        return scan;

    auto reader = parcel::ParcelReader::fromFile(*file);
    parcel::ParcelRecord record;
    std::string name;
    while (reader.next(record)) {
        if (record.tag == "D00") {
            // Kept for the "B01" records that follow, which carry a point's name and not that of
            // their block.
            name = record.text(2);
            // A route type is a plain whole number: "1x" is a damaged row, not a closed parcel.
            const int routeType = record.integer(3);
            if (routeType == 1)
                ++scan.counts.closedCount;
            else if (routeType == 2)
                ++scan.counts.openCount;
        } else if (record.tag == "F00") {
            name = record.text(3);
            ++scan.counts.routeCount;
        } else if (record.tag == "B01" && record.pointNumber(1) <= 0) {
            // The block holding the bad point is already counted: a fault in the second closed
            // parcel leaves closedCount at 2.
            scan.badPoint = true;
            scan.badName = name;
            break;
        }
    }
    return scan;
}

KakutiCounts KakutiKensaku()
{
    const KakutiScan scan = scanParcelFile();
    if (scan.badPoint)
        ui::MsgBox("Ｄｉｓｋの画地データ " + scan.badName + " 路線に点番０が含まれています。\n\n検索表示を中止します。",
                   ui::Icon::Critical, ui::Buttons::OK, "エラー");
    return scan.counts;
}

}  // namespace zv::parcel::bas_KakutiKensaku
