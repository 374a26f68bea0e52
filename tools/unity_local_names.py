#!/usr/bin/python3
"""Lists the file-local names (in an anonymous namespace, or `static` at namespace
scope) that two source files of one library or program define alike, and the
using-directives a file makes at namespace scope.

Such files cannot share a unity file: the same name twice is a compile error, and,
worse, two helpers of the same name with different parameters become one overload set,
so a call in the later file may silently take the earlier file's helper. A
using-directive outside a function reaches every later file of a unity file.

    tools/unity_local_names.py [--all] [BUILD_DIR] [TARGET_PATTERN]
    tools/unity_local_names.py --plan BATCH REQUEST OUTPUT

With --plan (run by cmake when it configures) it groups the files of each library and
program so that no group holds two files defining a name alike or making different
using-directives: REQUEST holds a line per file (target, a tab, the file), OUTPUT gets
a line per file (the file, a tab, its group). A helper added to a file after the build
was configured is only seen at the next configure (`cmake build`).

Otherwise it reads BUILD_DIR/compile_commands.json (default: build). By default it
checks the files that share unity files in each library and program (ctest runs it so,
and fails on a name found: configure again to regroup); with --all, every file of every
library and program, unity or not (the names the same helper is written under twice). Test files, generated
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


def plan(batch, sources):
    """Unity groups for the files of one target: a file joins the first group with room
    whose files define none of its file-local names and make the same using-directives
    (a directive reaches every later file of a unity file); otherwise it opens a group.
    Returns the group number of each file, in the order given."""
    groups = []  # (names, directives, size)
    numbers = []
    for source in sources:
        names = local_names(source)
        directives = frozenset(n for n in names if n.startswith("using-directive "))
        names -= directives
        for number, (taken, theirs, size) in enumerate(groups):
            if size < batch and theirs == directives and not taken & names:
                taken |= names
                groups[number] = (taken, theirs, size + 1)
                break
        else:
            number = len(groups)
            groups.append((set(names), directives, 1))
        numbers.append(number)
    return numbers


def write_plan(batch, request, output):
    """Reads lines of a target and a file (tab between) and writes, for each file, the
    file and its unity group name (the target, an underscore, a number)."""
    targets = collections.defaultdict(list)
    for line in open(request, encoding="utf-8"):
        if line.strip():
            target, source = line.rstrip("\n").split("\t", 1)
            targets[target].append(source)
    with open(output, "w", encoding="utf-8") as out:
        for target, sources in targets.items():
            for source, number in zip(sources, plan(batch, sources)):
                out.write(f"{source}\t{target}_{number}\n")


def unity_sources(build):
    """The files compiled together, by unity file (named by target and file), read from
    the unity files."""
    units = collections.defaultdict(list)
    for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
        found = re.search(r"/CMakeFiles/([^/]+)\.dir/Unity/(unity_[^/]*)\.cxx$", entry["file"])
        if not found:
            continue
        with open(entry["file"], encoding="utf-8") as unity:
            units[found.group(1) + " " + found.group(2)] += re.findall(r'^#include "([^"]+)"', unity.read(), flags=re.M)
    return units


def all_sources(build):
    """Every file of every library and program, by target, in unity files or not."""
    targets = collections.defaultdict(list)
    for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
        found = re.search(r"(\S*)/CMakeFiles/([^/]+)\.dir/", entry["command"].split(" -o ")[-1])
        if found:
            targets[found.group(2)].append(entry["file"])
    for unit, sources in unity_sources(build).items():
        targets[unit.split(" ")[0]] += sources
    return targets


def main():
    args = sys.argv[1:]
    if args[:1] == ["--plan"]:
        write_plan(int(args[1]), args[2], args[3])
        return 0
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
        if every:
            shared = {name: files for name, files in owners.items()
                      if len(files) > 1 or name.startswith("using-directive ")}
        else:
            # Files of one unity file may make the same using-directives, no others.
            directives = {source: frozenset(n for n in local_names(source) if n.startswith("using-directive "))
                          for source in sources}
            shared = {name: files for name, files in owners.items()
                      if len(files) > 1 and not name.startswith("using-directive ")}
            if len(set(directives.values())) > 1:
                for name, files in owners.items():
                    if name.startswith("using-directive "):
                        shared[name] = files
        shared_total += len(shared)
        if shared:
            print(f"{target}: {len(shared)} names shared or leaked among its {len(set(sources))} files")
            for name, files in sorted(shared.items()):
                print(f"  {name}: {' '.join(files)}")
    print(f"{shared_total} shared local names and leaking using-directives")
    return 1 if shared_total else 0


if __name__ == "__main__":
    sys.exit(main())
