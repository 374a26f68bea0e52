# Test files that compile on their own rather than in a unity file with the other test
# files of their executable: each defines a helper (in an anonymous namespace) under the
# same name as another file of its executable, so the two cannot share a translation
# unit. Every other test file shares unity files (cmake/Zorvatrine.cmake).
#
# tools/check_unity.sh compiles all the shared files of each executable as one and
# names any clash: a new test file that clashes either gives its helper a name of its
# own or goes on this list.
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
