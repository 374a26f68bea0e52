# The layering of the source tree, written down when cmake configures so that
# tools/check_layers.py can hold every include to what its target links.
#
# ${CMAKE_BINARY_DIR}/layers.txt has one block per target made under lib/, programs/,
# monitor/, fuzz/ or tests/, with tab-separated lines:
#   target <name> <type> <source folder>
#   source <absolute path>        one line per source file (headers included)
#   link <name>                   one line per target it links, directly or through others
#   include <folder>              the folders its compile searches for headers, in order
# A library may own files of several folders, so the owner of a header is read from the
# sources, never from where the header lies. Included after cmake/Zorvatrine.cmake and
# after every folder has made its targets.

set(ZV_LAYER_ROOTS lib programs monitor fuzz tests)

find_package(Python3 COMPONENTS Interpreter QUIET)

# The link items of a list that name targets: `$<LINK_ONLY:x>` (a static library's
# private dependency, which its users link all the same) is x; other generator
# expressions, the markers cmake puts around items linked from another folder, flags
# and files are no target and left out.
function(_zv_layers_link_names out)
  set(names "")
  foreach(item ${ARGN})
    if(item MATCHES "^\\$<LINK_ONLY:([^$<>]+)>$")
      set(item ${CMAKE_MATCH_1})
    endif()
    if(TARGET "${item}")
      get_target_property(aliased ${item} ALIASED_TARGET)
      if(aliased)
        set(item ${aliased})
      endif()
      list(APPEND names ${item})
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# The project's targets that users of <target> link through it (its INTERFACE_LINK_LIBRARIES),
# read once per target. Outside targets (Qt, GoogleTest) are left out: they link nothing
# of ours.
function(_zv_layers_passed_on target out)
  get_property(known GLOBAL PROPERTY ZV_LAYERS_PASSED_ON_${target} SET)
  if(NOT known)
    get_target_property(items ${target} INTERFACE_LINK_LIBRARIES)
    if(NOT items)
      set(items "")
    endif()
    _zv_layers_link_names(names ${items})
    set(ours "")
    foreach(name ${names})
      get_target_property(imported ${name} IMPORTED)
      if(NOT imported)
        list(APPEND ours ${name})
      endif()
    endforeach()
    set_property(GLOBAL PROPERTY ZV_LAYERS_PASSED_ON_${target} "${ours}")
  endif()
  get_property(passed GLOBAL PROPERTY ZV_LAYERS_PASSED_ON_${target})
  set(${out} ${passed} PARENT_SCOPE)
endfunction()

# The project's targets that <target> links: those it names, then, through each of
# them, what they pass on to their users.
function(_zv_layers_closure target out)
  get_target_property(direct ${target} LINK_LIBRARIES)
  if(NOT direct)
    set(direct "")
  endif()
  _zv_layers_link_names(queue ${direct})
  set(reached "")
  while(queue)
    list(POP_FRONT queue item)
    if(item IN_LIST reached OR item STREQUAL target)
      continue()
    endif()
    get_target_property(imported ${item} IMPORTED)
    if(imported)
      continue()
    endif()
    list(APPEND reached ${item})
    _zv_layers_passed_on(${item} more)
    list(APPEND queue ${more})
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

function(zv_write_layers)
  set(roots "")
  foreach(root ${ZV_LAYER_ROOTS})
    list(APPEND roots ${PROJECT_SOURCE_DIR}/${root}/)
  endforeach()
  _zv_targets_below(${PROJECT_SOURCE_DIR} targets)
  set(text "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(dir ${target} SOURCE_DIR)
    if(type STREQUAL "UTILITY" OR type STREQUAL "GLOBAL_TARGET")
      continue()
    endif()
    set(inside FALSE)
    foreach(root ${roots})
      string(FIND "${dir}/" "${root}" at)
      if(at EQUAL 0)
        set(inside TRUE)
        break()
      endif()
    endforeach()
    if(NOT inside)
      continue()
    endif()
    string(APPEND text "target\t${target}\t${type}\t${dir}\n")
    get_target_property(sources ${target} SOURCES)
    if(sources)
      foreach(source ${sources})
        # $<TARGET_OBJECTS:...> and the like are no file of this target's own.
        if(source MATCHES "[$<>]")
          continue()
        endif()
        get_filename_component(absolute ${source} ABSOLUTE BASE_DIR ${dir})
        string(APPEND text "source\t${absolute}\n")
      endforeach()
    endif()
    _zv_layers_closure(${target} linked)
    foreach(item ${linked})
      string(APPEND text "link\t${item}\n")
    endforeach()
    # The folders the compiler searches, in its order: the target's own, then those its
    # links give it.
    get_target_property(folders ${target} INCLUDE_DIRECTORIES)
    if(NOT folders)
      set(folders "")
    endif()
    foreach(item ${linked})
      get_target_property(more ${item} INTERFACE_INCLUDE_DIRECTORIES)
      if(more)
        list(APPEND folders ${more})
      endif()
    endforeach()
    set(written "")
    foreach(folder ${folders})
      if(folder MATCHES "^\\$<BUILD_INTERFACE:([^$<>]+)>$")
        set(folder ${CMAKE_MATCH_1})
      endif()
      if(folder MATCHES "[$<>]" OR NOT IS_ABSOLUTE "${folder}" OR folder IN_LIST written)
        continue()
      endif()
      list(APPEND written ${folder})
      string(APPEND text "include\t${folder}\n")
    endforeach()
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/layers.txt "${text}")
endfunction()

zv_write_layers()

# The checker itself, on small trees it makes (skipped without Python).
if(Python3_FOUND)
  add_test(NAME tools.check_layers
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/../tools/tests/check_layers_test.py)
  set_tests_properties(tools.check_layers PROPERTIES ENVIRONMENT "ZV_CMAKE=${CMAKE_COMMAND}")
endif()
