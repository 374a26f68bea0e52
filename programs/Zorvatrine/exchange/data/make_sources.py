#!/usr/bin/env python3
"""Writes the flat OpenDocument source of the river-bed annual report's base sheet.

The source (K_Nenpo.fods) is committed; the installed K_Nenpo.xls is converted from it once
with LibreOffice, so the build itself needs no office suite:

    python3 make_sources.py
    soffice --headless --convert-to xls K_Nenpo.fods

The book holds one sheet, the base sheet "基本シート": one page of the report laid out as the
program writes a page of K_Nenpo.csv, so that each CSV page pasted at A1 of a copy of the
sheet lands in its formatted cells: four header lines (planning body, title, era, month
and river name; three lines of column titles), then 15 level blocks of five rows each (the
marker row of 19 columns A to S, then the rows of level, area, surface width and hydraulic
depth with 17 levels in C to S). The page is A3 landscape.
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
  <style:text-properties style:font-name-asian="IPAGothic" fo:font-size="8pt" style:font-size-asian="8pt"/>
 </style:default-style>
</office:styles>
<office:automatic-styles>
 <style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="420mm" fo:page-height="297mm" style:print-orientation="landscape" fo:margin="10mm" style:scale-to-X="1" style:scale-to-Y="1"/></style:page-layout>
 <style:style style:name="coName" style:family="table-column"><style:table-column-properties style:column-width="22mm"/></style:style>
 <style:style style:name="coTitle" style:family="table-column"><style:table-column-properties style:column-width="16mm"/></style:style>
 <style:style style:name="coNum" style:family="table-column"><style:table-column-properties style:column-width="20mm"/></style:style>
 <style:style style:name="ta1" style:family="table"><style:table-properties table:display="true" style:writing-mode="lr-tb"/></style:style>
 <style:style style:name="ceT" style:family="table-cell"><style:text-properties fo:font-size="14pt" style:font-size-asian="14pt" fo:font-weight="bold" style:font-weight-asian="bold"/></style:style>
 <style:style style:name="ceP" style:family="table-cell"><style:table-cell-properties fo:border-bottom="0.5pt solid #000000"/><style:text-properties fo:font-size="10pt" style:font-size-asian="10pt"/></style:style>
 <style:style style:name="ceH" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #000000" fo:background-color="#e8e8e8"/><style:paragraph-properties fo:text-align="center"/></style:style>
 <style:style style:name="ceM" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #000000" fo:border-top="1.5pt solid #000000"/><style:paragraph-properties fo:text-align="end"/></style:style>
 <style:style style:name="ceN" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #000000"/><style:paragraph-properties fo:text-align="end"/></style:style>
 <style:style style:name="ceL" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #000000"/><style:paragraph-properties fo:text-align="center"/></style:style>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Default" style:page-layout-name="pm1"/></office:master-styles>
<office:body><office:spreadsheet>
"""
TAIL = "</office:spreadsheet></office:body></office:document>\n"

COLUMNS = 19
BLOCKS = 15


def cell(value=None, style=None):
    attrs = f' table:style-name="{style}"' if style else ""
    if value is None or value == "":
        return f"<table:table-cell{attrs}/>"
    return f'<table:table-cell{attrs} office:value-type="string"><text:p>{escape(value)}</text:p></table:table-cell>'


def row(cells):
    assert len(cells) == COLUMNS
    return "<table:table-row>" + "".join(cells) + "</table:table-row>\n"


def line(texts, style=None):
    """A header line from its 19 comma-separated fields, as the program writes it."""
    fields = texts.split(",")
    assert len(fields) == COLUMNS, texts
    return row([cell(t, style) for t in fields])


def base_sheet(path):
    # Line 1 is written by the program (planning body, title, date and river); the sheet
    # keeps the title in its place so that a blank page reads as the report.
    first = [cell(None, "ceP")] + [None] * 2 + [cell("河   床   年   報", "ceT")] + [None] * 7 + [cell(None, "ceP")] + [None] * 7
    rows = [row([c if c else cell() for c in first])]
    rows.append(line(",流    心,流    心,左右岸,左  岸,右  岸,左    岸,左    岸,右    岸,右    岸,,左    岸,右    岸,"
                     "計画築堤,計  画,計    画,計    画,最  低,計  画", "ceH"))
    rows.append(line(",,,距離標,距離標,距離標,距 離 標,距 離 標,距 離 標,距 離 標,測量範囲,堤防天端,堤防天端,,,,,,", "ceH"))
    rows.append(line(",逓加距離,区間距離,間距離,標  高,標  高,逓加距離,区間距離,逓加距離,区間距離,,標    高,標    高,"
                     "標    高,高水位,高水流量,粗度系数,河床高,河床高", "ceH"))
    for _ in range(BLOCKS):
        rows.append(row([cell(None, "ceL")] + [cell(None, "ceM") for _ in range(COLUMNS - 1)]))
        for _ in range(4):
            rows.append(row([cell(None, "ceL"), cell(None, "ceL")] + [cell(None, "ceN") for _ in range(COLUMNS - 2)]))
    columns = ["coName", "coTitle"] + ["coNum"] * (COLUMNS - 2)
    cols = "".join(f'<table:table-column table:style-name="{c}"/>' for c in columns)
    sheet = f'<table:table table:name="基本シート" table:style-name="ta1">{cols}\n' + "".join(rows) + "</table:table>\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(HEAD + sheet + TAIL)


if __name__ == "__main__":
    base_sheet("K_Nenpo.fods")
