#!/usr/bin/env python3
"""The maintainer's map holds: every path named in the table that opens
docs/ARCHITECTURE.md ("Where to look": concept, module, test) exists in the tree, and the
table names at least MIN_CONCEPTS concepts; the folder table of its "Map" lists the
libraries in the order lib/CMakeLists.txt adds them (lower layers first), naming each one;
every other path of the document, in its prose too, exists; each name of the table
"Names served under others" is found in every module its row names; and each program
whose frame (the first include of its main.cpp) is not named after it (MDI<Program>,
MDI_<Program>, <Program>Frame) is named with that frame.

    tools/check_map.py SOURCE_ROOT

Prints one line per problem (a missing path with the concept it stands for, a name its
module does not hold) and exits 1 when there is one or a table is short or gone; exits 0
and says what it checked otherwise."""
import os
import re
import sys

MIN_CONCEPTS = 30
HEADING = "## Where to look"
MAP_HEADING = "## Map"
NAMES_HEADING = "## Names served under others"

# A path of the prose starts at one of the tree's top folders, at a library folder (its
# modules are named from lib/) or at a folder of lib/control (named from there).
ROOT_FOLDERS = ("lib", "programs", "tests", "tools", "fuzz", "monitor", "docs", "cmake")
CONTROL_FOLDERS = ("files", "observations", "checks", "adjust", "books")
# A module is named without its extension.
EXTENSIONS = ("", ".h", ".cpp", ".py", ".md", ".txt")
PATH = re.compile(r"(?<![\w/.:<>*-])([a-z]+/[A-Za-z0-9_./<>*-]*[A-Za-z0-9_>*])")


def table_rows(text, heading=HEADING):
    """The rows of the first table after the heading, as lists of cells, without the
    header row and its rule."""
    start = text.find(heading)
    if start < 0:
        return None
    rows = []
    in_table = False
    for line in text[start + len(heading):].splitlines():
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


def prose_paths(text, root):
    """Every path the document names, as it is written and as it is found from the root,
    in the order of the text, each once. A template path (`lib/<d>/forms`, `*.sav`)
    names no one file and is left out."""
    libraries = set(os.listdir(os.path.join(root, "lib"))) if os.path.isdir(os.path.join(root, "lib")) else set()
    found = {}
    for written in PATH.findall(text):
        if "<" in written or "*" in written:
            continue
        first = written.split("/")[0]
        if first in ROOT_FOLDERS:
            found.setdefault(written, written)
        elif first in libraries:
            found.setdefault(written, "lib/" + written)
        elif first in CONTROL_FOLDERS:
            found.setdefault(written, "lib/control/" + written)
    return list(found.items())


def check_prose_paths(text, root):
    """The problems of the document's paths: one line for each that names nothing in the
    tree (neither a file or folder nor a module without its extension); and their count."""
    problems = []
    paths = prose_paths(text, root)
    for written, path in paths:
        path = path.rstrip("/")
        if not any(os.path.exists(os.path.join(root, path + ext)) for ext in EXTENSIONS):
            problems.append(f"{written} does not exist" + ("" if written == path else f" (as {path})"))
    return problems, len(paths)


def check_names(text, root):
    """The problems of the table of names served under others: a row without its name or
    its module, a module that does not exist and a module that does not hold the name as a
    word; and the number of names checked."""
    rows = table_rows(text, NAMES_HEADING)
    if rows is None:
        return [f"docs/ARCHITECTURE.md has no \"{NAMES_HEADING}\" table"], 0
    problems = []
    for cells in rows:
        names = [n for n in re.findall(r"`([^`]+)`", cells[0])] if cells else []
        modules = paths_of(cells[1]) if len(cells) > 1 else []
        if not names or not modules:
            problems.append(f"row without name and module: | {' | '.join(cells)} |")
            continue
        for module in modules:
            file = os.path.join(root, module)
            if not os.path.isfile(file):
                problems.append(f"{names[0]}: {module} does not exist")
                continue
            with open(file, encoding="utf-8", errors="replace") as f:
                held = f.read()
            for name in names:
                if not re.search(r"(?<!\w)" + re.escape(name) + r"(?!\w)", held):
                    problems.append(f"{name}: {module} does not hold the name")
    return problems, len(rows)


