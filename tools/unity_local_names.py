#!/usr/bin/python3
"""Lists the file-local names (in an anonymous namespace, or `static` at namespace
scope) that two source files of one library or program define alike, and the
using-directives a file makes at namespace scope.

Such files cannot share a unity file: the same name twice is a compile error, and,
worse, two helpers of the same name with different parameters become one overload set,
so a call in the later file may silently take the earlier file's helper. Libraries and
programs compile file by file until their shared names are gone; this is the list to
work through (rename one side, or move the helper to a shared header once). A
using-directive outside a function reaches every later file of a unity file: it moves
into the functions that need it.

    tools/unity_local_names.py [--all] [BUILD_DIR] [TARGET_PATTERN]

Reads BUILD_DIR/compile_commands.json (default: build). By default it checks the files
that share unity files in each library and program (ctest runs it so, and fails on a
name found); with --all, every file of every library and program, unity or not (what
stands between a target of ZV_UNITY_LATER and its unity files). Test files, generated
files and precompiled-header donors are left out. The scan is textual (comments and strings
stripped, braces counted), so it may miss a name declared in an unusual way; the
compiler still rejects a same-signature clash."""
import collections
import json
import os
import re
import sys

KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "operator", "sizeof", "decltype"}


def strip(text):
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = re.sub(r'R"([^(]*)\(.*?\)\1"', '""', text, flags=re.S)
    text = re.sub(r'"(\\.|[^"\\\n])*"', '""', text)
    text = re.sub(r"'(\\.|[^'\\\n])*'", "''", text)
    return re.sub(r"^\s*#[^\n]*", "", text, flags=re.M)


def local_names(path):
    text = strip(open(path, encoding="utf-8", errors="replace").read())
    names = set()
    scopes = []  # "anon", "ns" or "other", innermost last
    last = 0
    for match in re.finditer(r"[{};]", text):
        head = text[last:match.start()].strip()
        last = match.end()
        at_namespace = all(s in ("anon", "ns") for s in scopes)
        anonymous = at_namespace and "anon" in scopes
        local = anonymous or re.match(r"(inline\s+|constexpr\s+)*static\s", head) is not None
        if match.group() == "{":
            if re.search(r"\bnamespace\s*$", head):
                scopes.append("anon")
                continue
            if re.search(r"\bnamespace\s+[\w:]+\s*$", head) or head.startswith('extern ""'):
                scopes.append("ns")
                continue
            scopes.append("other")
        elif match.group() == "}":
            if scopes:
                scopes.pop()
            continue
        if at_namespace and match.group() == ";" and re.match(r"using\s+namespace\s", head):
            names.add("using-directive " + head.split()[-1])
            continue
        # A namespace alias may be made again to the same namespace.
        if not (at_namespace and local and head) or head.startswith(("using", "typedef", "template", "friend", "namespace")):
            continue
        kind = re.search(r"\b(class|struct|union|enum(\s+class)?)\s+(\w+)[^()]*$", head)
        if kind:
            names.add(kind.group(3))
            continue
        call = re.search(r"(\w+)\s*\(", head)
        assign = re.search(r"(\w+)\s*(\[[^\]]*\])?\s*(=|$|\{)", head)
        if call and (not assign or call.start() < assign.start()) and call.group(1) not in KEYWORDS:
            names.add(call.group(1))
        elif assign:
            names.add(assign.group(1))
    return names


def unity_sources(build):
    """The files compiled in unity files, by target, read from the unity files."""
    targets = collections.defaultdict(list)
    for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
        found = re.search(r"/CMakeFiles/([^/]+)\.dir/Unity/unity_[^/]*\.cxx$", entry["file"])
        if not found:
            continue
        with open(entry["file"], encoding="utf-8") as unity:
            targets[found.group(1)] += re.findall(r'^#include "([^"]+)"', unity.read(), flags=re.M)
    return targets


def all_sources(build):
    """Every file of every library and program, by target."""
    targets = collections.defaultdict(list)
    for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
        found = re.search(r"(\S*)/CMakeFiles/([^/]+)\.dir/", entry["command"].split(" -o ")[-1])
        if found:
            targets[found.group(2)].append(entry["file"])
    return targets


def main():
    args = sys.argv[1:]
    every = "--all" in args
    args = [a for a in args if a != "--all"]
    build = args[0] if args else "build"
    pattern = re.compile(args[1]) if len(args) > 1 else None
    targets = collections.defaultdict(list)
    for target, sources in (all_sources(build) if every else unity_sources(build)).items():
        for source in sources:
            if re.search(r"/tests?/|/Unity/|_autogen/|/zv_pch/|/fuzz/|/bench/", source):
                continue
            if not pattern or pattern.search(target):
                targets[target].append(source)
    shared_total = 0
    for target, sources in sorted(targets.items()):
        owners = collections.defaultdict(list)
        for source in sorted(set(sources)):
            for name in local_names(source):
                owners[name].append(os.path.relpath(source))
        shared = {name: files for name, files in owners.items()
                  if len(files) > 1 or name.startswith("using-directive ")}
        shared_total += len(shared)
        if shared:
            print(f"{target}: {len(shared)} names shared or leaked among its {len(set(sources))} files")
            for name, files in sorted(shared.items()):
                print(f"  {name}: {' '.join(files)}")
    print(f"{shared_total} shared local names and leaking using-directives")
    return 1 if shared_total else 0


if __name__ == "__main__":
    sys.exit(main())
