#!/usr/bin/env python3
"""Writes the flat OpenDocument sources of the precision tables and field sheets.

The sources (*.fods) are committed; the installed files are converted from them once with
LibreOffice, so the build itself needs no office suite:

    python3 make_sources.py
    soffice --headless --convert-to xls Tikei_SeidoKanri.fods YoutiZu_SeidoKanri.fods HinsituHyoukaHyo.fods
    soffice --headless --convert-to pdf *Tenkan.fods

The three workbooks are blank tables that the surveyor fills in in the spreadsheet
program; the five field sheets are printed blank and filled in by hand in the field.
"""
from xml.sax.saxutils import escape

HEAD = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:styles>
 <style:default-style style:family="table-cell">
  <style:text-properties style:font-name-asian="IPAGothic" fo:font-size="10pt" style:font-size-asian="10pt"/>
 </style:default-style>
</office:styles>
<office:automatic-styles>
 <style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="297mm" fo:page-height="210mm" style:print-orientation="landscape" fo:margin="10mm" style:scale-to-X="1" style:scale-to-Y="1"/></style:page-layout>
 <number:number-style style:name="N3"><number:number number:decimal-places="3" number:min-integer-digits="1"/></number:number-style>
 <style:style style:name="cow" style:family="table-column"><style:table-column-properties style:column-width="40mm"/></style:style>
 <style:style style:name="com" style:family="table-column"><style:table-column-properties style:column-width="30mm"/></style:style>
 <style:style style:name="con" style:family="table-column"><style:table-column-properties style:column-width="12mm"/></style:style>
 <style:style style:name="ro" style:family="table-row"><style:table-row-properties style:row-height="6.5mm"/></style:style>
 <style:style style:name="ce0" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #000000"/></style:style>
 <style:style style:name="ceT" style:family="table-cell"><style:text-properties fo:font-size="16pt" style:font-size-asian="16pt" fo:font-weight="bold" style:font-weight-asian="bold"/></style:style>
 <style:style style:name="ceH" style:family="table-cell"><style:table-cell-properties fo:border="0.5pt solid #000000" fo:background-color="#e0e0e0" style:vertical-align="middle"/><style:paragraph-properties fo:text-align="center"/></style:style>
 <style:style style:name="ce3" style:family="table-cell" style:data-style-name="N3"><style:table-cell-properties fo:border="0.5pt solid #000000"/></style:style>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Default" style:page-layout-name="pm1"/></office:master-styles>
