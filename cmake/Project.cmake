# Shared helpers: every library folder globs its own sources, so adding a
# class never means editing a shared list.

# Unity builds: a target's sources compile in batches, so the heavy common headers
# are parsed once a batch instead of once a file.
option(ZT_UNITY "Compile each target's sources in batches" ON)
set(ZT_UNITY_BATCH 12 CACHE STRING "Sources per unity batch")

function(zt_unity target)
  if(ZT_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZT_UNITY_BATCH})
  endif()
endfunction()

function(zt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-missing-field-initializers)
  # GCC 12 reports false overlaps inside std::string at -O3.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
  endif()
  if(ZT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# zt_library(name DIR dir [FLAT] [ALSO dirs...] [ALSO_FILES globs...] [EXCLUDE regexes...]
# DEPS deps...) — the sources of DIR (with FLAT not those of its subfolders), of the ALSO
# folders and of the ALSO_FILES patterns (for a library whose classes the layout spreads
# over sibling folders), less those that match an EXCLUDE pattern (classes the layout
# puts in this library's folder that build on a library above it).
function(zt_library name)
  cmake_parse_arguments(ARG "FLAT" "DIR" "ALSO;ALSO_FILES;EXCLUDE;DEPS;PKGS" ${ARGN})
  set(srcs)
  foreach(dir ${ARG_DIR} ${ARG_ALSO})
    if(ARG_FLAT)
      # The folder's own sources only: its subfolders are libraries of their own.
      file(GLOB dir_srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    else()
      file(GLOB_RECURSE dir_srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    endif()
    list(APPEND srcs ${dir_srcs})
  endforeach()
  foreach(pattern ${ARG_ALSO_FILES})
    file(GLOB file_srcs CONFIGURE_DEPENDS ${pattern})
    list(APPEND srcs ${file_srcs})
  endforeach()
  foreach(regex ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX ${regex})
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${ZT_INCLUDE_ROOTS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  zt_warnings(${name})
  zt_unity(${name})
endfunction()

# zt_game_library(name ...) — a game's table library (the arguments of zt_library): the app links
# every one of them, so a game folder never edits the app's build.
function(zt_game_library name)
  zt_library(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ZT_GAME_LIBRARIES ${name})
endfunction()

# zt_game_libraries(var) — the game libraries, once every folder of src/ has been read.
function(zt_game_libraries var)
  get_property(games GLOBAL PROPERTY ZT_GAME_LIBRARIES)
  set(${var} ${games} PARENT_SCOPE)
endfunction()

# zt_test(name DIR dir [SERIAL] DEPS deps...) — one GoogleTest program per folder;
# SERIAL runs its tests alone (tests of a real display that a loaded machine delays).
function(zt_test name)
  cmake_parse_arguments(ARG "SERIAL" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} zt_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_sources(${name} PRIVATE $<TARGET_OBJECTS:zt_test_folders>)
  zt_warnings(${name})
  zt_unity(${name})
  include(GoogleTest)
  set(serial FALSE)
  if(ARG_SERIAL)
    set(serial TRUE)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 RUN_SERIAL ${serial}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt; targets
# may name each other in any order.
function(zt_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
