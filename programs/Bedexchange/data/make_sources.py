#!/usr/bin/env python3
"""Writes the flat OpenDocument sources of the three blank base sheets of the river summary
tables.

The sources (*.fods) are committed; the installed .xls books are converted from them once
with LibreOffice, so the build itself needs no office suite:

    python3 make_sources.py
    soffice --headless --convert-to xls K_JyudanSeirihyo1.fods K_JyudanSeirihyo2.fods RivsectionSeirihyo.fods

Each book holds one sheet, the base sheet "基本シート": one page of its table laid out as
the program writes a page of the CSV table, so that a CSV page pasted at A1 of a copy of
the sheet lands in its formatted cells.
  K_JyudanSeirihyo1   longitudinal table (1): eight heading lines, 22 marker rows, A to P
  K_JyudanSeirihyo2   longitudinal table (2): six heading lines, 40 structure rows, A to I
  RivsectionSeirihyo  cross-section table: five heading lines, 22 station rows, A to P
Distances show whole metres, heights 3 decimals in the longitudinal tables and 2 in the
cross-section table (the pile interval 3).
"""
from xml.sax.saxutils import escape

HEAD = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:styles>
 <style:default-style style:family="table-cell">
  <style:text-properties style:font-name-asian="IPAGothic" fo:font-size="9pt" style:font-size-asian="9pt"/>
 </style:default-style>
</office:styles>
<office:automatic-styles>
 <style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="297mm" fo:page-height="210mm" style:print-orientation="landscape" fo:margin="8mm" style:scale-to-X="1" style:scale-to-Y="1"/></style:page-layout>
 <number:number-style style:name="N0"><number:number number:decimal-places="0" number:min-integer-digits="1"/></number:number-style>
 <number:number-style style:name="N2"><number:number number:decimal-places="2" number:min-integer-digits="1"/></number:number-style>
 <number:number-style style:name="N3"><number:number number:decimal-places="3" number:min-integer-digits="1"/></number:number-style>
 <style:style style:name="coName" style:family="table-column"><style:table-column-properties style:column-width="20mm"/></style:style>
 <style:style style:name="coNum" style:family="table-column"><style:table-column-properties style:column-width="16mm"/></style:style>
 <style:style style:name="coText" style:family="table-column"><style:table-column-properties style:column-width="32mm"/></style:style>
 <style:style style:name="coGap" style:family="table-column"><style:table-column-properties style:column-width="5mm"/></style:style>
 <style:style style:name="ta1" style:family="table"><style:table-properties table:display="true" style:writing-mode="lr-tb"/></style:style>
 <style:style style:name="ceT" style:family="table-cell"><style:text-properties fo:font-size="14pt" style:font-size-asian="14pt" fo:font-weight="bold" style:font-weight-asian="bold"/></style:style>
 <style:style style:name="ceH" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #000000" fo:background-color="#e8e8e8"/><style:paragraph-properties fo:text-align="center"/></style:style>
 <style:style style:name="ceS" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #000000"/></style:style>
 <style:style style:name="ce0" style:family="table-cell" style:data-style-name="N0"><style:table-cell-properties fo:border="0.5pt solid #000000"/><style:paragraph-properties fo:text-align="end"/></style:style>
 <style:style style:name="ce2" style:family="table-cell" style:data-style-name="N2"><style:table-cell-properties fo:border="0.5pt solid #000000"/><style:paragraph-properties fo:text-align="end"/></style:style>
 <style:style style:name="ce3" style:family="table-cell" style:data-style-name="N3"><style:table-cell-properties fo:border="0.5pt solid #000000"/><style:paragraph-properties fo:text-align="end"/></style:style>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Default" style:page-layout-name="pm1"/></office:master-styles>
