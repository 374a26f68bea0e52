#!/usr/bin/env python3
"""Holds each source file's namespace to its folder.

    tools/namespaces.py FILE...      (paths from the tree's root)

What a file defines stands in its folder's namespace (or one inside it):
    lib/forms/...            zv::forms          (the shared window bases)
    lib/<d>/forms/...        zv::<d>::forms     (a domain's windows)
    lib/<d>/...              zv::<d>            (a library and its sub-folders)
    programs/Zorvatrine/<area>/...  zv::zorvatrine::<area>
    programs/<P>/...         zv::<p>            (the program's name in lower case)
    monitor/...              zv::sernavisor
Blocks that only declare names ahead (`namespace zv::site { class X; }`) name another
namespace on purpose and are not held. Test folders may also use zv::testing_support,
the namespace of tests/support. Prints FILE:LINE for each block elsewhere; exits 1 on any.
"""
import os
import re
import sys

ZORVATRINE_AREAS = ("plane", "geodesy", "route", "exchange", "precision")
SUITE_ROOTS = ("zv", "zorvatrine", "digitizer", "tabletarea", "sernavisor")


def folder_namespace(path):
    parts = path.replace(os.sep, "/").split("/")
    if parts[0] == "lib" and len(parts) > 2:
        if parts[1] == "forms":
            return "zv::forms"
        if len(parts) > 3 and parts[2] == "forms":
            return f"zv::{parts[1]}::forms"
        return f"zv::{parts[1]}"
    if parts[0] == "programs" and len(parts) > 2:
        if parts[1] == "Zorvatrine":
            if len(parts) > 3 and parts[2] in ZORVATRINE_AREAS:
                return f"zv::zorvatrine::{parts[2]}"
            return "zv::zorvatrine"
        return "zv::" + parts[1].lower()
    if parts[0] == "monitor":
        return "zv::sernavisor"
    return None


# Where a comment or a literal may start; the text between two of them is code.
OPENING = re.compile(r'//|/\*|R"|["\']')
NOT_NEWLINE = re.compile(r"[^\n]")


def blank_comments_and_literals(text):
    out = list(text)
    n = len(text)
    opening = OPENING.search(text)
    while opening:
        i = opening.start()
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out[i:j] = " " * (j - i)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out[i:j] = NOT_NEWLINE.sub(" ", text[i:j])
            i = j
        elif c == "R":
            m = re.match(r'R"([^(\s]*)\(', text[i:i + 20]) if i == 0 or not (
                text[i - 1].isalnum() or text[i - 1] == "_") else None
            if not m:
                i += 1
            else:
                end = text.find(")" + m.group(1) + '"', i)
                end = n if end < 0 else end + len(m.group(1)) + 2
                out[i + 1:end] = NOT_NEWLINE.sub(" ", text[i + 1:end])
                i = end
        elif c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
            i += 1      # a digit separator
        else:
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out[i + 1:min(j, n)] = " " * (min(j, n) - i - 1)
            i = j + 1
        opening = OPENING.search(text, i)
    return "".join(out)


NAMESPACE = re.compile(r"\bnamespace\s+([A-Za-z_]\w*(?:::[A-Za-z_]\w*)*)\s*\{")
AHEAD_ONLY = re.compile(r"^(?:\s*(?:template\s*<[^>]*>\s*)?(?:class|struct|enum(?:\s+class|\s+struct)?)"
                        r"\s+\w+(?:\s*:\s*[\w:]+)?\s*;|\s*using\s+\w+\s*=\s*[^;]+;)*\s*$")


BLOCK_EDGE = re.compile(r"(?<![A-Za-z0-9_])namespace\s+([A-Za-z_]\w*(?:::[A-Za-z_]\w*)*)\s*\{|[{}]")


def top_blocks(clean):
    """(name, offset of the name, body) of each namespace block at the top level."""
    found, stack = [], []
    for m in BLOCK_EDGE.finditer(clean):
        if m.group(1):
            stack.append((m.group(1), m.start(1), m.end()))
        elif m.group(0) == "{":
            stack.append(None)
        elif stack:
            top = stack.pop()
            if top is not None and not any(s is not None for s in stack):
                found.append((top[0], top[1], clean[top[2]:m.start()]))
    return found


def findings(path, text):
    want = folder_namespace(path)
    if want is None:
        return []
    testing = any(p in ("tests", "bench", "testtools") for p in path.split("/"))
    clean = blank_comments_and_literals(text)
    out = []
    for name, offset, body in top_blocks(clean):
        if name.split("::")[0] not in SUITE_ROOTS:
            continue
        if name == want or name.startswith(want + "::"):
            continue
        if testing and (name == "zv::testing_support" or name.startswith("zv::testing_support::")):
            continue
        if AHEAD_ONLY.match(body):
            continue
        line = clean.count("\n", 0, offset) + 1
        out.append(f"{path}:{line}: namespace {name}, but the folder's is {want}")
    return out


def main(argv):
    count = 0
    for path in argv[1:]:
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in findings(path, f.read()):
                print(line)
                count += 1
    return 1 if count else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
