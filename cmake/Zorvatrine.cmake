# Helpers every folder uses, so that libraries, programs and tests are declared the same way.
#
# The build is kept fast as the suite grows (see "Build speed" in docs/ARCHITECTURE.md):
# - every test target gets a precompiled header shared with the other targets of its
#   kind (zv_speed_up_targets() at the end of the top-level CMakeLists.txt, so a target
#   made with plain add_library or add_executable gets it too; ZV_PCH_KINDS);
# - source files are unity builds, a few of them compiled as one (test files six, other
#   files eight; a library's or program's files grouped so that no two in a group define
#   a file-local name alike), except those listed in cmake/UnityAlone.cmake (they clash
#   with another file of their target in a way the grouping does not see);
# - each test executable is one ctest test (a process runs all its cases).
# Opt-outs, one line each, beside the target:
#   set_target_properties(<target> PROPERTIES ZV_NO_PCH ON)
# or a file's line in cmake/UnityAlone.cmake; for the whole build:
# -DZV_UNITY=OFF, -DZV_PCH=OFF.

set(ZV_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
# GCC 12 warns of bounds and copies it imagines when std::string's operator+ is inlined
# into a larger unit (its bugs 105329 and 105651, "writing 25 bytes into a region of size
# 16" in char_traits.h): off there, where they only ever name library code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND ZV_WARNINGS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

option(ZV_PCH "Precompiled headers shared between targets" ON)
# The kinds of target given one. A test file is large and reads GoogleTest, GoogleMock
# and Qt Widgets, which the header saves. A window file of a library or program spends
# most of its compile reading Qt Widgets headers, more than loading the header costs
# (about a fifth less CPU time over lib/ui and lib/forms, measured file by file). A file
# without Qt is small: with GCC 12 loading a header of 80 to 200 MB (1 to 3 s) costs it
# more than reading the few headers it includes, so libraries without Qt have none.
set(ZV_PCH_KINDS qt qt_test plain_test CACHE STRING "Kinds of target given a precompiled header: qt, qt_test, plain, plain_test")
option(ZV_UNITY "Unity builds (several source files compiled as one)" ON)
set(ZV_UNITY_BATCH 6 CACHE STRING "Test files compiled together in one unity file")
set(ZV_UNITY_CODE_BATCH 8 CACHE STRING "Library and program files compiled together in one unity file")
include(${CMAKE_CURRENT_LIST_DIR}/UnityAlone.cmake)

# zv_library(<name> SOURCES ... DEPENDS ...): one shared library per lib/ folder.
function(zv_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/lib)
  target_compile_options(${name} PRIVATE ${ZV_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  install(TARGETS ${name} LIBRARY DESTINATION . RUNTIME DESTINATION .)
endfunction()

# zv_program(<Name> SOURCES ... DEPENDS ... [ROOT <folder>]): one executable per program,
# installed into the program folder under its bare name. Its includes are looked for in
# ROOT (the program's folder unless given), then lib/; a program whose sub-folders are
# named like lib/ folders gives programs/ and includes them by its own name, so that
# neither hides the other.
function(zv_program name)
  cmake_parse_arguments(ARG "" "ROOT" "SOURCES;DEPENDS" ${ARGN})
  if(NOT ARG_ROOT)
    set(ARG_ROOT ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${ARG_ROOT} ${PROJECT_SOURCE_DIR}/lib)
  target_compile_options(${name} PRIVATE ${ZV_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  install(TARGETS ${name} RUNTIME DESTINATION .)
endfunction()

# zv_test(<name> SOURCES ... DEPENDS ...): a GoogleTest executable, run headless as one
# ctest test: one process runs every case, and a failing case is named in its output.
# One case or suite: GTEST_FILTER='Suite.*' ctest -R <name> (or run the executable in
# build/tests with --gtest_filter).
# ROOT <folder>: where its includes are looked for first, as for zv_program.
function(zv_test name)
  cmake_parse_arguments(ARG "" "ROOT" "SOURCES;DEPENDS" ${ARGN})
  if(NOT ARG_ROOT)
    set(ARG_ROOT ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${ARG_ROOT} ${PROJECT_SOURCE_DIR}/lib ${PROJECT_SOURCE_DIR}/tests/support)
  target_compile_options(${name} PRIVATE ${ZV_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  _zv_unity_groups(${name} ${ZV_UNITY_BATCH} ${ARG_SOURCES})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 1200)
  if(name IN_LIST ZV_DRAWING_TESTS)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "ZV_DXF_AUDIT_DIR=${ZV_DXF_AUDIT_FOLDER}")
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED dxf_audit_folder FIXTURES_SETUP dxf_drawings)
  endif()
endfunction()

# The test programs whose drawings the DXF audit reads (dxf.audit, lib/dxf): their own
# ctest runs keep every DXF file they write in ZV_DXF_AUDIT_FOLDER, emptied before them,
# and the audit runs once they have all ended, so that no drawing test runs twice.
set(ZV_DRAWING_TESTS zv_dxf_tests Verazov_tests zv_control_forms_tests Pointdrafter_tests Sectdrafter_tests
                     Profdrafter_tests Rivdrafter_tests)
set(ZV_DXF_AUDIT_FOLDER ${CMAKE_BINARY_DIR}/dxf-audit)

# Puts the given sources of <target> into unity files of <batch> each, but for those
# listed in ZV_UNITY_ALONE: two files that define the same helper (each in its own
# anonymous namespace) cannot share one. tools/check_unity.sh finds such clashes.
function(_zv_unity_groups target batch)
  if(NOT ZV_UNITY)
    return()
  endif()
  get_target_property(dir ${target} SOURCE_DIR)
  set(count 0)
  foreach(source ${ARGN})
    get_filename_component(absolute ${source} ABSOLUTE BASE_DIR ${dir})
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${absolute})
    if(path MATCHES "\\.cpp$" AND NOT path MATCHES "^\\.\\." AND NOT path IN_LIST ZV_UNITY_ALONE)
      math(EXPR group "${count} / ${batch}")
      # An absolute path: a relative one would be read against the calling folder.
      set_source_files_properties(${absolute} TARGET_DIRECTORY ${target}
        PROPERTIES UNITY_GROUP ${target}_${group})
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  if(count GREATER 1)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  endif()
endfunction()

# Libraries and programs compile their files in unity files too, grouped so that no
# two files of a group define a file-local name alike (tools/unity_local_names.py reads
# the files when cmake configures; without Python they compile file by file). Called
# once, after every folder has declared its targets; test targets already have theirs
# (zv_test).
function(_zv_unity_code)
  if(NOT ZV_UNITY)
    return()
  endif()
  find_package(Python3 COMPONENTS Interpreter QUIET)
  if(NOT Python3_FOUND)
    message(STATUS "No Python: library and program files compile one by one")
    return()
  endif()
  _zv_targets_below(${PROJECT_SOURCE_DIR} targets)
  set(request "")
  set(planned "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(unity ${target} UNITY_BUILD)
    if(target MATCHES "^zv_pch_" OR unity
       OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    _zv_reaches(${target} GTest::gtest gtest)
    if(NOT gtest)
      _zv_reaches(${target} GTest::gmock gtest)
    endif()
    if(gtest)
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
      get_filename_component(absolute ${source} ABSOLUTE BASE_DIR ${dir})
      file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${absolute})
      # Files the build generates (resources, moc) do not exist yet when cmake configures.
      string(FIND "${absolute}" "${CMAKE_BINARY_DIR}/" generated)
      if(path MATCHES "\\.cpp$" AND NOT path MATCHES "^\\.\\." AND generated EQUAL -1
         AND NOT path IN_LIST ZV_UNITY_ALONE)
        string(APPEND request "${target}\t${absolute}\n")
      endif()
    endforeach()
  endforeach()
  set(request_file ${CMAKE_BINARY_DIR}/unity_plan_request.txt)
  set(plan_file ${CMAKE_BINARY_DIR}/unity_plan.txt)
  file(WRITE ${request_file} "${request}")
  execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/unity_local_names.py
                          --plan ${ZV_UNITY_CODE_BATCH} ${request_file} ${plan_file}
                  RESULT_VARIABLE failed)
  if(failed)
    message(WARNING "Grouping the files into unity files failed: they compile one by one")
    return()
  endif()
  file(STRINGS ${plan_file} lines ENCODING UTF-8)
  set(seen "")
  foreach(line ${lines})
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 absolute)
    list(GET fields 1 group)
    string(REGEX REPLACE "_[0-9]+$" "" target ${group})
    # An absolute path: a relative one would be read against the calling folder.
    set_source_files_properties(${absolute} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
    list(APPEND seen_${target} ${absolute})
    list(APPEND seen ${target})
  endforeach()
  list(REMOVE_DUPLICATES seen)
  foreach(target ${seen})
    list(LENGTH seen_${target} count)
    if(count GREATER 1)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endif()
  endforeach()
endfunction()

# zv_folder_library(<name> [SUBDIRS ...] DEPENDS ...): a lib/ folder whose sources are
# every .cpp in it (and in the sub-folders named, which keep one concept each of a large
# library), with its tests in tests/*.cpp of the folder and of those sub-folders (one test
# executable per library). A sub-folder with its own library (forms/) is not named here.
function(zv_folder_library name)
  cmake_parse_arguments(ARG "" "" "SUBDIRS;DEPENDS;TEST_DEPENDS" ${ARGN})
  set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(sub ${ARG_SUBDIRS})
    list(APPEND dirs ${CMAKE_CURRENT_SOURCE_DIR}/${sub})
  endforeach()
  set(sources "")
  set(tests "")
  foreach(dir ${dirs})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND sources ${found})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/tests/*.cpp ${dir}/tests/*.h)
    list(APPEND tests ${found})
  endforeach()
  zv_library(${name} SOURCES ${sources} DEPENDS ${ARG_DEPENDS})
  if(tests)
    zv_test(${name}_tests SOURCES ${tests} DEPENDS ${name} ${ARG_TEST_DEPENDS})
  endif()
endfunction()

# ---- Precompiled headers -------------------------------------------------------------
#
# A precompiled header is only used by a compile with the same flags as the one that
# made it (position-independent code, the macros the headers look at), so there is one
# per kind of target; each is made once, by a small object library, and reused by
# every target of its kind. A target whose flags differ still builds correctly: the
# compiler then reads the headers as text (and says so under -Winvalid-pch).

set(ZV_PCH_STD <algorithm> <array> <charconv> <cmath> <cstdint> <cstdio> <cstdlib> <cstring>
  <filesystem> <fstream> <functional> <map> <memory> <optional> <sstream> <stdexcept>
  <string> <string_view> <utility> <vector>)
set(ZV_PCH_QT <QApplication> <QString> <QStringList> <QWidget> <QMainWindow> <QMdiArea>
  <QMdiSubWindow> <QMenuBar> <QAction> <QEvent> <QPointer> <QPainter> <QPushButton>
  <QLineEdit> <QLabel> <QListWidget> <QPlainTextEdit> <QTextEdit> <QRadioButton>
  <QCheckBox> <QComboBox> <QGroupBox> <QProgressBar>)
set(ZV_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# _zv_pch_donor(<kind> <headers> LINK ... [PIC]): the object library making one kind's header.
function(_zv_pch_donor kind)
  cmake_parse_arguments(ARG "PIC" "" "HEADERS;LINK" ${ARGN})
  set(source ${CMAKE_BINARY_DIR}/zv_pch/${kind}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Builds the precompiled header shared by the ${kind} targets.\n")
  add_library(zv_pch_${kind} OBJECT ${source})
  target_compile_options(zv_pch_${kind} PRIVATE ${ZV_WARNINGS})
  if(kind MATCHES "_test$")
    # The header is only used by compiles with the same optimisation as the one that made it.
    target_compile_options(zv_pch_${kind} PRIVATE ${ZV_TEST_OPTIMIZE})
  endif()
  target_link_libraries(zv_pch_${kind} PRIVATE ${ARG_LINK})
  set_target_properties(zv_pch_${kind} PROPERTIES POSITION_INDEPENDENT_CODE ${ARG_PIC} UNITY_BUILD OFF)
  target_precompile_headers(zv_pch_${kind} PRIVATE ${ARG_HEADERS})
endfunction()

# Every target made in <dir> and below.
function(_zv_targets_below dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _zv_targets_below(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Whether <target> links <wanted> (a target name), directly or through other targets.
function(_zv_reaches target wanted out)
  get_target_property(queue ${target} LINK_LIBRARIES)
  set(seen "")
  set(result FALSE)
  while(queue)
    list(POP_FRONT queue item)
    if(NOT item OR item MATCHES "^\\$<" OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    if(item STREQUAL wanted)
      set(result TRUE)
      break()
    endif()
    if(TARGET ${item})
      get_target_property(aliased ${item} ALIASED_TARGET)
      if(aliased)
        list(APPEND queue ${aliased})
      endif()
      get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
      if(next)
        list(APPEND queue ${next})
      endif()
    endif()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Test code (the test files and what links GoogleTest) is compiled without optimisation
# in RelWithDebInfo: it runs for seconds, and optimising it took a quarter of its
# compile time. The code under test keeps the build type's optimisation. A test whose
# own code computes much (dense matrices in the test itself) keeps it too, and then
# compiles without the shared header (made for unoptimised compiles):
#   set_target_properties(<test> PROPERTIES ZV_OPTIMIZED_TEST ON)
set(ZV_TEST_OPTIMIZE "$<$<CONFIG:RelWithDebInfo>:-O0>" CACHE STRING "Optimisation options of test code")

function(_zv_optimize_tests_less)
  _zv_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(optimized ${target} ZV_OPTIMIZED_TEST)
    if(target MATCHES "^zv_pch_" OR optimized OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    _zv_reaches(${target} GTest::gtest gtest)
    if(NOT gtest)
      _zv_reaches(${target} GTest::gmock gtest)
    endif()
    if(gtest)
      target_compile_options(${target} PRIVATE ${ZV_TEST_OPTIMIZE})
    endif()
  endforeach()
endfunction()

# Gives every target of the project the precompiled header of its kind. Called once,
# after every folder has declared its targets.
function(zv_speed_up_targets)
  _zv_optimize_tests_less()
  _zv_unity_code()
  if(NOT ZV_PCH)
    return()
  endif()
  if("qt" IN_LIST ZV_PCH_KINDS)
    _zv_pch_donor(qt PIC HEADERS ${ZV_PCH_STD} ${ZV_PCH_QT} LINK Qt6::Widgets Qt6::PrintSupport)
  endif()
  if("qt_test" IN_LIST ZV_PCH_KINDS)
    _zv_pch_donor(qt_test PIC HEADERS ${ZV_PCH_STD} ${ZV_PCH_QT} ${ZV_PCH_TEST}
      LINK Qt6::Widgets Qt6::PrintSupport GTest::gtest GTest::gmock)
  endif()
  if("plain" IN_LIST ZV_PCH_KINDS)
    _zv_pch_donor(plain PIC HEADERS ${ZV_PCH_STD})
  endif()
  if("plain_test" IN_LIST ZV_PCH_KINDS)
    _zv_pch_donor(plain_test HEADERS ${ZV_PCH_STD} ${ZV_PCH_TEST} LINK GTest::gtest GTest::gmock)
  endif()

  _zv_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(opted_out ${target} ZV_NO_PCH)
    get_target_property(optimized ${target} ZV_OPTIMIZED_TEST)
    if(optimized)
      set(opted_out TRUE)
    endif()
    get_target_property(own_pch ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(target MATCHES "^zv_pch_" OR opted_out OR own_pch OR reused
       OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    _zv_reaches(${target} Qt6::Widgets qt)
    _zv_reaches(${target} GTest::gtest gtest)
    if(NOT gtest)
      _zv_reaches(${target} GTest::gmock gtest)
    endif()
    get_target_property(pic ${target} POSITION_INDEPENDENT_CODE)
    if(type MATCHES "^(SHARED|MODULE)_LIBRARY$")
      set(pic TRUE)
    endif()
    # Qt makes everything that uses it position-independent; elsewhere the kind must
    # match the donor's.
    if(qt AND gtest)
      set(kind qt_test)
    elseif(qt)
      set(kind qt)
    elseif(gtest AND NOT pic)
      set(kind plain_test)
    elseif(NOT gtest AND pic)
      set(kind plain)
    else()
      continue()
    endif()
    if(kind IN_LIST ZV_PCH_KINDS)
      target_precompile_headers(${target} REUSE_FROM zv_pch_${kind})
    endif()
  endforeach()
endfunction()
