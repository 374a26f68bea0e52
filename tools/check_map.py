#!/usr/bin/env python3
"""The maintainer's map holds: every path named in the table that opens
docs/ARCHITECTURE.md ("Where to look": concept, module, test) exists in the tree, and the
table names at least MIN_CONCEPTS concepts.

    tools/check_map.py SOURCE_ROOT

Prints one line per missing path (with the concept it stands for) and exits 1 when a path
is missing or the table is short or gone; exits 0 and says how many concepts it checked
otherwise."""
import os
import re
import sys

MIN_CONCEPTS = 30
HEADING = "## Where to look"


def table_rows(text):
    """The rows of the first table after the heading, as lists of cells, without the
    header row and its rule."""
    start = text.find(HEADING)
    if start < 0:
        return None
    rows = []
    in_table = False
    for line in text[start + len(HEADING):].splitlines():
        if line.startswith("## "):
            break
        if line.startswith("|"):
            in_table = True
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            rows.append(cells)
        elif in_table:
            break
    # The header row and the rule under it.
    return rows[2:] if len(rows) >= 2 else []


def paths_of(cell):
    """The paths a cell names: the backticked texts holding a "/"."""
    return [p for p in re.findall(r"`([^`]+)`", cell) if "/" in p]


def check(text, root):
    """The problems found, one line each (empty when the map holds), and the number of
    concepts in the table."""
    rows = table_rows(text)
    if rows is None:
        return [f"docs/ARCHITECTURE.md has no \"{HEADING}\" table"], 0
    problems = []
    for cells in rows:
        if len(cells) < 3:
            problems.append(f"row without concept, module and test: | {' | '.join(cells)} |")
            continue
        named = paths_of(cells[1]) + paths_of(cells[2])
        if not paths_of(cells[1]):
            problems.append(f"{cells[0]}: no module path")
        if not paths_of(cells[2]):
            problems.append(f"{cells[0]}: no test path")
        for path in named:
            if not os.path.exists(os.path.join(root, path)):
                problems.append(f"{cells[0]}: {path} does not exist")
    if len(rows) < MIN_CONCEPTS:
        problems.append(f"the table names {len(rows)} concepts, fewer than {MIN_CONCEPTS}")
    return problems, len(rows)


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[3].strip())
        return 2
    root = argv[1]
    with open(os.path.join(root, "docs", "ARCHITECTURE.md"), encoding="utf-8") as f:
        problems, concepts = check(f.read(), root)
    for line in problems:
        print(line)
    if problems:
        return 1
    print(f"map: {concepts} concepts, every module and test path exists")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
