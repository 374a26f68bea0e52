# Source files that compile on their own rather than in a unity file with the other
# files of their target: each defines a helper (in an anonymous namespace) under the
# same name as another file of its target, so the two cannot share a translation unit.
# Every other source file shares unity files (cmake/Zorvatrine.cmake).
#
# tools/check_unity.sh compiles all the shared files of each target as one and names
# any clash, and tools/unity_local_names.py (run by ctest) names the file-local names two
# shared files of one target define alike: a new file that clashes either gives its
# helper a name of its own (or moves a helper both need into a header) or goes on this
# list.
set(ZV_UNITY_ALONE
  lib/calc/tests/NumberTextTest.cpp
  lib/dxf/tests/SheetElementsTest.cpp
  lib/exchange/tests/SimaFileTest.cpp
  lib/forms/tests/entry_st_data_test.cpp
  lib/forms/tests/freewalk_window_test.cpp
  lib/forms/tests/picker_window_test.cpp
  lib/forms/tests/plot_geometry_test.cpp
  lib/forms/tests/tenkan_data_test.cpp
  lib/forms/tests/tenkan_window_test.cpp
  lib/ui/tests/TextSentakuTest.cpp
  monitor/tests/SettingsDialogTest.cpp
  programs/Axialine/tests/CentrelineBooksTest.cpp
  programs/Prepcalc/tests/CircleConstructionsTest.cpp
  programs/Zorvatrine/geodesy/tests/SaCalculationTest.cpp
  programs/Zorvatrine/geodesy/tests/ToueiCalculationTest.cpp
  programs/Zorvatrine/plane/tests/GyakuTrvSTTest.cpp
  programs/Zorvatrine/route/tests/ClothoidCrossingWindowTest.cpp
  programs/Zorvatrine/route/tests/RouteGeometryTest.cpp)

# Libraries and programs whose files still define the same file-local names as each
# other (tools/unity_local_names.py --all lists them): they compile file by file until
# those names are gone.
set(ZV_UNITY_LATER
  zv_control
  zv_controlforms
  cpsuite_core
  polywalk_core)
