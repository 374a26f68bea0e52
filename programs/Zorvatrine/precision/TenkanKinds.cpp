/*
 * Keeps the fixed texts and file names of five kinds of point distance survey and hands out the
 * entry for a kind number. The padded texts are put together once, in strings owned by the table,
 * and the entries are then pointed at them. Callers get a pointer into that one shared table.
 */
#include "TenkanKinds.h"

#include "text/LegacyText.h"

#include <string>

namespace zv::zorvatrine::precision {

namespace {

using zv::text::Space;

struct KindTable {
    std::string distanceTitles[5];
    std::string titleLines[5];
    std::string workAmounts[5];
    TenkanKindInfo infos[5];

    KindTable()
    {
        distanceTitles[0] = Space(45) + "境  界  点  間  距  離  計  算  簿   ( 測定値 )";
        distanceTitles[1] = Space(41) + "用  地  幅  杭  点  間  距  離  計  算  簿   ( 測定値 )";
        distanceTitles[2] = Space(45) + "条  件  点  間  距  離  計  算  簿   ( 測定値 )";
        distanceTitles[3] = Space(45) + "Ｉ  Ｐ  点  間  距  離  計  算  簿   ( 測定値 )";
        distanceTitles[4] = Space(45) + "中  心  点  間  距  離  計  算  簿   ( 測定値 )";
        // Each title line is 192 display columns, so that "Page" and the page number in
        // 4 columns end at column 196.
        titleLines[0] = Space(85) + "境  界  測  量  精  度  管  理  表" + Space(73) + "Page";
        // Four more characters with their gaps make this title 16 columns wider than the first,
        // and each side gives up 8 of them: 63 + 14 blank columns in front instead of 85, and 65
        // behind instead of 73. Page therefore stays in the same column.
        titleLines[1] = Space(63) + "　            用  地  幅  杭  設  置  測  量  精  度  管  理  表" + Space(65) + "Page";
        titleLines[2] = Space(63) + "　                  条  件  点  測  量  精  度  管  理  表" + Space(71) + "Page";
        titleLines[3] = Space(63) + "　                Ｉ  Ｐ  設  置  測  量  精  度  管  理  表" + Space(69) + "Page";
        titleLines[4] = Space(63) + "　                  中  心  線  測  量  精  度  管  理  表" + Space(71) + "Page";
        // Each of these texts fills 20 display columns, a full-width unit sign counting as two:
        // here 15 + 3 + 2. The kind without a unit is blank at the same width.
        workAmounts[0] = Space(15) + "k㎡" + Space(2);
        workAmounts[1] = Space(15) + "㎞" + Space(3);
        workAmounts[2] = Space(20);
        workAmounts[3] = workAmounts[1];
        workAmounts[4] = workAmounts[1];

        infos[0] = {"境界点間測量", "KyoukaiTenkanData.dat", "Kyoukai_ST.txt", "Kyoukai_DS.txt",
                    "KyoukaiTenkan.sei", "KyoukaiTenkan.pdf", "境界点間データ作成", "境界点間測量 計算",
                    " ＊ 境界点間測量 計算", "", "", " ＊ 境界測量精度管理表 作成", "", false};
        infos[1] = {"用地幅杭点間測量", "RD_HabakuiTenkanData.dat", "RD_Habakui_ST.txt", "RD_Habakui_DS.txt",
                    "RD_HabakuiTenkan.sei", "RD_HabakuiTenkan.pdf", "用地幅杭点間データ作成",
                    "用地幅杭点間測量 計算", " ＊ 用地幅杭点間測量 計算", "", "",
                    " ＊ 用地幅杭設置測量精度管理表 作成", "", false};
        infos[2] = {"条件点間測量", "RD_ZyoukenTenkanData.dat", "RD_Zyouken_ST.txt", "RD_Zyouken_DS.txt",
                    "RD_ZyoukenTenkan.sei", "RD_ZyoukenTenkan.pdf", "条件点間データ作成", "条件点間測量 計算",
                    " ＊ 条件点間測量 計算", "", "", " ＊ 条件点測量精度管理表 作成", "", true};
        infos[3] = {"ＩＰ点間測量", "RD_IPTenkanData.dat", "RD_IP_ST.txt", "RD_IP_DS.txt", "RD_IPTenkan.sei",
                    "RD_IPTenkan.pdf", "ＩＰ点間データ作成", "ＩＰ点間測量 計算", " ＊ ＩＰ点間測量 計算", "", "",
                    " ＊ ＩＰ設置測量精度管理表 作成", "", true};
        infos[4] = {"中心点間測量", "AxialineTenkanData.dat", "Axialine_ST.txt", "Axialine_DS.txt",
                    "AxialineTenkan.sei", "AxialineTenkan.pdf", "中心点間データ作成", "中心点間測量 計算",
                    " ＊ 中心点間測量 計算", "", "", " ＊ 中心線測量精度管理表 作成", "", false};
        // This has to follow the assignments above, which write whole entries and would wipe the
        // three texts again. The strings must not change after this point, because c_str() points
        // into their own buffers.
        for (int k = 0; k < 5; ++k) {
            infos[k].distanceTitle = distanceTitles[k].c_str();
            infos[k].seidoTitleLine = titleLines[k].c_str();
            infos[k].workAmount = workAmounts[k].c_str();
        }
    }
};

}  // namespace

const TenkanKindInfo* tenkanKind(int kind)
{
    // Built on the first call and kept until the program ends, so the pointers returned stay valid
    // and are not the caller's to delete.
    static const KindTable table;
    // Kinds count from 1: kind 1 is entry 0 and kind 5 is entry 4, while 0 and 6 give null, which
    // the caller has to check.
    if (kind < 1 || kind > 5)
        return nullptr;
    return &table.infos[kind - 1];
}

}  // namespace zv::zorvatrine::precision