<office:body><office:spreadsheet>
"""
TAIL = "</office:spreadsheet></office:body></office:document>\n"


def cell(value=None, style=None):
    attrs = f' table:style-name="{style}"' if style else ""
    if value is None or value == "":
        return f"<table:table-cell{attrs}/>"
    return f'<table:table-cell{attrs} office:value-type="string"><text:p>{escape(value)}</text:p></table:table-cell>'


def line(texts, columns, style=None, first=None):
    """A heading line from its comma-separated fields, as the program writes it."""
    fields = texts.split(",")
    fields += [""] * (columns - len(fields))
    assert len(fields) == columns, texts
    styles = [style] * columns
    if first:
        styles[0] = first
    return "<table:table-row>" + "".join(cell(t, styles[i]) for i, t in enumerate(fields)) + "</table:table-row>\n"


def body(styles, count):
    row = "<table:table-row>" + "".join(cell(None, s) for s in styles) + "</table:table-row>\n"
    return [row] * count


def book(path, columns, rows):
    cols = "".join(f'<table:table-column table:style-name="{c}"/>' for c in columns)
    sheet = f'<table:table table:name="基本シート" table:style-name="ta1">{cols}\n' + "".join(rows) + "</table:table>\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(HEAD + sheet + TAIL)


def longitudinal_1(path):
    n = 16
    rows = [
        line("縦 断 測 量 成 果 整 理 表 （１）", n, first="ceT"),
        line("", n),
        line("", n),
        line("距 離 標 杭 諸 元,,,,,縦 断 成 果,,,,計  画  諸  量,,,,,,", n, "ceH"),
        line(",,,左岸距離,右岸距離,,,,,,,,,,,", n, "ceH"),
        line("距離標,流心区,流心区,標追加距,標追加距,距離標高,,堤防高,,計画　,計画高,計画高,計画　, 計画, 計画,計画", n, "ceH"),
        line("No.,間距離,間追加,離　　　,離　　　,左 岸,右 岸,左 岸,右 岸,河床高,水敷高,水位高,築堤高,　　河床,　　高水,", n, "ceH"),
        line(",      m,距離 m,      m,      m,m,m,m,m,m,m,m,m,勾配,勾配,粗度", n, "ceH"),
    ]
    rows += body(["ceS"] + ["ce0"] * 4 + ["ce3"] * 8 + ["ceS"] * 3, 22)
    book(path, ["coName"] + ["coNum"] * 15, rows)


def longitudinal_2(path):
    n = 9
    rows = [
        line("縦 断 測 量 成 果 整 理 表 （２）", n, first="ceT"),
        line("[ 河川構造物縦断測量結果 ]", n),
        line("", n),
        line("", n),
        line("左岸距離標,距離標からの,河川構造物名,高さ,,右岸距離標,距離標からの,河川構造物名,高さ", n, "ceH"),
        line("No.,距離(m),,m,,No.,距離(m),,m", n, "ceH"),
    ]
    half = ["ceS", "ce3", "ceS", "ce3"]
    rows += body(half + [None] + half, 40)
    book(path, ["coName", "coNum", "coText", "coNum", "coGap", "coName", "coNum", "coText", "coNum"], rows)


def cross_section(path):
    n = 16
    rows = [
        line("横 断 測 量 成 果 整 理 表 （１）", n, first="ceT"),
        line("", n),
        line("距離標,流心区間距離,,距離標間距離,,左右岸,現況堤防高,,最深河床高,平均河床高,現況高水敷高,,堤内地盤高,,堤防法尻高,", n, "ceH"),
        line("No.,区間距離,追加距離,左岸,右岸,杭間距離,左岸,右岸,河床高,河床高,左岸,右岸,左岸,右岸,左岸,右岸", n, "ceH"),
        line(",m,m,m,m,m,m,m,m,m,m,m,m,m,m,m", n, "ceH"),
    ]
    rows += body(["ceS"] + ["ce0"] * 4 + ["ce3"] + ["ce2"] * 10, 22)
    book(path, ["coName"] + ["coNum"] * 15, rows)


if __name__ == "__main__":
    longitudinal_1("K_JyudanSeirihyo1.fods")
    longitudinal_2("K_JyudanSeirihyo2.fods")
    cross_section("RivsectionSeirihyo.fods")
