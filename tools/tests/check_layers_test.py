#!/usr/bin/env python3
"""The layer check on small trees: an include of a library the includer does not link,
an include cycle between modules of lib/, and a tree without either; then the layers
file that cmake/Layers.cmake writes for a small project, read by the check."""
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, "..", ".."))
CHECK = os.path.join(SOURCE, "tools", "check_layers.py")
LAYERS_CMAKE = os.path.join(SOURCE, "cmake", "Layers.cmake")
ZORVATRINE_CMAKE = os.path.join(SOURCE, "cmake", "Zorvatrine.cmake")


class Tree:
    """A source tree in a temporary folder and the layers file describing its targets."""

    def __init__(self, root):
        self.root = root
        self.targets = []

    def file(self, path, text=""):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(textwrap.dedent(text))

    def target(self, name, kind, folder, sources, links=(), folders=()):
        self.targets.append((name, kind, folder, sources, links, folders))

    def check(self):
        layers = os.path.join(self.root, "layers.txt")
        with open(layers, "w", encoding="utf-8") as f:
            for name, kind, folder, sources, links, folders in self.targets:
                f.write(f"target\t{name}\t{kind}\t{os.path.join(self.root, folder)}\n")
                for source in sources:
                    f.write(f"source\t{os.path.join(self.root, source)}\n")
                for link in links:
                    f.write(f"link\t{link}\n")
                for searched in folders:
                    f.write(f"include\t{os.path.join(self.root, searched)}\n")
        run = subprocess.run([sys.executable, CHECK, layers, self.root],
                             capture_output=True, text=True, timeout=60)
        return run.returncode, run.stdout.splitlines()


def findings(out, kind):
    """The lines of one kind of finding: include cycles, or includes of an unlinked library."""
    return [line for line in out[:-1] if line.startswith("include cycle: ") == (kind == "cycle")]


