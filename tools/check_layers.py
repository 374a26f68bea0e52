#!/usr/bin/env python3
"""Holds the source tree to its layers.

    tools/check_layers.py LAYERS_TXT SOURCE_ROOT

LAYERS_TXT is what cmake writes when it configures (build/layers.txt, see
cmake/Layers.cmake): each target, its source files and every target it links.

1. Every `#include "..."` of every source file of those targets is resolved as the
   compiler does (the including file's folder, then the folders its target's compile
   searches, in their order; a target naming none searches lib/, tests/support and its
   own folder). A header that is a source of another library must belong to a
   target the includer links, directly or through others; otherwise the includer uses a
   library above it or beside it:
       lib/site/X.cpp:12: includes lib/forms/Y.h of zv_forms, which zv_site does not link
   Headers of no target (tests/support, generated files) are not held to anything.
2. No include cycle between the modules of lib/ (a module is a path without .h or .cpp;
   A depends on B when A.h or A.cpp includes B.h; test, bench and ui/testing files are
   left out):
       include cycle: site/A -> site/B -> site/A

3. An include outside lib/ whose name is a header of lib/ must reach that header: a file
   of the includer's own program found first under the same name hides it:
       programs/P/Main.cpp:3: "route/X.h" is programs/P/route/X.h, which hides lib/route/X.h

4. Where lib/CMakeLists.txt lists its folders in a `foreach(dir ...)` (lower layers first),
   no library of one of those folders links a library of a folder listed after it:
       zv_site links zv_forms, which lib/CMakeLists.txt lists above it
4. What a source file defines stands in its folder's namespace (tools/namespaces.py):
       lib/plot/X.h:10: namespace zv::forms, but the folder's is zv::plot
5. Include blocks stand in their fixed order (tools/include_order.py, which also puts them
   in order with --fix):
       lib/site/X.cpp:3: include block out of order

Exits 1 on any finding, 0 on none, after a one-line summary.
"""
import collections
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import include_order  # noqa: E402
import namespaces  # noqa: E402

INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')
LIBRARY_TYPES = {"STATIC_LIBRARY", "SHARED_LIBRARY", "MODULE_LIBRARY", "OBJECT_LIBRARY",
                 "INTERFACE_LIBRARY"}
# Cycles listed for one tangle of modules that include each other, round about.
CYCLES_SHOWN = 20


class Target:
    def __init__(self, name, kind, folder):
        self.name = name
        self.kind = kind
        self.folder = folder
        self.sources = []
        self.links = set()
        self.folders = []


def read_layers(path):
    targets = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            fields = line.rstrip("\r\n").split("\t")
            if fields == [""]:
                continue
            if fields[0] == "target" and len(fields) == 4:
                targets.append(Target(fields[1], fields[2], os.path.normpath(fields[3])))
            elif fields[0] in ("source", "link", "include") and len(fields) == 2 and targets:
                if fields[0] == "source":
                    targets[-1].sources.append(os.path.normpath(fields[1]))
                elif fields[0] == "link":
                    targets[-1].links.add(fields[1])
                else:
                    targets[-1].folders.append(os.path.normpath(fields[1]))
            else:
                raise SystemExit(f"{path}:{number}: not a line of a layers file: {line.rstrip()}")
    return targets


_INCLUDES = {}


def includes(path):
    """The quoted includes of a file, as (line number, name), comments left out."""
    cache = _INCLUDES
    if path not in cache:
        found = []
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError:
            text = ""  # a generated file not made yet
        in_comment = False
        for number, line in enumerate(text.splitlines(), 1):
            if in_comment:
                end = line.find("*/")
                if end < 0:
                    continue
                line = line[end + 2:]
                in_comment = False
            # Block comments opened on this line; what is left before them may be code.
            code = ""
            rest = line
            while True:
                start = rest.find("/*")
                cut = rest.find("//")
                if start < 0 or (0 <= cut < start):
                    code += rest
                    break
                code += rest[:start]
                end = rest.find("*/", start + 2)
                if end < 0:
                    in_comment = True
                    break
                rest = rest[end + 2:]
            match = INCLUDE.match(code)
            if match:
                found.append((number, match.group(1)))
        cache[path] = found
    return cache[path]


