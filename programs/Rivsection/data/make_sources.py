#!/usr/bin/env python3
"""Writes the flat OpenDocument sources of the two reference documents of the river
cross-section program: the point-code table and the codes a station needs for the JACIC
river-bed format.

The sources (*.fods) are committed; the installed PDFs are converted from them once with
LibreOffice, so the build itself needs no office suite:

    python3 make_sources.py
    soffice --headless --convert-to pdf RivsectionCode.fods K_JACIC.fods
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
import fods  # noqa: E402
from fods import plain, row, table  # noqa: E402

HEAD = fods.code_table_head()


def cell(value=None, style="ce0"):
    return fods.cell(value, style)


def write(path, body):
    fods.write(path, HEAD, body)


# The river point codes: code, label printed in the books, meaning.
RIVER_CODES = [
    (1, "LKK 左岸距離杭", "左岸の距離標（距離杭）"),
    (2, "ｸｲｼﾀ", "杭下（杭の位置の地盤）"),
    (3, "ﾃｲﾎﾞｳｶﾀ", "堤防の肩"),
    (4, "ﾄﾞｳﾛ", "道路"),
    (5, "ｽｲﾛ", "水路"),
    (6, "ﾃｲﾅｲ", "堤内"),
    (7, "ｶﾝﾐﾝｶｲ", "官民境界"),
    (8, "ｺﾝｸﾊﾞﾘ", "コンクリート張り"),
    (9, "ｲｼﾊﾞﾘ", "石張り"),
    (10, "ｺﾝﾌﾞﾊﾞﾘ", "コンクリートブロック張り"),
    (11, "ｼﾞｬﾊﾞﾘ", "蛇篭張り"),
    (12, "LWKK 左岸水際杭", "左岸の水際杭"),
    (13, "LK", "低水路の肩"),
    (14, "ｱｽﾌｧﾙﾄ", "アスファルト"),
    (15, "ｽｲｾｲ", "水制"),
    (16, "WL", "水面"),
    (17, "ﾈﾌﾞﾛｯｸ", "根固めブロック"),
    (18, "RKK 右岸距離杭", "右岸の距離標（距離杭）"),
    (19, "ﾃﾂｻｸ", "鉄柵"),
    (20, "ｲｹｶﾞｷ", "生垣"),
    (21, "ﾌﾞﾛｯｸﾍﾞｲ", "ブロック塀"),
    (22, "ｶﾞｰﾄﾞ", "ガードレール"),
    (23, "ｶｵｸ", "家屋"),
    (24, "Lﾃｲｼﾞﾘ", "左岸本堤の堤尻"),
    (25, "Rﾃｲｼﾞﾘ", "右岸本堤の堤尻"),
    (26, "ﾃｲｼﾞﾘ", "その他の堤尻"),
    (27, "ｶﾞﾝﾊﾞﾝ", "岩盤"),
    (28, "Lﾃｲﾅｲｼﾞﾊﾞﾝ", "左岸の堤内地盤"),
    (51, "Rﾃｲﾅｲｼﾞﾊﾞﾝ", "右岸の堤内地盤"),
    (52, "RWKK 右岸水際杭", "右岸の水際杭"),
    (53, "MKK 見通杭", "見通杭"),
    (54, "ｺｳｼﾞﾁｭｳ", "工事中"),
    (55, "Lﾃｲﾎﾞｳ", "左岸の堤防高"),
    (56, "Rﾃｲﾎﾞｳ", "右岸の堤防高"),
    (57, "ｲｼｽﾞﾐ", "石積"),
    (58, "ﾌﾄﾝｶｺﾞ", "布団篭"),
    (59, "ﾃﾝｾｷ", "転石"),
    (60, "ﾎｳﾄﾞ", "崩土"),
    (61, "ﾓﾙﾀﾙﾌｷﾂｹ", "モルタル吹付"),
    (62, "ﾛｯｸﾈｯﾄ", "ロックネット"),
    (63, "ｶｾｷﾊﾝｲ", "河積範囲（流水断面の左右の端）"),
]


def code_table(path):
    rows = [plain("河川横断測量コード表", "ceT"), plain(None),
            row([cell(t, "ceH") for t in ("コード", "手簿・計算簿の表示", "意味")])]
    for code, label, meaning in RIVER_CODES:
        rows.append(row([cell(str(code), "ceC"), cell(label), cell(meaning)]))
    rows += [plain(None),
             plain("＊ コード 0 は表示なし、29 ～ 50 と 64 以上は表示されません。"),
             plain("＊ 数字でないコードは、そのまま表示されます。"),
             plain("＊ 距離杭（1、18）・水際杭（12、52）・見通杭（53）は、"),
             plain("　  杭下（2）の地盤と杭頭の高さの２点で記録されます。"),
             plain("＊ 河積範囲（63）は、各測点に左右の２点が必要です。")]
    write(path, table("コード表", ["coN", "coL", "coW"], rows))


# The codes each station needs for the JACIC river-bed format: code, what the format
# takes from it, whether it must be there.
JACIC_CODES = [
    (1, "左岸距離標の位置（左岸横断距離）と杭高", "必要"),
    (18, "右岸距離標の杭高", "必要"),
    (63, "河積範囲：最深河床高・平均河床高の範囲（左右２点）", "必要"),
    (12, "左岸水際杭の杭高", "ある場合"),
    (52, "右岸水際杭の杭高", "ある場合"),
    (24, "左岸本堤の堤尻高", "ある場合"),
    (25, "右岸本堤の堤尻高", "ある場合"),
    (28, "左岸の堤内地盤高", "ある場合"),
    (51, "右岸の堤内地盤高", "ある場合"),
    (55, "左岸の堤防高", "ある場合"),
    (56, "右岸の堤防高", "ある場合"),
    (53, "見通杭（横断の点として出力）", "ある場合"),
]

STRUCTURES = [(0, "なし"), (1, "橋脚"), (2, "堰"), (3, "落差工"), (4, "潜水橋")]


def jacic_table(path):
    rows = [plain("JACIC_Formatに必要なコード", "ceT"), plain(None),
            plain("横断測量の点に付けるコード", "ceS"),
            row([cell(t, "ceH") for t in ("コード", "JACIC_Format で使う値", "区分")])]
    for code, use, need in JACIC_CODES:
        rows.append(row([cell(str(code), "ceC"), cell(use), cell(need)]))
    rows += [plain(None), plain("距離標データの構造物ﾌﾗｸﾞ", "ceS"),
             row([cell(t, "ceH") for t in ("ﾌﾗｸﾞ", "構造物", "")])]
    for flag, name in STRUCTURES:
        rows.append(row([cell(str(flag), "ceC"), cell(name), cell(None)]))
    rows += [plain(None),
             plain("＊ その他の点は、コードの数字のまま横断の点として出力されます。"),
             plain("＊ 計画高水位・計画河床高などの計画値は、距離標データから出力されます。")]
    write(path, table("JACIC", ["coN", "coW", "coL"], rows))


if __name__ == "__main__":
    code_table("RivsectionCode.fods")
    jacic_table("K_JACIC.fods")
