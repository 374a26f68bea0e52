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
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[4] / "tools"))
import fods  # noqa: E402
from fods import table  # noqa: E402

HEAD = fods.head(10, fods.page(297, 210, margin=10, fit_to_page=True), [
    fods.number_style("N3", 3),
    fods.column_style("cow", 40),
    fods.column_style("com", 30),
    fods.column_style("con", 12),
    fods.row_style("ro", 6.5),
    fods.cell_style("ce0", box=True),
    fods.cell_style("ceT", size=16, bold=True),
    fods.cell_style("ceH", box=True, background="#e0e0e0", extra='style:vertical-align="middle"', align="center"),
    fods.cell_style("ce3", "N3", box=True),
], namespaces=("number", "of"))


def cell(value=None, style="ce0", formula=None, span=1):
    return fods.cell(value, style, formula, span)


def row(cells):
    return fods.row(cells, "ro")


def write(path, body):
    fods.write(path, HEAD, body)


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