class LayerCheckTest(unittest.TestCase):
    def setUp(self):
        self.new_tree()

    def new_tree(self):
        self.tree = Tree(tempfile.mkdtemp(prefix="layers-"))
        self.addCleanup(shutil.rmtree, self.tree.root)

    def layered_tree(self):
        """text below ui below site, control owning two sub-folders, and ui's tests."""
        t = self.tree
        t.file("lib/text/Codec.h", "#pragma once\n")
        t.file("lib/text/Codec.cpp", '#include "Codec.h"\n')
        t.file("lib/ui/Grid.h", '#pragma once\n#include "text/Codec.h"\n')
        t.file("lib/ui/Grid.cpp", '#include "Grid.h"\n')
        t.file("lib/site/Sites.h", '#pragma once\n#include "ui/Grid.h"\n')
        t.file("lib/site/Sites.cpp", '#include "Sites.h"\n\n#include "text/Codec.h"\n')
        t.file("lib/control/files/PointFile.h", '#pragma once\n#include "site/Sites.h"\n')
        t.file("lib/control/adjust/Net.cpp", '#include "control/files/PointFile.h"\n')
        t.file("lib/ui/tests/GridTest.cpp", '#include "Grid.h"\n#include "GridTest.moc"\n'
               '#include "TempFolder.h"\n')
        t.file("tests/support/TempFolder.h", "#pragma once\n")
        t.target("zv_text", "SHARED_LIBRARY", "lib/text", ["lib/text/Codec.h", "lib/text/Codec.cpp"])
        t.target("zv_ui", "SHARED_LIBRARY", "lib/ui", ["lib/ui/Grid.h", "lib/ui/Grid.cpp"], ["zv_text"])
        t.target("zv_site", "SHARED_LIBRARY", "lib/site", ["lib/site/Sites.h", "lib/site/Sites.cpp"],
                 ["zv_ui", "zv_text"])
        t.target("zv_control", "SHARED_LIBRARY", "lib/control",
                 ["lib/control/files/PointFile.h", "lib/control/adjust/Net.cpp"],
                 ["zv_site", "zv_ui", "zv_text"])
        t.target("zv_ui_tests", "EXECUTABLE", "lib/ui", ["lib/ui/tests/GridTest.cpp"], ["zv_ui", "zv_text"])

    def test_a_layered_tree_passes(self):
        self.layered_tree()
        code, out = self.tree.check()
        self.assertEqual(code, 0, out)
        self.assertEqual(out, ["check_layers: 9 files of 5 targets: 0 includes of a library not linked, "
                               "0 include cycles among 0 groups of modules in lib/, 0 includes hiding a header of lib/, "
                               "0 namespaces not their folder's, 0 include blocks out of order"])

    def test_a_library_linking_one_listed_after_it_is_named(self):
        # The list of lib/CMakeLists.txt is the layering: control may link site, not the reverse.
        for order, expected in [("text ui site control", []),
                                ("text site\n            ui control", ["zv_site links zv_ui, which lib/CMakeLists.txt lists above it"])]:
            with self.subTest(order=order):
                self.new_tree()
                self.layered_tree()
                self.tree.file("lib/CMakeLists.txt", "# Lower layers first.\nforeach(dir " + order + ")\n  add_subdirectory(${dir})\nendforeach()\n")
                code, out = self.tree.check()
                self.assertEqual(code, 1 if expected else 0, out)
                self.assertEqual(out[:-1], expected)
                self.assertIn(f", {len(expected)} links against the layer order", out[-1])

    def test_an_include_of_a_library_not_linked_is_named(self):
        cases = [
            # a library using one above it
            ("lib/text/Codec.cpp", '#include "Codec.h"\n\n#include "ui/Grid.h"\n',
             "lib/text/Codec.cpp:3: includes lib/ui/Grid.h of zv_ui, which zv_text does not link"),
            # one beside it, by the includer's folder: the header's owner, not its folder, counts
            ("lib/site/Sites.cpp", '#include "../control/files/PointFile.h"\n',
             "lib/site/Sites.cpp:1: includes lib/control/files/PointFile.h of zv_control, "
             "which zv_site does not link"),
            # a test of a library using one its target does not link
            ("lib/ui/tests/GridTest.cpp", '#include "Grid.h"\n#include "site/Sites.h"\n',
             "lib/ui/tests/GridTest.cpp:2: includes lib/site/Sites.h of zv_site, "
             "which zv_ui_tests does not link"),
        ]
        for path, text, finding in cases:
            with self.subTest(path=path):
                self.new_tree()
                self.layered_tree()
                self.tree.file(path, text)
                code, out = self.tree.check()
                self.assertEqual(code, 1, out)
                self.assertEqual(findings(out, "link"), [finding])
                self.assertIn(": 1 includes of a library not linked", out[-1])

    def test_a_test_is_held_to_what_its_target_links(self):
        # "Sites.h" is found in the test target's own folder; the target forgot its library.
        self.layered_tree()
        self.tree.file("lib/site/tests/SitesTest.cpp", '#include "Sites.h"\n')
        self.tree.target("zv_site_tests", "EXECUTABLE", "lib/site", ["lib/site/tests/SitesTest.cpp"],
                         ["zv_ui", "zv_text"])
        code, out = self.tree.check()
        self.assertEqual(code, 1, out)
        self.assertEqual(findings(out, "link"), [
            "lib/site/tests/SitesTest.cpp:1: includes lib/site/Sites.h of zv_site, "
            "which zv_site_tests does not link"])

    def test_comments_and_headers_of_no_target_are_not_held(self):
        self.layered_tree()
        self.tree.file("lib/text/Codec.cpp", """\
            #include "Codec.h"

            // #include "site/Sites.h"
            /* the older reader
            #include "ui/Grid.h"
            */
            #include "Generated.h"
            """)
        self.tree.file("lib/text/Generated.h", "#pragma once\n")
        code, out = self.tree.check()
        self.assertEqual(code, 0, out)

    def test_a_header_is_looked_for_in_the_includers_folder_first(self):
        # text keeps a ui/Grid.h of its own: "ui/Grid.h" from text is that one, not
        # the library above it.
        self.layered_tree()
        self.tree.file("lib/text/ui/Grid.h", "#pragma once\n")
        self.tree.targets[0][3].append("lib/text/ui/Grid.h")
        self.tree.file("lib/text/Codec.cpp", '#include "ui/Grid.h"\n')
        code, out = self.tree.check()
        self.assertEqual(code, 0, out)

    def test_an_include_is_resolved_in_the_order_the_target_searches(self):
        # A program keeps a sub-folder named like a library's. Searching its own folder
        # before lib/, "ui/Grid.h" of another of its sub-folders is the program's header,
        # which hides lib's; searching the folder above it, the name is lib's, which the
        # program does not link, and the program's own header is reached only by its prefix.
        cases = [
            (["programs/Tool", "lib"], '#include "ui/Grid.h"\n',
             ['programs/Tool/view/main.cpp:1: "ui/Grid.h" is programs/Tool/ui/Grid.h, which hides lib/ui/Grid.h']),
            (["programs", "lib"], '#include "ui/Grid.h"\n',
             ["programs/Tool/view/main.cpp:1: includes lib/ui/Grid.h of zv_ui, which tool does not link"]),
            (["programs", "lib"], '#include "Tool/ui/Grid.h"\n', []),
        ]
        for folders, text, expected in cases:
            with self.subTest(folders=folders, text=text):
                self.new_tree()
                self.layered_tree()
                t = self.tree
                t.file("programs/Tool/ui/Grid.h", "#pragma once\n")
                t.file("programs/Tool/view/main.cpp", text)
                t.target("tool", "EXECUTABLE", "programs/Tool",
                         ["programs/Tool/view/main.cpp", "programs/Tool/ui/Grid.h"], ["zv_text"], folders)
                code, out = t.check()
                self.assertEqual(code, 1 if expected else 0, out)
                self.assertEqual(findings(out, "link"), expected)

    def test_a_program_file_beside_the_includer_hiding_a_library_header_is_named(self):
        # The includer's own folder is searched first whatever the target says: a header
        # of the program's named like lib's hides it from the program's top folder.
        self.layered_tree()
        t = self.tree
        t.file("programs/Tool/ui/Grid.h", "#pragma once\n")
        t.file("programs/Tool/Main.cpp", '#include "text/Codec.h"\n#include "ui/Grid.h"\n')
        t.target("tool", "EXECUTABLE", "programs/Tool", ["programs/Tool/Main.cpp", "programs/Tool/ui/Grid.h"],
                 ["zv_ui", "zv_text"], ["programs", "lib"])
        code, out = t.check()
        self.assertEqual(code, 1, out)
        self.assertEqual(findings(out, "link"), [
            'programs/Tool/Main.cpp:2: "ui/Grid.h" is programs/Tool/ui/Grid.h, which hides lib/ui/Grid.h'])
        self.assertIn(", 1 includes hiding a header of lib/", out[-1])

    def test_include_cycles_in_lib_are_named(self):
        self.layered_tree()
        t = self.tree
        # two modules of one folder: the header of one, the source of the other
        t.file("lib/site/Sites.h", '#pragma once\n#include "Paths.h"\n')
        t.file("lib/site/Paths.h", "#pragma once\n")
        t.file("lib/site/Paths.cpp", '#include "Paths.h"\n#include "Sites.h"\n')
        # three modules round three folders
        t.file("lib/text/Codec.h", '#pragma once\n#include "ui/Grid.h"\n')
        t.file("lib/ui/Grid.h", "#pragma once\n")
        t.file("lib/ui/Grid.cpp", '#include "Grid.h"\n#include "site/Sites.h"\n')
        t.file("lib/site/Sites.cpp", '#include "Sites.h"\n#include "text/Codec.h"\n')
        code, out = t.check()
        self.assertEqual(code, 1, out)
        self.assertEqual(findings(out, "cycle"), [
            "include cycle: site/Paths -> site/Sites -> site/Paths",
            "include cycle: site/Sites -> text/Codec -> ui/Grid -> site/Sites",
        ])
        self.assertIn("2 include cycles among 1 groups of modules in lib/", out[-1])

    def test_tests_benches_and_the_window_test_kit_make_no_cycle(self):
        self.layered_tree()
        t = self.tree
        t.file("lib/ui/Grid.cpp", '#include "Grid.h"\n\n#include "bench/Timer.h"\n'
               '#include "testing/Keys.h"\n#include "tests/GridSample.h"\n')
        t.file("lib/ui/testing/Keys.h", '#pragma once\n#include "ui/Grid.h"\n')
        t.file("lib/ui/tests/GridSample.h", '#pragma once\n#include "../Grid.h"\n#include "GridRows.h"\n')
        t.file("lib/ui/tests/GridRows.h", '#pragma once\n#include "GridSample.h"\n')
        t.file("lib/ui/bench/Timer.h", '#pragma once\n#include "ui/Grid.h"\n')
        # and a source including its own header and another source is no cycle either
        t.file("lib/text/Codec.h", '#pragma once\n#include "Codec.cpp"\n')
        code, out = t.check()
        self.assertEqual(code, 0, out)

    def test_a_namespace_that_is_not_its_folders_is_named(self):
        cases = [
            # a window-free library in the window layer's namespace
            ("lib/plot/Measure.h", "namespace zv::forms {\nint f();\n}\n",
             "lib/plot/Measure.h:1: namespace zv::forms, but the folder's is zv::plot"),
            ("lib/plot/Measure.h", "namespace zv::plot::detail {\nint f();\n}\n", None),
            # a domain's windows stand in the domain's forms, the shared bases in zv::forms
            ("lib/route/forms/Names.h", "\nnamespace zv::forms {\nclass Names {};\n}\n",
             "lib/route/forms/Names.h:2: namespace zv::forms, but the folder's is zv::route::forms"),
            ("lib/forms/Base.h", "namespace zv::forms {\nclass Base {};\n}\n", None),
            # programs in zv::<program>, Zorvatrine's areas inside it
            ("programs/Zorvatrine/geodesy/Mesh.cpp", "namespace zv::zorvatrine {\nint g() { return 1; }\n}\n",
             "programs/Zorvatrine/geodesy/Mesh.cpp:1: namespace zv::zorvatrine, "
             "but the folder's is zv::zorvatrine::geodesy"),
            ("programs/Area/Book.cpp", "namespace zv::area::bas_Book {\nint g() { return 1; }\n}\n", None),
            # names declared ahead for another namespace, comments and strings are not held
            ("lib/site/Ahead.h", "namespace zv::ui {\nclass Grid;\nstruct Row;\n}\n"
             "// namespace zv::forms {\nconst char* s = \"namespace zv::forms {\";\n", None),
            ("lib/ui/tests/GridTest.cpp", "namespace zv::testing_support {\nint h() { return 2; }\n}\n", None),
        ]
        for path, text, finding in cases:
            with self.subTest(path=path, text=text):
                self.new_tree()
                self.layered_tree()
                self.tree.file(path, text)
                self.tree.target("zv_more", "STATIC_LIBRARY", "lib", [path])
                code, out = self.tree.check()
                self.assertEqual(code, 1 if finding else 0, out)
                self.assertEqual(out[:-1], [finding] if finding else [])
                self.assertIn(f", {1 if finding else 0} namespaces not their folder's", out[-1])

    def test_an_include_block_out_of_order_is_named_and_put_in_order(self):
        messy = textwrap.dedent("""\
            // Grid rows.
            #include <vector>
            #include "text/Codec.h"
            #include <QString>
            // the row type
            #include "GridRow.h"
            #include "Grid.h"
            #include <algorithm>

            #if defined(SLOW)
            #include "slow/Path.h"
            #include "a/First.h"
            #endif
            int x;
            """)
        self.layered_tree()
        self.tree.file("lib/ui/Grid.cpp", messy)
        code, out = self.tree.check()
        self.assertEqual(code, 1, out)
        self.assertEqual(out[:-1], ["lib/ui/Grid.cpp:2: include block out of order"])
        fix = subprocess.run([sys.executable, os.path.join(SOURCE, "tools", "include_order.py"), "--fix",
                              os.path.join(self.tree.root, "lib/ui/Grid.cpp")],
                             capture_output=True, text=True, timeout=60)
        self.assertEqual(fix.returncode, 0, fix.stderr)
        with open(os.path.join(self.tree.root, "lib/ui/Grid.cpp"), encoding="utf-8") as f:
            # own header, project, Qt, the rest; a comment moves with its include; the
            # conditional block keeps its order
            self.assertEqual(f.read(), textwrap.dedent("""\
                // Grid rows.
                #include "Grid.h"

                // the row type
                #include "GridRow.h"
                #include "text/Codec.h"

                #include <QString>

                #include <algorithm>
                #include <vector>

                #if defined(SLOW)
                #include "slow/Path.h"
                #include "a/First.h"
                #endif
                int x;
                """))
        code, out = self.tree.check()
        self.assertEqual(code, 0, out)


