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
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
import fods  # noqa: E402
from fods import cell  # noqa: E402

HEAD = fods.head(9, fods.page(297, 210, margin=8, fit_to_page=True), [
    fods.number_style("N0", 0),
    fods.number_style("N1", 1),
    fods.number_style("N2", 2),
    fods.number_style("N3", 3),
    fods.column_style("coName", 20),
    fods.column_style("coNum", 15),
    fods.column_style("coVol", 19),
    fods.column_style("coEnd", 4),
    fods.table_style("ta1"),
    fods.cell_style("ceT", size=16, bold=True),
    fods.cell_style("ceL", underline=True),
    fods.cell_style("ceH", box=True, background="#e8e8e8", align="center"),
    fods.cell_style("ceS", box=True),
    fods.cell_style("ce0", "N0", box=True, align="end"),
    fods.cell_style("ce1", "N1", box=True, align="end"),
    fods.cell_style("ce2", "N2", box=True, align="end"),
    fods.cell_style("ce3", "N3", box=True, align="end"),
])

COLUMNS = 18


def row(cells):
    return fods.row(cells, columns=COLUMNS)


def line(texts, style=None, styles=None):
    """A header line from its 18 comma-separated fields."""
    return fods.line(texts, COLUMNS, style, styles)


def base_sheet(path):
    blank = "        "
    title = ",,,,,,,," + "\u3000成\u3000\u3000\u3000\u3000果\u3000\u3000\u3000\u3000表\u3000" + ",,,,,,,,,"
    names = ",水系名,,,支川（ダム）名,,,,測量年月日,,,,求積方法,,座標求積法,,,"
    # A heading over two columns is one cell across both: centred in one, it would be cut
    # at the filled cell beside it.
    titles = [("距 離 標 ", 1), ("基準標高", 1), ("杭  頭  標  高", 2), ("最 低 河 床 高", 2), ("平 均 河 床 高", 2),
              ("水面幅", 1), ("断\u3000 面\u3000 積", 2), ("平 均 断 面 積", 2), ("距 離", 1), ("基準標高よりの体積", 2),
              (blank, 1)]
    subtitles = ",".join(["", "", "左\u3000岸", "右\u3000岸", blank, blank, blank, blank, "", blank, blank, blank,
                          blank, "", blank, blank, "と の 差", ""])
    table_style = ["ceH"] * 17 + [None]
    rows = [
        line(title, styles=[None] * 8 + ["ceT"] + [None] * 9),
        line(names, styles=[None, None, "ceL", "ceL", None, None, "ceL", "ceL", None, None, "ceL", "ceL", None, None,
                            None, None, None, None]),
        line(",,,,,,,,,,,,,,,,（＋）堆積,"),
        line(",,,,,,,,,,,,,,,,（－）浸食,"),
        fods.row([cell(text, "ceH", span=span) for text, span in titles] + [cell(None)]),
        line(subtitles, styles=table_style),
    ]
    body = ["ceS", "ce2", "ce3", "ce3", "ce2", "ce2", "ce2", "ce2", "ce2", "ce1", "ce1", "ce1", "ce1", "ce0", "ce0",
            "ce0", "ce0", None]
    for _ in range(25):
        rows.append(row([cell(None, s) for s in body]))
    columns = ["coName"] + ["coNum"] * 13 + ["coVol"] * 3 + ["coEnd"]
    fods.write(path, HEAD, fods.table("基本シート", columns, rows, style="ta1"))


if __name__ == "__main__":
    base_sheet("Sedimentvol.fods")
