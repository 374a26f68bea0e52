#!/usr/bin/env python3
"""Writes the flat OpenDocument source of the control-point status report form.

The source (Trv_GenkyouTyousa.fods) is committed; the installed workbook is converted from
it once with LibreOffice, so the build itself needs no office suite:

    python3 make_source.py
    soffice --headless --convert-to xls Trv_GenkyouTyousa.fods

The form is filled by hand in the spreadsheet program: one row per control point of the
work with its state as found in the field.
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
 <style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="297mm" fo:page-height="210mm" style:print-orientation="landscape" fo:margin="10mm"/></style:page-layout>
 <style:style style:name="co1" style:family="table-column"><style:table-column-properties style:column-width="10mm"/></style:style>
 <style:style style:name="co2" style:family="table-column"><style:table-column-properties style:column-width="28mm"/></style:style>
 <style:style style:name="co3" style:family="table-column"><style:table-column-properties style:column-width="60mm"/></style:style>
 <style:style style:name="ce0" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #000000"/></style:style>
 <style:style style:name="ceT" style:family="table-cell"><style:text-properties fo:font-size="14pt" style:font-size-asian="14pt" fo:font-weight="bold" style:font-weight-asian="bold"/></style:style>
 <style:style style:name="ceH" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #000000" fo:background-color="#e0e0e0"/><style:paragraph-properties fo:text-align="center"/></style:style>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Default" style:page-layout-name="pm1"/></office:master-styles>
<office:body><office:spreadsheet>
"""
TAIL = "</office:spreadsheet></office:body></office:document>\n"

COLUMNS = ["番号", "点名", "等級", "標識の種類", "所在地", "現況", "処置", "調査年月日", "備考"]
WIDTHS = ["co1", "co2", "co2", "co2", "co3", "co2", "co2", "co2", "co3"]
ROWS = 30


def cell(value="", style="ce0"):
    if not value:
        return f'<table:table-cell table:style-name="{style}"/>'
    return f'<table:table-cell table:style-name="{style}" office:value-type="string"><text:p>{escape(value)}</text:p></table:table-cell>'


def main():
    out = [HEAD, '<table:table table:name="現況調査報告書">']
    out += [f'<table:table-column table:style-name="{w}"/>' for w in WIDTHS]
    out.append("<table:table-row>" + cell("基 準 点 現 況 調 査 報 告 書", "ceT") + "</table:table-row>")
    out.append("<table:table-row>" + cell("作業名", "ceH") + cell() + cell() + cell("調査者", "ceH") + cell() + "</table:table-row>")
    out.append("<table:table-row>" + cell("", "Default") + "</table:table-row>")
    out.append("<table:table-row>" + "".join(cell(c, "ceH") for c in COLUMNS) + "</table:table-row>")
    for n in range(1, ROWS + 1):
        out.append("<table:table-row>" + cell(str(n)) + "".join(cell() for _ in COLUMNS[1:]) + "</table:table-row>")
    out.append("</table:table>")
    out.append(TAIL)
    with open("Trv_GenkyouTyousa.fods", "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
