# Source files that compile on their own rather than in a unity file with the other
# files of their target: each clashes with another file of its target (a helper or
# fixture under the same name, a using-directive that makes a later name ambiguous), so
# the two cannot share a translation unit. Every other source file shares unity files
# (cmake/Zorvatrine.cmake).
#
# Library and program files are grouped when cmake configures so that no two files of
# a group define a file-local name alike (tools/unity_local_names.py --plan); test files
# go six at a time in the order given. tools/check_unity.sh compiles all the shared
# files of each test target as one and names any clash: a test file that clashes gives
# its helper a name of its own (or moves a helper both need into a header) or goes on
# this list.
set(ZV_UNITY_ALONE
  lib/calc/tests/NumberTextTest.cpp
  lib/dxf/tests/SheetElementsTest.cpp
  lib/exchange/tests/SimaFileTest.cpp
  lib/geodesy/forms/tests/EntryStDataTest.cpp
  lib/control/forms/tests/FreewalkWindowTest.cpp
  lib/forms/tests/PickerWindowTest.cpp
  lib/plot/tests/PlotGeometryTest.cpp
  lib/geodesy/tests/TenkanDataTest.cpp
  lib/geodesy/forms/tests/TenkanWindowTest.cpp
  lib/route/tests/SectionConversionTest.cpp
  lib/ui/tests/TextSentakuTest.cpp
  monitor/tests/SettingsDialogTest.cpp
  programs/Axialine/tests/CentrelineBooksTest.cpp
  programs/Prepcalc/tests/CircleConstructionsTest.cpp
  programs/Zorvatrine/geodesy/tests/SaCalculationTest.cpp
  programs/Zorvatrine/geodesy/tests/ToueiCalculationTest.cpp
  programs/Zorvatrine/plane/tests/GyakuTrvSTTest.cpp
  programs/Zorvatrine/route/tests/ClothoidCrossingWindowTest.cpp
  programs/Zorvatrine/route/tests/RouteGeometryTest.cpp)
