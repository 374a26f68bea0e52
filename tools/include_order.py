#!/usr/bin/env python3
"""Keeps the include blocks of a source file in one order.

    tools/include_order.py [--fix] FILE...

An include block is a run of #include lines at the top level of a file, with only blank
lines and comments between them (a #if, a #define or code ends it: an include that must
come after one of those stays where it is). Inside a block the includes stand in groups,
one blank line between groups, each group sorted by name:
    1. the file's own header (X.h for X.cpp, found by name),
    2. the project's headers ("..."),
    3. Qt's headers (<Q...>),
    4. every other header in angle brackets (the standard library, GoogleTest, Eigen ...).
A comment line right above an include travels with it; a block holding a /* comment is
left as it stands. Without --fix, prints each block
out of order as FILE:LINE and exits 1; with --fix, rewrites the blocks in place.
"""
import os
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)[>"]')


def group_of(path, quote, name):
    if quote == '"':
        stem = os.path.splitext(os.path.basename(path))[0]
        if path.endswith((".cpp", ".cc")) and os.path.splitext(os.path.basename(name))[0] == stem \
                and name.endswith(".h"):
            return 0
        return 1
    if re.match(r"Q[A-Za-z]|Qt", name):
        return 2
    return 3


def blocks(lines):
    """(first, last) line indexes of each include block."""
    found = []
    start = end = None
    pending_comment = False
    in_block_comment = False
    depth = 0
    for i, line in enumerate(lines):
        stripped = line.strip()
        if in_block_comment:
            if "*/" in stripped:
                in_block_comment = False
            continue
        if stripped.startswith("#if"):
            depth += 1
        elif stripped.startswith("#endif"):
            depth -= 1
        if INCLUDE.match(line) and depth == 0:
            if start is None:
                start = i
            end = i
            continue
        if stripped == "" or stripped.startswith("//"):
            continue
        if stripped.startswith("/*"):
            if "*/" not in stripped:
                in_block_comment = True
            continue
        if start is not None:
            found.append((start, end))
            start = end = None
    if start is not None:
        found.append((start, end))
    return found


def ordered(path, lines, first, last):
    """The block's lines in order, or None when it cannot be reordered safely."""
    entries = []      # (group, name, lines)
    carried = []
    if any("/*" in line for line in lines[first:last + 1]):
        return None     # a block comment may hold include lines that are not includes
    for line in lines[first:last + 1]:
        stripped = line.strip()
        m = INCLUDE.match(line)
        if m:
            entries.append((group_of(path, m.group(1), m.group(2)), m.group(2), carried + [line.rstrip()]))
            carried = []
        elif stripped == "":
            if carried:
                return None     # a comment standing alone above a blank line: leave the block
        else:
            carried.append(line.rstrip())
    if carried:
        return None
    out = []
    seen = set()
    for group in range(4):
        members = sorted((e for e in entries if e[0] == group), key=lambda e: (e[1].lower(), e[1]))
        if not members:
            continue
        if out:
            out.append("")
        for _, name, text in members:
            key = tuple(text)
            if key in seen:
                continue
            seen.add(key)
            out.extend(text)
    return out


def check(path, fix=False):
    """Line numbers (1-based) of the blocks out of order; with fix, rewrites them."""
    with open(path, encoding="utf-8", errors="surrogateescape", newline="") as f:
        text = f.read()
    newline = "\r\n" if "\r\n" in text else "\n"
    lines = text.split(newline)
    bad = []
    for first, last in reversed(blocks(lines)):
        want = ordered(path, lines, first, last)
        if want is None:
            continue
        have = [l.rstrip() for l in lines[first:last + 1]]
        if have != want:
            bad.append(first + 1)
            lines[first:last + 1] = want
    if fix and bad:
        with open(path, "w", encoding="utf-8", errors="surrogateescape", newline="") as f:
            f.write(newline.join(lines))
    return sorted(bad)


def main(argv):
    fix = "--fix" in argv
    files = [a for a in argv[1:] if a != "--fix"]
    if not files:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    count = 0
    for path in files:
        for line in check(path, fix):
            count += 1
            if not fix:
                print(f"{path}:{line}: include block out of order")
    if fix:
        print(f"include_order: {count} blocks put in order")
        return 0
    return 1 if count else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