class Resolver:
    def __init__(self, root):
        self.root = root
        self.lib = os.path.join(root, "lib")
        self.support = os.path.join(root, "tests", "support")
        self.exists = {}

    def isfile(self, path):
        if path not in self.exists:
            self.exists[path] = os.path.isfile(path)
        return self.exists[path]

    def resolve(self, includer, name, target=None):
        # As the compiler looks: the includer's folder, then the folders the target's
        # compile searches, in their order (a program folder searched before lib/ hides
        # lib's header of the same name, and the check must see the one compiled). A
        # target that names no folders (and a lib/ module seen on its own) searches lib/,
        # tests/support and its own folder.
        folders = [os.path.dirname(includer)]
        if target and target.folders:
            folders += target.folders
        else:
            folders += [self.lib, self.support]
            if target:
                folders.append(target.folder)
        for folder in folders:
            candidate = os.path.normpath(os.path.join(folder, name))
            if self.isfile(candidate):
                return candidate
        return None


def shown(path, root):
    relative = os.path.relpath(path, root)
    return path if relative.startswith("..") else relative


def check_links(targets, resolver, root):
    owners = collections.defaultdict(set)
    for target in targets:
        if target.kind in LIBRARY_TYPES:
            for source in target.sources:
                owners[source].add(target.name)
    findings = []
    files = set()
    for target in targets:
        for source in target.sources:
            files.add(source)
            for number, name in includes(source):
                header = resolver.resolve(source, name, target)
                if header is None or header not in owners:
                    continue
                owning = owners[header]
                if target.name in owning or owning & target.links:
                    continue
                findings.append(f"{shown(source, root)}:{number}: includes {shown(header, root)} "
                                f"of {' or '.join(sorted(owning))}, which {target.name} does not link")
    return findings, len(files)


def check_shadows(targets, resolver, root):
    """Includes outside lib/ that name a header of lib/ but reach a file of their own
    program first: the program's file hides the library's, and a header added there
    later would be compiled in its place without a word."""
    findings = []
    seen = set()
    for target in targets:
        for source in target.sources:
            if source.startswith(resolver.lib + os.sep) or (source, target.name) in seen:
                continue
            seen.add((source, target.name))
            for number, name in includes(source):
                in_lib = os.path.normpath(os.path.join(resolver.lib, name))
                if not in_lib.startswith(resolver.lib + os.sep) or not resolver.isfile(in_lib):
                    continue
                header = resolver.resolve(source, name, target)
                if header is not None and header != in_lib:
                    findings.append(f"{shown(source, root)}:{number}: \"{name}\" is {shown(header, root)}, "
                                    f"which hides {shown(in_lib, root)}")
    return findings


def module_graph(resolver):
    lib = resolver.lib
    edges = collections.defaultdict(set)
    for folder, subfolders, names in os.walk(lib):
        subfolders.sort()
        relative = os.path.relpath(folder, lib).replace(os.sep, "/")
        parts = relative.split("/")
        if "tests" in parts or "bench" in parts or relative == "ui/testing" \
                or relative.startswith("ui/testing/"):
            subfolders[:] = []
            continue
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            module = os.path.splitext(os.path.relpath(path, lib))[0].replace(os.sep, "/")
            for _, included in includes(path):
                header = resolver.resolve(path, included)
                if header is None or not header.endswith(".h"):
                    continue
                other = os.path.relpath(header, lib).replace(os.sep, "/")
                if other.startswith("../"):
                    continue
                other = other[:-2]
                if other != module:
                    edges[module].add(other)
    return edges


