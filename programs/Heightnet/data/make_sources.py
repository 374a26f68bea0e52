#!/usr/bin/env python3
"""Writes the flat OpenDocument sources of the levelling workbooks and check sheet.

The sources (*.fods) are committed; the installed files are converted from them once with
LibreOffice, so the build itself needs no office suite:

    python3 make_sources.py
    soffice --headless --convert-to xls *.fods   (the three workbooks)
    soffice --headless --convert-to pdf Level_Tenken.fods

The observation result workbook is laid out for its CSV export (saved as Shift-JIS text):
five title lines, then route blocks. A route line holds the year in column D, the route
name in half-width parentheses in column E ("(1)") and 0 in column P. Each point takes two
lines: the point line (name in E, its running number in P) and the values line under it
(observer A, month and day m.dd in D, distance km F, first run H, second run I as observed
on the way back, rod correction mm K, latitude DDMM.m M, old observation date N, old height
difference O). The end point of a route has an empty values line.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
import fods  # noqa: E402
from fods import row, table  # noqa: E402

STYLES = [
    fods.number_style("N1", 1),
    fods.number_style("N3", 3),
    fods.number_style("N4", 4),
    fods.number_style("N2", 2),
    fods.column_style("co1", 22),
    fods.column_style("co2", 16),
    fods.column_style("co3", 50),
    fods.cell_style("ce0", box=True),
    fods.cell_style("ceT", size=14, bold=True),
    fods.cell_style("ceH", box=True, background="#e0e0e0", align="center"),
    fods.cell_style("ce1", "N1", box=True),
    fods.cell_style("ce2", "N2", box=True),
    fods.cell_style("ce3", "N3", box=True),
    fods.cell_style("ce4", "N4", box=True),
    fods.page_break_row_style("roP"),
]
# Each printed form on the pages it has: the field book and the check sheet on one
# A4 landscape page, the result table with its sixteen columns across one page and
# each route block on a page of its own under the repeated title and column heads.
ONE_PAGE = fods.head(10, fods.page(297, 210, margin=10, fit_to_page=True), STYLES, namespaces=("number", "of"))
ROUTES = 3
ACROSS = fods.head(10, fods.page(297, 210, margin=10, pages_down=ROUTES), STYLES, namespaces=("number", "of"))


def cell(value=None, style="ce0", formula=None):
    return fods.cell(value, style, formula)


def write(path, body, head=ONE_PAGE):
    fods.write(path, head, body)


def result_table(decimals, path, sample=None):
    """The observation result table; `sample` fills its first routes (for the test fixture):
    a list of (year, route cell, [(point, values or None)]), values a dict by column letter."""
    hstyle = "ce4" if decimals == 4 else "ce3"
    rows = [
        row([cell("水準測量観測成果表", "ceT")] + [cell(None, "Default")] * 15),
        row([cell(f"（高低差 小数{decimals}位）", "Default")] + [cell(None, "Default")] * 15),
        row([cell("作業名", "ceH"), cell(None), cell(None), cell(None), cell(None), cell(None)] + [cell(None, "Default")] * 10),
        row([cell(t, "ceH") for t in ("観測者", "天候", "時刻", "年 / 月日", "路線 / 測点", "距離 km", "",
                                      "往 高低差 m", "復 高低差 m", "較差 mm", "標尺補正 mm", "", "緯度 DDMM.m",
                                      "旧観測日", "旧高低差 m", "区分")]),
        row([cell("（路線の行：D 年、E (路線名)）", "Default")] + [cell(None, "Default")] * 15),
    ]
    letters = "ABCDEFGHIJKLMNOP"
    styles = [None, None, None, "ce2", None, "ce3", None, hstyle, hstyle, "ce1", "ce1", None, "ce1", "ce4", hstyle, None]
    for b in range(ROUTES):
        route = sample[b] if sample and b < len(sample) else None
        rows.append(row([cell(None)] * 3 + [cell(route[0] if route else None), cell(route[1] if route else None)]
                        + [cell(None)] * 10 + [cell(0)], "roP" if b > 0 else None))
        points = route[2] if route else []
        for n in range(1, 21):
            point = points[n - 1] if n <= len(points) else None
            rows.append(row([cell(None)] * 4 + [cell(point[0] if point else None)] + [cell(None)] * 10 + [cell(n)]))
            r = len(rows) + 1
            values = (point[1] if point else None) or {}
            cells = []
            for i, letter in enumerate(letters):
                style = styles[i] or "ce0"
                if letter == "J":
                    cells.append(cell(None, style, f'IF(AND([.H{r}]="";[.I{r}]="");"";ROUND(([.H{r}]+[.I{r}])*1000;1))'))
                else:
                    cells.append(cell(values.get(letter), style))
            rows.append(row(cells))
    write(path, table("観測成果表", ["co1"] * 16, rows, header_rows=5), ACROSS)


def field_book(path):
    rows = [
        row([cell("水準測量手簿", "ceT")] + [cell(None, "Default")] * 7),
        row([cell(t, "ceH") for t in ("作業名", "", "路線名", "", "観測日", "", "天候", "")]),
        row([cell(t, "ceH") for t in ("観測者", "", "器械", "", "標尺", "", "記帳者", "")]),
        row([cell(t, "ceH") for t in ("測点", "距離 m", "後視 m", "前視 m", "比高 m", "累計比高 m", "標尺補正 mm", "備考")]),
    ]
    for n in range(5, 45):
        prev = f"[.F{n - 1}]" if n > 5 else "0"
        rows.append(row([cell(None), cell(None, "ce1"), cell(None, "ce4"), cell(None, "ce4"),
                         cell(None, "ce4", f'IF(OR([.C{n}]="";[.D{n}]="");"";[.C{n}]-[.D{n}])'),
                         cell(None, "ce4", f'IF([.E{n}]="";"";{prev if n == 5 else "N(" + prev + ")"}+[.E{n}])'),
                         cell(None, "ce1"), cell(None)]))
    rows.append(row([cell("合計", "ceH"), cell(None, "ce1", "SUM([.B5:.B44])"), cell(None, "ce4", "SUM([.C5:.C44])"),
                     cell(None, "ce4", "SUM([.D5:.D44])"), cell(None, "ce4", "SUM([.E5:.E44])"), cell(None),
                     cell(None, "ce1", "SUM([.G5:.G44])"), cell(None)]))
    write(path, table("手簿", ["co2"] * 7 + ["co3"], rows))


def check_sheet(path):
    blank = [cell(None)] * 5
    rows = [
        row([cell("レベルの点検調整", "ceT")] + [cell(None, "Default")] * 4),
        row([cell(t, "ceH") for t in ("点検日", "", "点検者", "", "")]),
        row([cell(t, "ceH") for t in ("レベル（器械番号）", "", "標尺（番号）", "", "")]),
        row([cell("点検方法：二点の標尺 A, B の中央 (1) と A の近く (2) に据えて読み取る", "Default")] + [cell(None, "Default")] * 4),
        row([cell(t, "ceH") for t in ("据付位置", "A の読み a", "B の読み b", "a − b", "備考")]),
        row([cell("(1) 中央")] + blank[1:]),
        row([cell("(2) A の近く")] + blank[1:]),
        row([cell("視準線誤差 e = (a2 − b2) − (a1 − b1)", "Default")] + [cell(None, "Default")] * 4),
        row([cell(t, "ceH") for t in ("A − B の距離 m", "e mm", "許容範囲 mm", "判定", "調整の有無")]),
        row(blank),
        row([cell("調整後の再点検", "ceH")] + [cell(None, "ceH")] * 4),
        row([cell("(1) 中央")] + blank[1:]),
        row([cell("(2) A の近く")] + blank[1:]),
        row([cell("備考", "ceH")] + [cell(None)] * 4),
    ]
    write(path, table("点検調整", ["co3"] + ["co1"] * 4, rows))


if __name__ == "__main__":
    field_book("Level_Syubo.fods")
    result_table(4, "Level_KansokuSeika1.fods")
    result_table(3, "Level_KansokuSeika2.fods")
    check_sheet("Level_Tenken.fods")
    # A filled copy for the import test: its CSV export is a test fixture.
    result_table(4, "../tests/ResultTableSample.fods", [
        (2019, "(1)", [("BM1", {"A": "山田", "D": 8.06, "F": 0.512, "H": 1.2345, "I": -1.2349, "K": 0.3,
                                "M": 3504.6, "N": 2010.0801, "O": 1.2}),
                       ("1-1", {"A": "山田", "D": 8.07, "F": 0.3, "H": 0.123, "I": -0.1234, "K": 0.1}),
                       ("J1", None)]),
        (2019, "(12)", [("J1", {"A": "鈴木", "D": 8.1, "F": 1.0, "H": -2.5, "I": 2.5003, "M": 3505.0}),
                        ("BM2", None)]),
    ])
