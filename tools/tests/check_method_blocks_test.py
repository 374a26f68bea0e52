#!/usr/bin/env python3
"""The method-block check finds a computing module whose header says nothing of its
accuracy, and an exemption that is gone or computes nothing any more; it passes a header
with its block, a module that computes nothing, an exempt module, and leaves windows and
tests alone."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import check_method_blocks  # noqa: E402

BLOCK = "#pragma once\n// The inverse.\n//\n// Method: atan2.\n// Accuracy: to rounding.\nint f();\n"
BARE = "#pragma once\n// The inverse.\nint f();\n"
COMPUTES = "#include <cmath>\ndouble f(double x) { return std::sqrt(x); }\n"
CALLS = "double g() { return calc::sub_Gyaku::Gyaku(1, 2).S; }\n"
PLAIN = "int f() { return 1; }\n"
WINDOW_NAMED_LIKE_A_ROUTINE = "frmZ_Area::frmZ_Area() {}\n"


def module(root, path, header, source):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full + ".h", "w") as f:
        f.write(header)
    with open(full + ".cpp", "w") as f:
        f.write(source)


class CheckMethodBlocksTest(unittest.TestCase):
    def test_each_case_is_judged(self):
        cases = [
            # module, header, source, exempt, problems
            ("lib/calc/M", BLOCK, COMPUTES, {}, []),
            ("lib/calc/M", BARE, COMPUTES, {},
             ["lib/calc/M.h: its opening comment does not state method, validity and accuracy"]),
            ("programs/P/Run", BARE, CALLS, {},
             ["programs/P/Run.h: its opening comment does not state method, validity and accuracy"]),
            ("lib/calc/M", BARE, PLAIN, {}, []),
            ("lib/calc/M", BARE, WINDOW_NAMED_LIKE_A_ROUTINE, {}, []),
            ("lib/calc/M", BARE, COMPUTES, {"lib/calc/M.h": "draws"}, []),
            ("lib/calc/M", BARE, PLAIN, {"lib/calc/M.h": "draws"},
             ["lib/calc/M.h: exempt, but it is gone or computes nothing any more"]),
            ("lib/calc/tests/MTest", BARE, COMPUTES, {}, []),
            ("lib/calc/forms/W", BARE, COMPUTES, {}, []),
            ("programs/P/frmWindow", BARE, COMPUTES, {}, []),
        ]
        for path, header, source, exempt, problems in cases:
            with self.subTest(path=path, header=header, source=source, exempt=exempt), \
                    tempfile.TemporaryDirectory() as root:
                module(root, path, header, source)
                self.assertEqual(check_method_blocks.check(root, exempt)[0], problems)

    def test_a_block_later_in_the_file_is_not_the_opening_comment(self):
        with tempfile.TemporaryDirectory() as root:
            module(root, "lib/calc/M", "#pragma once\n// The inverse.\nint f();\n// Accuracy: to rounding.\n", COMPUTES)
            self.assertEqual(len(check_method_blocks.check(root, {})[0]), 1)


if __name__ == "__main__":
    unittest.main()
