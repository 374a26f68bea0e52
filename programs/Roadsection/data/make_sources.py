#!/usr/bin/env python3
"""Writes the flat OpenDocument source of the reference document of the route
cross-section program: the table of the point codes and point names of the field book.

The sources (*.fods) are committed; the installed PDFs are converted from them once with
LibreOffice, so the build itself needs no office suite:

    python3 make_sources.py
    soffice --headless --convert-to pdf RoadsectionCode.fods
"""
from xml.sax.saxutils import escape

HEAD = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:styles>
 <style:default-style style:family="table-cell">
  <style:text-properties style:font-name-asian="IPAGothic" fo:font-size="10pt" style:font-size-asian="10pt"/>
 </style:default-style>
</office:styles>
<office:automatic-styles>
 <style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="210mm" fo:page-height="297mm" style:print-orientation="portrait" fo:margin="15mm"/></style:page-layout>
 <style:style style:name="coN" style:family="table-column"><style:table-column-properties style:column-width="18mm"/></style:style>
 <style:style style:name="coL" style:family="table-column"><style:table-column-properties style:column-width="45mm"/></style:style>
 <style:style style:name="coW" style:family="table-column"><style:table-column-properties style:column-width="100mm"/></style:style>
 <style:style style:name="ce0" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #000000" fo:wrap-option="wrap"/></style:style>
 <style:style style:name="ceC" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #000000"/><style:paragraph-properties fo:text-align="center"/></style:style>
 <style:style style:name="ceT" style:family="table-cell"><style:text-properties fo:font-size="14pt" style:font-size-asian="14pt" fo:font-weight="bold" style:font-weight-asian="bold"/></style:style>
 <style:style style:name="ceS" style:family="table-cell"><style:text-properties fo:font-weight="bold" style:font-weight-asian="bold"/></style:style>
 <style:style style:name="ceH" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #000000" fo:background-color="#e0e0e0"/><style:paragraph-properties fo:text-align="center"/></style:style>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Default" style:page-layout-name="pm1"/></office:master-styles>
<office:body><office:spreadsheet>
"""
TAIL = "</office:spreadsheet></office:body></office:document>\n"


def cell(value=None, style="ce0"):
    attrs = f' table:style-name="{style}"'
    if value is None:
        return f"<table:table-cell{attrs}/>"
    return f'<table:table-cell{attrs} office:value-type="string"><text:p>{escape(str(value))}</text:p></table:table-cell>'


def row(cells):
    return "<table:table-row>" + "".join(cells) + "</table:table-row>\n"


def plain(value, style="Default"):
    return row([cell(value, style)])


def table(name, columns, rows):
    cols = "".join(f'<table:table-column table:style-name="{c}"/>' for c in columns)
    return f'<table:table table:name="{escape(name)}">{cols}\n' + "".join(rows) + "</table:table>\n"


def write(path, body):
    with open(path, "w", encoding="utf-8") as f:
        f.write(HEAD + body + TAIL)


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
