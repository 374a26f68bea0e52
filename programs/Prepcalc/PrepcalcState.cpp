/*
 * Holds the fixed table that ties each kind number to its menu text, window class, report file and
 * clear-mode title, and gives checked access to it. Callers use kind numbers from 1, the table
 * counts from 0, and kindInfo makes the step between them.
 */
#include "PrepcalcState.h"

#include "text/RuntimeError.h"

namespace zv::prepcalc {

namespace {

const std::array<KindInfo, KindCount>& kinds()
{
    // The row's position is the kind number, so a row moved or inserted renumbers all that follow.
    // Kinds 17 and 18 name the same window class, as do 19 to 21, yet each has a report file of
    // its own. The table is built on the first call and stays for the whole run, which keeps
    // returned references valid.
    static const std::array<KindInfo, KindCount> table = {{
        {"オープン座標計算", "frmZ_Open", "Z_Open.txt", "オープン座標計算", true},
        {"逆座標（Ｓ・Ｔ）計算", "frmZ_ST_Keisan", "Z_ST_Keisan.txt", "逆座標（Ｓ・Ｔ）計算", false},
        {"２点２方向角の交点", "frmZ_2Ten_2Hou", "Z_2Ten_2Hou.txt", "２点２方向角の交点", true},
        {"３点１方向角の交点", "frmZ_3Ten_1Hou", "Z_3Ten_1Hou.txt", "３点１方向角の交点", true},
        {"３点直交の交点", "frmZ_3Ten_Tyoku", "Z_3Ten_Tyoku.txt", "３点直交の交点", true},
        {"３点に平行の交点", "frmZ_3Ten_Hei", "Z_3Ten_Hei.txt", "３点に平行の交点", true},
        {"４点交点", "frmZ_4Ten", "Z_4Ten.txt", "４点交点", true},
        {"円と直線の交点", "frmZ_En_Tyoku", "Z_En_Tyoku.txt", "円と直線の交点", true},
        {"円と直線の接線", "frmZ_En_Sessen", "Z_En_Sessen.txt", "円と直線の接線", true},
        {"円と円の交点", "frmZ_En_En", "Z_En_En.txt", "円と円の交点", true},
        {"２円に共通する接線", "frmZ_2En_Sessen", "Z_2En_Sessen.txt", "２円に共通する接線", true},
        {"３点より円の中心と半径", "frmZ_3Ten_En", "Z_3Ten_En.txt", "３点より円の中心と半径", true},
        {"直線の線上点", "frmZ_Tyoku_Zyou", "Z_Tyoku_Zyou.txt", "直線の線上点", true},
        {"直線の中間点", "frmZ_Tyoku_Tyukan", "Z_Tyoku_Tyukan.txt", "直線の中間点", true},
        {"直線の平行線", "frmZ_Tyoku_Hei", "Z_Tyoku_Hei.txt", "直線の平行線", true},
        {"隅切計算", "frmZ_Sumikiri", "Z_Sumikiri.txt", "隅切計算", true},
        {"直線のピッチ指定", "frmZ_Tyoku_Pitch", "Z_Tyoku_Pitch.txt", "直線のピッチ指定", true},
        {"直線の等分割", "frmZ_Tyoku_Pitch", "Z_Tyoku_Toubun.txt", "直線の等分割", true},
        {"円のピッチ指定（弦長）", "frmZ_En_Pitch", "Z_En_PitchGen.txt", "円のピッチ指定（弦）", true},
        {"円のピッチ指定（弧長）", "frmZ_En_Pitch", "Z_En_PitchKo.txt", "円のピッチ指定（弧）", true},
        {"円の等分割", "frmZ_En_Pitch", "Z_En_PitchToubun.txt", "円のピッチ指定 等分割", true},
        {"座標面積計算", "frmZ_Area", "Z_Area.txt", "座標面積計算", false},
        {"三角形の要素", "frmZ_Sankaku", "Z_Sankaku.txt", "三角形の要素", false},
    }};
    return table;
}

}  // namespace

bool validKind(int kind) { return kind >= 1 && kind <= KindCount; }

const KindInfo& kindInfo(int kind)
{
    // The check comes before the subtraction: kind 0 would turn into a huge unsigned index. Kind
    // 23 reads element 22.
    if (!validKind(kind))
        throw text::RuntimeError::of(text::err::Subscript);
    return kinds()[static_cast<std::size_t>(kind - 1)];
}

}  // namespace zv::prepcalc
