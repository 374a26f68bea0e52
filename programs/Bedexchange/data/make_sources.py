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
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
import fods  # noqa: E402

HEAD = fods.head(9, fods.page(297, 210, margin=8, fit_to_page=True), [
    fods.number_style("N0", 0),
    fods.number_style("N2", 2),
    fods.number_style("N3", 3),
    fods.column_style("coName", 20),
    fods.column_style("coNum", 16),
    fods.column_style("coText", 32),
    fods.column_style("coGap", 5),
    fods.table_style("ta1"),
    fods.cell_style("ceT", size=14, bold=True),
    fods.cell_style("ceH", box=True, background="#e8e8e8", align="center"),
    fods.cell_style("ceS", box=True),
    fods.cell_style("ce0", "N0", box=True, align="end"),
    fods.cell_style("ce2", "N2", box=True, align="end"),
    fods.cell_style("ce3", "N3", box=True, align="end"),
])


def line(texts, columns, style=None, first=None):
    """A heading line from its comma-separated fields, as the program writes it; a short
    line ends in empty cells, `first` styles its first cell."""
    styles = [first] + [style] * (columns - 1) if first else None
    return fods.line(texts, columns, style, styles, pad=True)


def body(styles, count):
    return [fods.row([fods.cell(None, s) for s in styles])] * count


def book(path, columns, rows):
    fods.write(path, HEAD, fods.table("基本シート", columns, rows, style="ta1"))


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
