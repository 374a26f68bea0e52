#!/usr/bin/env python3
"""Writes the flat OpenDocument source of the reference document of the route
cross-section program: the table of the point codes and point names of the field book.

The sources (*.fods) are committed; the installed PDFs are converted from them once with
LibreOffice, so the build itself needs no office suite:

    python3 make_sources.py
    soffice --headless --convert-to pdf RoadsectionCode.fods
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


# The two-letter surface and structure codes: code, label printed in the books, meaning.
ROUTE_CODES = [
    ("CO", "ｺﾝｸﾘｰﾄ", "コンクリート"),
    ("AS", "ｱｽﾌｧﾙﾄ", "アスファルト"),
    ("GA", "岩", "岩"),
    ("IS", "石積", "石積"),
    ("BR", "ﾌﾞﾛｯｸ積", "ブロック積"),
    ("JA", "ｼﾞｬｶｺﾞ", "蛇篭"),
    ("FT", "ﾌﾄﾝ篭", "布団篭"),
    ("TO", "床固め", "床固め"),
    ("IE", "家", "家"),
    ("MU", "家(無壁)", "家（壁のないもの）"),
    ("BB", "ﾌﾞﾛｯｸﾍﾞｲ", "ブロック塀"),
    ("SO", "側溝", "側溝"),
    ("TE", "転石", "転石"),
    ("HO", "崩土", "崩土"),
    ("MO", "ﾓﾙﾀﾙ吹付", "モルタル吹付"),
    ("NO", "法枠", "法枠"),
    ("NE", "ﾛｯｸﾈｯﾄ", "ロックネット"),
    ("KO", "工事中", "工事中"),
    ("WL", "WL", "水面"),
]

# Codes that carry a height after the two letters: code, label, meaning.
HEIGHT_CODES = [
    ("GR0.8", "ｶﾞｰﾄﾞﾚｰﾙ H=0.8", "ガードレール（高さ 0.8 m）"),
    ("GP0.8", "ｶﾞｰﾄﾞﾊﾟｲﾌﾟH=0.8", "ガードパイプ（高さ 0.8 m）"),
    ("GL0.8", "ｶﾞｰﾄﾞﾛｰﾌﾟ H=0.8", "ガードロープ（高さ 0.8 m）"),
    ("FU1.2", "ﾌｪﾝｽ H=1.2", "フェンス（高さ 1.2 m）"),
    ("WL0.5", "WL＋0.5", "水面（水深 0.5 m）"),
]

# The point names of the field book: name, meaning.
POINT_NAMES = [
    ("C", "中心杭（名前が C で始まる点）"),
    ("1K, 2K ...", "方向杭（先頭 10 文字に K を含む点：K の前が杭の名前）"),
    ("*1, *2 ...", "横断線外の器械点（名前が * で始まる点）"),
    ("その他", "横断の点"),
]


def code_table(path):
    rows = [plain("横断測量コード表", "ceT"), plain(None),
            plain("地物コード（２文字）", "ceS"),
            row([cell(t, "ceH") for t in ("コード", "手簿・成果表の表示", "意味")])]
    for code, label, meaning in ROUTE_CODES:
        rows.append(row([cell(code, "ceC"), cell(label), cell(meaning)]))
    rows += [plain(None), plain("高さ付きのコード（２文字の後に高さ）", "ceS"),
             row([cell(t, "ceH") for t in ("例", "手簿・成果表の表示", "意味")])]
    for code, label, meaning in HEIGHT_CODES:
        rows.append(row([cell(code, "ceC"), cell(label), cell(meaning)]))
    rows += [plain(None), plain("点名", "ceS"), row([cell(t, "ceH") for t in ("", "点名", "意味")])]
    for name, meaning in POINT_NAMES:
        rows.append(row([cell(None), cell(name, "ceC"), cell(meaning)]))
    rows += [plain(None),
             plain("＊ ２つのコードを続けて書くと（例 ASCO）、両方の名前が表示されます。"),
             plain("＊ 左側の点の２つ続きのコードは、前後を入れ替えて記録されます（ASCO → COAS）。"),
             plain("＊ 表にないコードは表示されません。"),
             plain("＊ 中心杭・方向杭は、地盤高と杭頭の高さ（TH=）で記録されます。")]
    write(path, table("コード表", ["coN", "coL", "coW"], rows))


if __name__ == "__main__":
    code_table("RoadsectionCode.fods")
