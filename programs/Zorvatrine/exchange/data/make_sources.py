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
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[4] / "tools"))
import fods  # noqa: E402
from fods import cell  # noqa: E402

HEAD = fods.head(8, fods.page(420, 297, margin=10, fit_to_page=True), [
    fods.column_style("coName", 22),
    fods.column_style("coTitle", 16),
    fods.column_style("coNum", 20),
    fods.table_style("ta1"),
    fods.cell_style("ceT", size=14, bold=True),
    fods.cell_style("ceP", underline=True, size=10),
    fods.cell_style("ceH", box=True, background="#e8e8e8", align="center"),
    fods.cell_style("ceM", box=True, extra='fo:border-top="1.5pt solid #000000"', align="end"),
    fods.cell_style("ceN", box=True, align="end"),
    fods.cell_style("ceL", box=True, align="center"),
])

COLUMNS = 19
BLOCKS = 15


def row(cells):
    return fods.row(cells, columns=COLUMNS)


def line(texts, style=None):
    """A header line from its 19 comma-separated fields, as the program writes it."""
    return fods.line(texts, COLUMNS, style)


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
    fods.write(path, HEAD, fods.table("基本シート", columns, rows, style="ta1"))


if __name__ == "__main__":
    base_sheet("K_Nenpo.fods")
