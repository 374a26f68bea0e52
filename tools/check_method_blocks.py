#!/usr/bin/env python3
"""Every module that computes a figure says how: the header of each module of lib/ and
programs/ whose source computes (a trigonometric function or a square root of the
standard library, or one of the suite's geometric, projection, area or least-squares
routines) opens with a comment that states its method, validity and accuracy, found by
the word "accuracy" in that opening comment. A module that calls such a routine without
computing a figure a surveyor reads (a drawing, a window, a search) is named in EXEMPT
with the reason; an exemption that is gone or no longer computes is reported too, so the
list stays true.

    tools/check_method_blocks.py SOURCE_ROOT

Prints one line per header without its block and per stale exemption, and exits 1 when
there is one; exits 0 and says how many headers it checked otherwise."""
import os
import re
import sys

COMPUTES = re.compile(
    r"std::(?:sqrt|sin|cos|tan|atan|atan2|asin|acos|hypot)\("
    r"|::(?:Gyaku|Kouten_2|Kouten_4|Z_Area|K_Area|Matrix|Hoikaku|Latlonplane|XY_BL|ST_Hosei|Jyuusin|ArcSin|ArcCos)\(")

# Headers whose source computes only what no surveyor reads as a result.
EXEMPT = {
    "lib/text/RuntimeError.h": "the checked square root and arcsines raise faults, they give no figure",
    "lib/dxf/bas_DXF_DataSakusei.h": "the sheet frame, north arrow and grid of a drawing",
    "lib/plot/PlotLinks.h": "where the plot draws its links and labels",
    "programs/Pointregistry/PointSearch.h": "a search criterion (points at one place), not a result",
    "programs/Prepcalc/OpenTraverseWindow.h": "a window: its figures are AngleConstructions'",
    "programs/Replotting/CornerSetSketches.h": "the fixed sketches of the corner-set windows",
}


def opening_comment(text):
    """The comment lines right after `#pragma once`, joined."""
    lines = text.splitlines()
    start = 1 if lines and lines[0].strip() == "#pragma once" else 0
    comment = []
    for line in lines[start:]:
        if not line.startswith("//"):
            break
        comment.append(line[2:])
    return "\n".join(comment)


def modules(root):
    """The headers of lib/ and programs/ (tests, benchmarks and windows left out) whose
    source beside them computes, as paths from the root, sorted."""
    found = []
    for top in ("lib", "programs"):
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = [d for d in dirs if d not in ("tests", "bench", "forms", "testing")]
            for name in files:
                if not name.endswith(".cpp") or name.startswith("frm"):
                    continue
                header = os.path.join(folder, name[:-4] + ".h")
                if not os.path.isfile(header):
                    continue
                with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                    if COMPUTES.search(f.read()):
                        found.append(os.path.relpath(header, root).replace(os.sep, "/"))
    return sorted(found)


def check(root, exempt=None):
    """The problems, one line each, and the number of headers checked."""
    exempt = EXEMPT if exempt is None else exempt
    problems = []
    computing = modules(root)
    for path in computing:
        if path in exempt:
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            if "accuracy" not in opening_comment(f.read()).lower():
                problems.append(f"{path}: its opening comment does not state method, validity and accuracy")
    for path in sorted(exempt):
        if path not in computing:
            problems.append(f"{path}: exempt, but it is gone or computes nothing any more")
    return problems, len(computing) - len([p for p in computing if p in exempt])


def main(argv):
    if len(argv) != 2:
        print(next(line.strip() for line in __doc__.splitlines() if "check_method_blocks.py" in line))
        return 2
    problems, checked = check(argv[1])
    for line in problems:
        print(line)
    if problems:
        return 1
    print(f"method blocks: {checked} computing headers state method, validity and accuracy")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