def tangles(edges):
    """The strongly connected parts of the graph with more than one module."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]
    nodes = sorted(set(edges) | {b for targets in edges.values() for b in targets})
    for start in nodes:
        if start in index:
            continue
        # Tarjan's algorithm without recursion: a frame is a node and its pending edges.
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, pending = work[-1]
            advanced = False
            for other in pending:
                if other not in index:
                    index[other] = low[other] = counter[0]
                    counter[0] += 1
                    stack.append(other)
                    on_stack.add(other)
                    work.append((other, iter(sorted(edges.get(other, ())))))
                    advanced = True
                    break
                if other in on_stack:
                    low[node] = min(low[node], index[other])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                part = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    part.append(member)
                    if member == node:
                        break
                if len(part) > 1:
                    found.append(sorted(part))
    return sorted(found)


def cycles_in(part, edges, limit):
    """Up to `limit` simple cycles through the modules of one tangle, each from its first
    module in sorted order, and whether there are more (or the walk, kept short so that a
    large tangle cannot hold the build, stopped before it knew)."""
    found = []
    steps = 200000
    for i, start in enumerate(part):
        allowed = set(part[i:])
        path, on_path = [start], {start}
        work = [iter(sorted(b for b in edges.get(start, ()) if b in allowed))]
        while work:
            steps -= 1
            if steps < 0:
                return found, True
            step = next(work[-1], None)
            if step is None:
                work.pop()
                on_path.discard(path.pop())
            elif step == start:
                if len(found) == limit:
                    return found, True
                found.append(path + [start])
            elif step not in on_path:
                path.append(step)
                on_path.add(step)
                work.append(iter(sorted(b for b in edges.get(step, ()) if b in allowed)))
    return found, False


def check_cycles(resolver):
    """The lines telling the include cycles of lib/, and how many tangles of modules
    there are."""
    edges = module_graph(resolver)
    lines = []
    parts = tangles(edges)
    for part in parts:
        cycles, more = cycles_in(part, edges, CYCLES_SHOWN)
        for cycle in cycles:
            lines.append("include cycle: " + " -> ".join(cycle))
        if more:
            lines.append("include cycle: and more among " + ", ".join(part))
    return lines, len(parts)


def layer_order(root):
    """The folders of lib/CMakeLists.txt's foreach list, lower layers first, or None."""
    path = os.path.join(root, "lib", "CMakeLists.txt")
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"#[^\n]*", "", f.read())
    found = re.search(r"foreach\s*\(\s*dir\s+([^)]*)\)", text)
    return found.group(1).split() if found else None


def check_order(targets, root):
    order = layer_order(root)
    if order is None:
        return None
    rank = {os.path.normpath(os.path.join(root, "lib", folder)): n for n, folder in enumerate(order)}
    libraries = {t.name: t for t in targets if t.kind in LIBRARY_TYPES and t.folder in rank}
    findings = []
    for target in libraries.values():
        for link in sorted(target.links):
            below = libraries.get(link)
            if below is not None and rank[below.folder] > rank[target.folder]:
                findings.append(f"{target.name} links {link}, which lib/CMakeLists.txt lists above it")
    return findings


def check_sources(targets, root):
    """The namespace and include-order findings of every source of the targets that lies in
    the tree (generated files left out)."""
    paths = sorted({source for target in targets for source in target.sources
                    if source.endswith((".h", ".cpp")) and os.path.isfile(source)
                    and not os.path.relpath(source, root).startswith("..")})
    namespace_findings, include_findings = [], []
    for path in paths:
        relative = os.path.relpath(path, root).replace(os.sep, "/")
        if relative.startswith("build"):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        namespace_findings += namespaces.findings(relative, text)
        include_findings += [f"{relative}:{line}: include block out of order"
                             for line in include_order.check(path)]
    return namespace_findings, include_findings


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    layers, root = argv[1], os.path.normpath(os.path.abspath(argv[2]))
    targets = read_layers(layers)
    resolver = Resolver(root)
    link_findings, files = check_links(targets, resolver, root)
    shadow_findings = check_shadows(targets, resolver, root)
    cycle_lines, parts = check_cycles(resolver)
    order_findings = check_order(targets, root)
    namespace_findings, include_findings = check_sources(targets, root)
    for line in link_findings + shadow_findings + cycle_lines + (order_findings or []) \
            + namespace_findings + include_findings:
        print(line)
    cycles = sum(1 for line in cycle_lines if " -> " in line)
    print(f"check_layers: {files} files of {len(targets)} targets: "
          f"{len(link_findings)} includes of a library not linked, "
          f"{cycles} include cycles among {parts} groups of modules in lib/, "
          f"{len(shadow_findings)} includes hiding a header of lib/"
          + ("" if order_findings is None else f", {len(order_findings)} links against the layer order")
          + f", {len(namespace_findings)} namespaces not their folder's"
          + f", {len(include_findings)} include blocks out of order")
    return 1 if link_findings or shadow_findings or parts or order_findings or namespace_findings \
        or include_findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
