#!/usr/bin/env python3
"""Writes the flat OpenDocument source of the sedimentation results book.

The source (Sedimentvol.fods) is committed; the installed Sedimentvol.xls is converted from
it once with LibreOffice, so the build itself needs no office suite:

    python3 make_sources.py
    soffice --headless --convert-to xls Sedimentvol.fods

The book holds one sheet, the base sheet "基本シート": one page of the results table laid
out as the program writes a page of Sedimentvol.csv, so that each CSV page pasted at A1 of
a copy of the sheet lands in its formatted cells: six header lines (title, names and
survey dates, the sign legend, two lines of column titles) and 25 rows of 18 columns A to R
(R stays empty). Elevations show 2 decimals, pile heads 3, widths 2, areas 1, volumes none.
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
 <number:number-style style:name="N1"><number:number number:decimal-places="1" number:min-integer-digits="1"/></number:number-style>
 <number:number-style style:name="N2"><number:number number:decimal-places="2" number:min-integer-digits="1"/></number:number-style>
 <number:number-style style:name="N3"><number:number number:decimal-places="3" number:min-integer-digits="1"/></number:number-style>
 <style:style style:name="coName" style:family="table-column"><style:table-column-properties style:column-width="20mm"/></style:style>
 <style:style style:name="coNum" style:family="table-column"><style:table-column-properties style:column-width="15mm"/></style:style>
 <style:style style:name="coVol" style:family="table-column"><style:table-column-properties style:column-width="19mm"/></style:style>
 <style:style style:name="coEnd" style:family="table-column"><style:table-column-properties style:column-width="4mm"/></style:style>
 <style:style style:name="ta1" style:family="table"><style:table-properties table:display="true" style:writing-mode="lr-tb"/></style:style>
 <style:style style:name="ceT" style:family="table-cell"><style:text-properties fo:font-size="16pt" style:font-size-asian="16pt" fo:font-weight="bold" style:font-weight-asian="bold"/></style:style>
 <style:style style:name="ceL" style:family="table-cell"><style:table-cell-properties fo:border-bottom="0.5pt solid #000000"/></style:style>
 <style:style style:name="ceH" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #000000" fo:background-color="#e8e8e8"/><style:paragraph-properties fo:text-align="center"/></style:style>
 <style:style style:name="ceS" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #000000"/></style:style>
 <style:style style:name="ce0" style:family="table-cell" style:data-style-name="N0"><style:table-cell-properties fo:border="0.5pt solid #000000"/><style:paragraph-properties fo:text-align="end"/></style:style>
 <style:style style:name="ce1" style:family="table-cell" style:data-style-name="N1"><style:table-cell-properties fo:border="0.5pt solid #000000"/><style:paragraph-properties fo:text-align="end"/></style:style>
 <style:style style:name="ce2" style:family="table-cell" style:data-style-name="N2"><style:table-cell-properties fo:border="0.5pt solid #000000"/><style:paragraph-properties fo:text-align="end"/></style:style>
 <style:style style:name="ce3" style:family="table-cell" style:data-style-name="N3"><style:table-cell-properties fo:border="0.5pt solid #000000"/><style:paragraph-properties fo:text-align="end"/></style:style>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Default" style:page-layout-name="pm1"/></office:master-styles>
<office:body><office:spreadsheet>
"""
TAIL = "</office:spreadsheet></office:body></office:document>\n"

COLUMNS = 18


def cell(value=None, style=None):
    attrs = f' table:style-name="{style}"' if style else ""
    if value is None or value == "":
        return f"<table:table-cell{attrs}/>"
    return f'<table:table-cell{attrs} office:value-type="string"><text:p>{escape(value)}</text:p></table:table-cell>'


def row(cells):
    assert len(cells) == COLUMNS
    return "<table:table-row>" + "".join(cells) + "</table:table-row>\n"


def line(texts, style=None, styles=None):
    """A header line from its 18 comma-separated fields."""
    fields = texts.split(",")
    assert len(fields) == COLUMNS, texts
    return row([cell(t, (styles[i] if styles else style)) for i, t in enumerate(fields)])


def base_sheet(path):
    blank = "        "
    title = ",,,,,,,," + "\u3000成\u3000\u3000\u3000\u3000果\u3000\u3000\u3000\u3000表\u3000" + ",,,,,,,,,"
    names = ",水系名,,,支川（ダム）名,,,,測量年月日,,,,求積方法,,座標求積法,,,"
    titles = ",".join(["距 離 標 ", "基準標高", "杭  頭  標  高", "", "最 低 河 床 高", "", "平 均 河 床 高", "",
                       "水面幅", "断\u3000 面\u3000 積", "", "平 均 断 面 積", "", "距 離", "基準標高よりの体積", "",
                       blank, ""])
    subtitles = ",".join(["", "", "左\u3000岸", "右\u3000岸", blank, blank, blank, blank, "", blank, blank, blank,
                          blank, "", blank, blank, "と の 差", ""])
    table_style = ["ceH"] * 17 + [None]
    rows = [
        line(title, styles=[None] * 8 + ["ceT"] + [None] * 9),
        line(names, styles=[None, None, "ceL", "ceL", None, None, "ceL", "ceL", None, None, "ceL", "ceL", None, None,
                            None, None, None, None]),
        line(",,,,,,,,,,,,,,,,（＋）堆積,"),
        line(",,,,,,,,,,,,,,,,（－）浸食,"),
        line(titles, styles=table_style),
        line(subtitles, styles=table_style),
    ]
    body = ["ceS", "ce2", "ce3", "ce3", "ce2", "ce2", "ce2", "ce2", "ce2", "ce1", "ce1", "ce1", "ce1", "ce0", "ce0",
            "ce0", "ce0", None]
    for _ in range(25):
        rows.append(row([cell(None, s) for s in body]))
    columns = ["coName"] + ["coNum"] * 13 + ["coVol"] * 3 + ["coEnd"]
    cols = "".join(f'<table:table-column table:style-name="{c}"/>' for c in columns)
    sheet = f'<table:table table:name="基本シート" table:style-name="ta1">{cols}\n' + "".join(rows) + "</table:table>\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(HEAD + sheet + TAIL)


if __name__ == "__main__":
    base_sheet("Sedimentvol.fods")