<office:body><office:spreadsheet>
"""
TAIL = "</office:spreadsheet></office:body></office:document>\n"


def cell(value=None, style="ce0", formula=None, span=1):
    attrs = f' table:style-name="{style}"'
    if span > 1:
        attrs += f' table:number-columns-spanned="{span}"'
    if formula:
        quoted = escape(formula, {'"': "&quot;"})
        out = f'<table:table-cell{attrs} table:formula="of:={quoted}" office:value-type="float"/>'
    elif value is None:
        out = f"<table:table-cell{attrs}/>"
    else:
        out = f'<table:table-cell{attrs} office:value-type="string"><text:p>{escape(value)}</text:p></table:table-cell>'
    return out + "<table:covered-table-cell/>" * (span - 1)


def row(cells):
    return '<table:table-row table:style-name="ro">' + "".join(cells) + "</table:table-row>\n"


def table(name, columns, rows):
    cols = "".join(f'<table:table-column table:style-name="{c}"/>' for c in columns)
    return f'<table:table table:name="{escape(name)}">{cols}\n' + "".join(rows) + "</table:table>\n"


def write(path, body):
    with open(path, "w", encoding="utf-8") as f:
        f.write(HEAD + body + TAIL)


def title_rows(title, width, fields):
    """The title line and the fields of the title block, label and blank value pairs."""
    rows = [row([cell(title, "ceT")]), row([])]
    line = []
    for label in fields:
        line += [cell(label, "ceH"), cell(span=2)]
        if len(line) >= width - 2:
            rows.append(row(line))
            line = []
    if line:
        rows.append(row(line))
    rows.append(row([]))
    return rows


BLOCK = ["作業名", "作業機関", "主任技術者", "点検者", "点検年月日", "作業期間"]


def tikei():
    heads = ["図葉名・地区名", "点検箇所", "点検項目", "点検点数", "許容範囲 (m)", "最大較差 (m)",
             "平均二乗誤差 (m)", "判定", "摘要"]
    rows = title_rows("地形測量精度管理表", len(heads), BLOCK)
    rows.append(row([cell(h, "ceH") for h in heads]))
    for k in range(20):
        item = "水平位置" if k % 2 == 0 else "標高"
        rows.append(row([cell(), cell(), cell(item), cell(), cell(style="ce3"), cell(style="ce3"),
                         cell(style="ce3"), cell(), cell()]))
    write("Tikei_SeidoKanri.fods",
          table("地形測量精度管理表", ["cow", "cow", "com", "com", "com", "com", "com", "con", "cow"], rows))


def youtizu():
    heads = ["図面番号", "筆界点 (自)", "筆界点 (至)", "図上距離 (m)", "計算距離 (m)", "較差 (m)",
             "許容範囲 (m)", "判定", "摘要"]
    rows = title_rows("用地図精度管理表", len(heads), BLOCK)
    rows.append(row([cell(h, "ceH") for h in heads]))
    for k in range(25):
        n = len(rows) + 1
        rows.append(row([cell(), cell(), cell(), cell(style="ce3"), cell(style="ce3"),
                         cell(style="ce3", formula=f'IF(OR(D{n}="";E{n}="");"";D{n}-E{n})'),
                         cell(style="ce3"), cell(), cell()]))
    write("YoutiZu_SeidoKanri.fods",
          table("用地図精度管理表", ["com", "com", "com", "com", "com", "com", "com", "con", "cow"], rows))


def hinsitu():
    heads = ["データ品質要素", "データ品質副要素", "評価手法", "適合品質水準", "評価結果", "合否", "摘要"]
    elements = [("完全性", "過剰"), ("完全性", "漏れ"), ("論理一貫性", "書式一貫性"), ("論理一貫性", "位相一貫性"),
                ("位置正確度", "絶対正確度"), ("位置正確度", "相対正確度"), ("時間正確度", "時間妥当性"),
                ("主題正確度", "分類の正しさ"), ("主題正確度", "属性値の正しさ")]
    rows = title_rows("品質評価表", len(heads), BLOCK)
    rows.append(row([cell(h, "ceH") for h in heads]))
    for element, sub in elements:
        rows.append(row([cell(element), cell(sub), cell(), cell(), cell(), cell(), cell()]))
    write("HinsituHyoukaHyo.fods", table("品質評価表", ["cow", "cow", "cow", "cow", "cow", "con", "cow"], rows))


SHEETS = [("KyoukaiTenkan", "境界点間測量 観測手簿"), ("RD_HabakuiTenkan", "用地幅杭点間測量 観測手簿"),
          ("RD_ZyoukenTenkan", "条件点間測量 観測手簿"), ("RD_IPTenkan", "ＩＰ点間測量 観測手簿"),
          ("AxialineTenkan", "中心点間測量 観測手簿")]


def field_sheet(name, title):
    heads = ["No", "測点 (自)", "測点 (至)", "距離 1回目 (m)", "距離 2回目 (m)", "距離 平均 (m)",
             "精度区分 (平地・山地)", "備考"]
    rows = title_rows(title, len(heads), ["作業名", "路線名", "観測年月日", "観測者", "使用器械", "天候"])
    rows.append(row([cell(h, "ceH") for h in heads]))
    for k in range(1, 21):
        rows.append(row([cell(str(k)), cell(), cell(), cell(), cell(), cell(), cell(), cell()]))
    rows.append(row([]))
    rows.append(row([cell("測定できない辺は測定距離に -10.0 を記入する。", span=8)]))
    write(f"{name}.fods", table(title, ["con", "cow", "cow", "com", "com", "com", "cow", "cow"], rows))


if __name__ == "__main__":
    tikei()
    youtizu()
    hinsitu()
    for name, title in SHEETS:
        field_sheet(name, title)
