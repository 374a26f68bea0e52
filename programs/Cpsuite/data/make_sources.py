#!/usr/bin/env python3
"""Writes the flat OpenDocument source of the control-point status report form.

The source (Trv_GenkyouTyousa.fods) is committed; the installed workbook is converted from
it once with LibreOffice, so the build itself needs no office suite:

    python3 make_sources.py
    soffice --headless --convert-to xls Trv_GenkyouTyousa.fods

The form is filled by hand in the spreadsheet program: one row per control point of the
work with its state as found in the field. It is one printed form: one A4 landscape page.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
import fods  # noqa: E402
from fods import row, table  # noqa: E402

HEAD = fods.head(10, fods.page(297, 210, margin=10, fit_to_page=True), [
    fods.column_style("co1", 10),
    fods.column_style("co2", 28),
    fods.column_style("co3", 60),
    fods.cell_style("ce0", box=True),
    fods.cell_style("ceT", size=14, bold=True),
    fods.cell_style("ceH", box=True, background="#e0e0e0", align="center"),
], namespaces=())

COLUMNS = ["番号", "点名", "等級", "標識の種類", "所在地", "現況", "処置", "調査年月日", "備考"]
WIDTHS = ["co1", "co2", "co2", "co2", "co3", "co2", "co2", "co2", "co3"]
ROWS = 30


def cell(value=None, style="ce0"):
    return fods.cell(value, style)


def main():
    rows = [
        row([cell("基 準 点 現 況 調 査 報 告 書", "ceT")]),
        row([cell("作業名", "ceH"), cell(), cell(), cell("調査者", "ceH"), cell()]),
        row([cell(None, "Default")]),
        row([cell(c, "ceH") for c in COLUMNS]),
    ]
    rows += [row([cell(str(n))] + [cell() for _ in COLUMNS[1:]]) for n in range(1, ROWS + 1)]
    fods.write("Trv_GenkyouTyousa.fods", HEAD, table("現況調査報告書", WIDTHS, rows))


if __name__ == "__main__":
    main()
