#!/usr/bin/env python3
"""The map check finds a path that is gone, a row without its test, a short table and a
missing table, and passes a table whose paths all exist; its order check finds a Map
folder out of the build's library order, one the build adds that the Map leaves out and one
the build does not add; its prose check finds a path of the text that names nothing, read
from the root, from lib/ or from lib/control, and passes a module named without its
extension and a template path; its names check finds a name its module does not hold, a
module that is gone and a row without its module; its frames check finds a program whose
frame is named otherwise and not said, and passes the frames named after their program."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import check_map  # noqa: E402


def table(rows):
    lines = ["# Architecture", "", "## Where to look", "", "| Concept | Module | Test |", "|---|---|---|"]
    lines += [f"| {c} | {m} | {t} |" for c, m, t in rows]
    return "\n".join(lines + ["", "## Map", "", "| Folder | x | y |", "|---|---|---|", "| `lib/none/x.h` | a | b |"]) + "\n"


class CheckMapTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        os.makedirs(os.path.join(self.root, "lib", "a", "tests"))
        for name in ("lib/a/M.h", "lib/a/tests/MTest.cpp"):
            open(os.path.join(self.root, name), "w").close()
        self.good = [(f"concept {n}", "`lib/a/M.h`", "`lib/a/tests/MTest.cpp`") for n in range(30)]

    def tearDown(self):
        self.dir.cleanup()

    def test_a_table_whose_paths_exist_passes_and_later_tables_are_not_read(self):
        problems, concepts = check_map.check(table(self.good), self.root)
        self.assertEqual(problems, [])
        self.assertEqual(concepts, 30)

    def test_each_fault_is_named(self):
        rows = self.good[:29] + [("gone", "`lib/a/Gone.h`", "`lib/a/tests/MTest.cpp`"),
                                 ("untested", "`lib/a/M.h`", "none yet")]
        problems, _ = check_map.check(table(rows), self.root)
        self.assertEqual(problems, ["gone: lib/a/Gone.h does not exist", "untested: no test path"])
        problems, _ = check_map.check(table(self.good[:29]), self.root)
        self.assertEqual(problems, ["the table names 29 concepts, fewer than 30"])
        problems, _ = check_map.check("# Architecture\n\n## Map\n", self.root)
        self.assertEqual(len(problems), 1)
        self.assertIn("no \"## Where to look\" table", problems[0])


CMAKE = """foreach(dir text calc route river corridor forms route/forms river/forms corridor/forms)
  add_subdirectory(${dir})
