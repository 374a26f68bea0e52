# Builds that look for faults, off in the ordinary build:
#   -DZV_SANITIZE=ON  everything, tests included, with AddressSanitizer and
#                     UndefinedBehaviorSanitizer (g++ or clang); tools/sanitize.sh runs it.
#   -DZV_FUZZ=ON      (clang only) also a libFuzzer target for every reader of an outside or
#                     legacy file, from the table in fuzz/FuzzReaders.cpp; tools/fuzz.sh runs them.
option(ZV_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZV_FUZZ "Build the libFuzzer targets of the file readers (clang only)" OFF)

if(ZV_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "ZV_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

if(ZV_SANITIZE OR ZV_FUZZ)
  # Undefined behaviour stops the program, so that a test or a fuzz run fails on it.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ZV_FUZZ)
  # The libraries carry the coverage counters libFuzzer steers by; only the targets link
  # its main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