class LayersFileTest(unittest.TestCase):
    """cmake/Layers.cmake in a small project, and the check reading what it wrote."""

    def setUp(self):
        self.cmake = os.environ.get("ZV_CMAKE") or shutil.which("cmake")
        if not self.cmake:
            self.skipTest("no cmake")
        self.root = tempfile.mkdtemp(prefix="layers-project-")
        self.addCleanup(shutil.rmtree, self.root)

    def file(self, path, text=""):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(textwrap.dedent(text))

    def test_targets_their_files_and_all_they_link(self):
        for name in ("base", "mid", "top", "side"):
            self.file(f"lib/{name}/{name}.h", "#pragma once\n")
        self.file("lib/base/base.cpp", '#include "base.h"\n')
        self.file("lib/mid/mid.cpp", '#include "mid.h"\n\n#include "base/base.h"\n')
        # top reaches base only through mid's private link of a static library
        self.file("lib/top/top.cpp", '#include "top.h"\n\n#include "base/base.h"\n')
        self.file("lib/side/side.cpp", '#include "side.h"\n\n#include "top/top.h"\n')
        self.file("lib/base/extra/more.h", "#pragma once\n")
        self.file("outside/tool.cpp", "")
        self.file("CMakeLists.txt", f"""\
            cmake_minimum_required(VERSION 3.25)
            project(fixture CXX)
            add_subdirectory(lib)
            add_library(outside_tool STATIC outside/tool.cpp)
            include({ZORVATRINE_CMAKE})
            include({LAYERS_CMAKE})
            """)
        self.file("lib/CMakeLists.txt", """\
            add_library(base STATIC base/base.cpp base/base.h base/extra/more.h)
            target_include_directories(base PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
            add_library(fixture::base ALIAS base)
            add_library(mid STATIC mid/mid.cpp mid/mid.h)
            target_link_libraries(mid PRIVATE fixture::base)
            add_library(top SHARED top/top.cpp top/top.h)
            target_link_libraries(top PUBLIC mid)
            add_library(side STATIC side/side.cpp side/side.h)
            """)
        build = os.path.join(self.root, "build")
        run = subprocess.run([self.cmake, "-S", self.root, "-B", build],
                             capture_output=True, text=True, timeout=240)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        blocks = {}
        with open(os.path.join(build, "layers.txt"), encoding="utf-8") as f:
            for line in f:
                fields = line.rstrip("\n").split("\t")
                if fields[0] == "target":
                    current = blocks.setdefault(fields[1], {"type": fields[2], "folder": fields[3],
                                                            "source": [], "link": [], "include": []})
                else:
                    current[fields[0]].append(fields[1])
        lib = os.path.join(self.root, "lib")
        self.assertEqual(sorted(blocks), ["base", "mid", "side", "top"])
        self.assertEqual(blocks["base"]["source"], [os.path.join(lib, p) for p in
                                                    ("base/base.cpp", "base/base.h", "base/extra/more.h")])
        self.assertEqual(blocks["top"]["type"], "SHARED_LIBRARY")
        self.assertEqual(blocks["top"]["folder"], lib)
        self.assertEqual(blocks["top"]["link"], ["mid", "base"])
        self.assertEqual(blocks["mid"]["link"], ["base"])
        self.assertEqual(blocks["side"]["link"], [])
        self.assertIn(lib, blocks["top"]["include"])

        check = subprocess.run([sys.executable, CHECK, os.path.join(build, "layers.txt"), self.root],
                               capture_output=True, text=True, timeout=60)
        self.assertEqual(check.returncode, 1, check.stdout)
        self.assertEqual(check.stdout.splitlines()[:-1], [
            "lib/side/side.cpp:3: includes lib/top/top.h of top, which side does not link"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