endforeach()
"""


def map_table(folders):
    lines = ["## Map", "", "| Folder | What it holds | Used by |", "|---|---|---|"]
    lines += [f"| {f} | {what} | x |" for f, what in folders]
    return "\n".join(["# Architecture", ""] + lines + ["", "## Next", "| `lib/zzz` | a | b |"]) + "\n"


class CheckMapOrderTest(unittest.TestCase):
    good = [("`lib/text`", "t"), ("`lib/calc`", "c"), ("`lib/route`", "r"), ("`lib/river`", "r"),
            ("`lib/corridor`", "built on route and river"), ("`lib/forms`", "bases"),
            ("`lib/<domain>/forms`", "the windows of route, river"), ("`lib/corridor/forms`", "w")]

    def test_the_build_order_passes_and_a_later_table_is_not_read(self):
        self.assertEqual(check_map.check_map_order(map_table(self.good), CMAKE), [])

    def test_each_fault_is_named(self):
        corridor_first = self.good[:2] + [self.good[4], self.good[2], self.good[3]] + self.good[5:]
        self.assertEqual(check_map.check_map_order(map_table(corridor_first), CMAKE),
                         ["lib/route is listed after lib/corridor, but lib/CMakeLists.txt adds it before"])
        without_river_forms = self.good[:6] + [("`lib/<domain>/forms`", "the windows of route")] + self.good[7:]
        self.assertEqual(check_map.check_map_order(map_table(without_river_forms), CMAKE),
                         ["lib/river/forms is added by lib/CMakeLists.txt but not in the Map"])
        self.assertEqual(check_map.check_map_order(map_table(self.good + [("`lib/gone`", "g")]), CMAKE),
                         ["lib/gone is in the Map but not in lib/CMakeLists.txt"])
        self.assertEqual(check_map.check_map_order(map_table(self.good), "nothing"),
                         ["lib/CMakeLists.txt has no foreach over the library folders"])


class ProsePathsTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        for folder in ("lib/a/tests", "lib/control/adjust", "tools"):
            os.makedirs(os.path.join(self.root, folder))
        for name in ("lib/a/M.h", "lib/a/M.cpp", "lib/control/adjust/Net.h", "tools/check.py"):
            open(os.path.join(self.root, name), "w").close()

    def tearDown(self):
        self.dir.cleanup()

    def test_each_kind_of_path_is_found_or_named(self):
        cases = [
            # text, problems
            ("see lib/a/M.h and `lib/a/tests/` and tools/check.py", []),
            ("the module `a/M` and adjust/Net, the bench lib/a/M", []),
            ("any `lib/<d>/forms` or lib/a/*.sav, and and/or km/h", []),
            ("the gone lib/a/Gone.h", ["lib/a/Gone.h does not exist"]),
            ("the gone `a/Gone`", ["a/Gone does not exist (as lib/a/Gone)"]),
            ("the gone adjust/Gone", ["adjust/Gone does not exist (as lib/control/adjust/Gone)"]),
            ("a test `tests/MTest.cpp` named from nowhere", ["tests/MTest.cpp does not exist"]),
        ]
        for text, problems in cases:
            with self.subTest(text=text):
                self.assertEqual(check_map.check_prose_paths(text, self.root)[0], problems)

    def test_a_path_named_twice_is_counted_once(self):
        self.assertEqual(check_map.check_prose_paths("lib/a/M.h, then lib/a/M.h and a/M", self.root), ([], 2))


class NamesServedTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        os.makedirs(os.path.join(self.root, "lib", "a"))
        with open(os.path.join(self.root, "lib", "a", "M.h"), "w") as f:
            f.write("// bas_Old_Keisan.Run is Compute.\nint Compute();\n")

    def tearDown(self):
        self.dir.cleanup()

    @staticmethod
    def names(rows):
        lines = ["## Names served under others", "", "| Name | Served by |", "|---|---|"]
        return "\n".join(lines + [f"| {n} | {m} |" for n, m in rows] + ["", "## Map", "| `x` | `lib/a/Gone.h` |"])

    def test_each_fault_is_named(self):
        cases = [
            ([("`bas_Old_Keisan`", "`lib/a/M.h` (`Compute`)")], []),
            ([("`bas_Old`", "`lib/a/M.h`")], ["bas_Old: lib/a/M.h does not hold the name"]),
            ([("`bas_Old_Keisan`", "`lib/a/Gone.h`")], ["bas_Old_Keisan: lib/a/Gone.h does not exist"]),
            ([("`bas_Old_Keisan`", "no module")], ["row without name and module: | `bas_Old_Keisan` | no module |"]),
        ]
        for rows, problems in cases:
            with self.subTest(rows=rows):
                self.assertEqual(check_map.check_names(self.names(rows), self.root)[0], problems)
        self.assertIn("no \"## Names served under others\" table", check_map.check_names("## Map\n", self.root)[0][0])


class FramesTest(unittest.TestCase):
    def test_a_frame_named_otherwise_must_be_said_with_its_program(self):
        cases = [
            # program, first include of its main.cpp, document, problems
            ("Area", "MDIArea.h", "", []),
            ("Polywalk", "MDI_Polywalk.h", "", []),
            ("Rivdrafter", "RivdrafterFrame.h", "", []),
            ("Digitizer", "MDITablet.h", "Digitizer (`MDITablet`)", []),
            ("Digitizer", "MDITablet.h", "the tablet frame `MDITablet`",
             ["Digitizer: its frame MDITablet (first include of its main.cpp) is not named with it"]),
            ("Replotting", "frmGR_Kukaku.h", "Replotting (the plot window `frmGR_Kukaku`)", []),
        ]
        for program, include, text, problems in cases:
            with self.subTest(program=program, include=include), tempfile.TemporaryDirectory() as root:
                os.makedirs(os.path.join(root, "programs", program))
                with open(os.path.join(root, "programs", program, "main.cpp"), "w") as f:
                    f.write(f'#include "{include}"\n#include "ui/Application.h"\n')
                self.assertEqual(check_map.check_frames(text, root), problems)


if __name__ == "__main__":
    unittest.main()