def program_frames(root):
    """Each program folder and the header its main.cpp includes first, by program name."""
    frames = {}
    programs = os.path.join(root, "programs")
    for name in sorted(os.listdir(programs)) if os.path.isdir(programs) else []:
        main = os.path.join(programs, name, "main.cpp")
        if not os.path.isfile(main):
            continue
        with open(main, encoding="utf-8", errors="replace") as f:
            match = re.search(r'^#include "([^"]+)\.h"', f.read(), re.M)
        if match:
            frames[name] = os.path.basename(match.group(1))
    return frames


def check_frames(text, root):
    """The problems of the frames named otherwise than their program: a program whose
    frame is not MDI<P>, MDI_<P> or <P>Frame and which the document does not name with
    its frame (the program's name, then within a few words the frame in backticks)."""
    problems = []
    for program, frame in program_frames(root).items():
        if frame in (f"MDI{program}", f"MDI_{program}", f"{program}Frame"):
            continue
        if not re.search(re.escape(program) + r"[^`.;]{0,60}`" + re.escape(frame) + "`", text):
            problems.append(f"{program}: its frame {frame} (first include of its main.cpp) is not named with it")
    return problems


def cmake_library_order(cmake_text):
    """The library folders of lib/CMakeLists.txt's foreach, in the order it adds them."""
    match = re.search(r"foreach\(\s*dir\s+([^)]*)\)", cmake_text)
    return match.group(1).split() if match else []


def check_map_order(text, cmake_text):
    """The problems of the Map's folder table against the library order of lib/CMakeLists.txt:
    a folder named out of that order, a folder the build adds that the table does not name,
    and a folder the table names that the build does not add. A row `lib/<domain>/forms`
    stands for the forms folders of the domains its second cell names."""
    order = cmake_library_order(cmake_text)
    if not order:
        return ["lib/CMakeLists.txt has no foreach over the library folders"]
    rows = table_rows(text, MAP_HEADING)
    if rows is None:
        return [f"docs/ARCHITECTURE.md has no \"{MAP_HEADING}\" table"]
    problems = []
    named = set()
    last = None  # (index, folder) of the last folder named
    for cells in rows:
        folders = [p[len("lib/"):].rstrip("/") for p in re.findall(r"`(lib/[^`]+)`", cells[0])]
        for folder in folders:
            if folder == "<domain>/forms":
                for domain in re.findall(r"[a-z]+", cells[1] if len(cells) > 1 else ""):
                    if f"{domain}/forms" in order:
                        named.add(f"{domain}/forms")
                continue
            if folder not in order:
                problems.append(f"lib/{folder} is in the Map but not in lib/CMakeLists.txt")
                continue
            named.add(folder)
            index = order.index(folder)
            if last is not None and index < last[0]:
                problems.append(f"lib/{folder} is listed after lib/{last[1]}, "
                                "but lib/CMakeLists.txt adds it before")
            last = (index, folder)
    for folder in order:
        if folder not in named:
            problems.append(f"lib/{folder} is added by lib/CMakeLists.txt but not in the Map")
    return problems


def main(argv):
    if len(argv) != 2:
        print(next(line.strip() for line in __doc__.splitlines() if "check_map.py" in line))
        return 2
    root = argv[1]
    with open(os.path.join(root, "docs", "ARCHITECTURE.md"), encoding="utf-8") as f:
        text = f.read()
    problems, concepts = check(text, root)
    with open(os.path.join(root, "lib", "CMakeLists.txt"), encoding="utf-8") as f:
        problems += check_map_order(text, f.read())
    path_problems, paths = check_prose_paths(text, root)
    name_problems, names = check_names(text, root)
    problems += path_problems + name_problems + check_frames(text, root)
    for line in problems:
        print(line)
    if problems:
        return 1
    print(f"map: {concepts} concepts, every module and test path exists; the Map follows the library order; "
          f"{paths} paths of the document exist; {names} names served under others are held by their modules; "
          "every frame named otherwise than its program is named")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
