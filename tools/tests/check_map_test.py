#!/usr/bin/env python3
"""The map check finds a path that is gone, a row without its test, a short table and a
missing table, and passes a table whose paths all exist."""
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


if __name__ == "__main__":
    unittest.main()
