# Precompiled headers: GoogleTest, the standard library, nlohmann-json and Qt are parsed once
# instead of once per file. GCC takes a precompiled header only where the code generation options
# and the defines it was built with match.
#
# The test programs (10-27% less compile time per test file) share one header per kind, each built
# by a small target of its own and reused by every test program of that kind:
#   velmora_test_pch        test programs without Qt (executable code)
#   velmora_test_pch_qt     test programs that use Qt Widgets (Qt asks for shared-library code)
# The large libraries of the test build each build their own (their defines differ), of the headers
# that most of their files read (a quarter to a half less compile time per file in the sanitizer
# build). The small platform libraries and the release build have none.
# Turn it off (-DVELMORA_PCH=OFF) to check that every file includes what it uses.
#
# With clang it is on by default only with ccache, as it was measured: a checkout at another folder
# still hits the compiler cache (velmora_pch_launcher.py). The header check leaves the header out of
# the flags it takes from compile_commands.json.
set(velmora_pch_default ON)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND NOT VELMORA_CCACHE)
  set(velmora_pch_default OFF)
endif()
option(VELMORA_PCH "Precompile the headers that the test build shares" ${velmora_pch_default})

set(VELMORA_PCH_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstddef> <cstdint> <filesystem> <functional> <limits> <map>
    <memory> <optional> <set> <string> <string_view> <utility> <vector>)
set(VELMORA_PCH_JSON_HEADERS <nlohmann/json.hpp>)
set(VELMORA_PCH_QT_HEADERS <QColor> <QImage> <QPainter> <QPointer> <QString> <QWidget>)
set(VELMORA_PCH_TEST_HEADERS <gtest/gtest.h>)
# Most files of the program's libraries paint or hold colours, images and strings; only those of
# the view libraries mostly make widgets.
set(VELMORA_PCH_LIBRARY_HEADERS <QColor> <QImage> <QString>)

# ccache caches a compilation that uses a precompiled header when it may hash the header's
# preprocessed form (GCC's -fpch-preprocess) and is told to overlook the header's own defines and
# time stamps (the launcher's sloppiness, top CMakeLists.txt).
function(velmora_pch_cache_options target)
  if(VELMORA_CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()

# With clang, a file is given the header as -include-pch alone: ccache makes that path relative to
# the checkout, not the -include of the same header that CMake adds beside it. The header records no
# time stamps, and the targets that make one compile it through a launcher that writes its digest
# for ccache, since its bytes name the build folder.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
  list(APPEND CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -fno-pch-timestamp)
endif()
function(velmora_pch_maker_options target)
  velmora_pch_cache_options(${target})
  if(VELMORA_CCACHE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
      "${VELMORA_CCACHE_ENVIRONMENT};${Python3_EXECUTABLE};${PROJECT_SOURCE_DIR}/cmake/velmora_pch_launcher.py;${PROJECT_SOURCE_DIR};${VELMORA_CCACHE}")
  endif()
endfunction()

# velmora_pch_donor(<name> <libraries...>)
function(velmora_pch_donor name)
  set(source "${PROJECT_BINARY_DIR}/velmora_pch_main.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "int main() { return 0; }\n")
  add_executable(${name} "${source}")
  target_link_libraries(${name} PRIVATE ${ARGN})
  set(headers ${VELMORA_PCH_STANDARD_HEADERS} ${VELMORA_PCH_JSON_HEADERS})
  if(Qt6::Widgets IN_LIST ARGN)
    list(APPEND headers ${VELMORA_PCH_QT_HEADERS})
  endif()
  list(APPEND headers ${VELMORA_PCH_TEST_HEADERS})
  target_precompile_headers(${name} PRIVATE ${headers})
  velmora_pch_maker_options(${name})
endfunction()

if(VELMORA_PCH AND VELMORA_TESTS)
  velmora_pch_donor(velmora_test_pch nlohmann_json::nlohmann_json GTest::gtest)
  velmora_pch_donor(velmora_test_pch_qt nlohmann_json::nlohmann_json Qt6::Widgets GTest::gtest)
endif()

# velmora_precompile_headers(PLAIN|QT <test programs...>)
# Gives each test program the precompiled header of its kind: QT for programs that link Qt Widgets
# (the header holds its defines). Programs that are not built (VELMORA_TESTS off, or no tests) are
# passed over.
function(velmora_precompile_headers kind)
  if(NOT VELMORA_PCH)
    return()
  endif()
  set(donor velmora_test_pch)
  if(kind STREQUAL "QT")
    set(donor velmora_test_pch_qt)
  endif()
  foreach(target IN LISTS ARGN)
    if(TARGET ${target})
      target_precompile_headers(${target} REUSE_FROM ${donor})
      velmora_pch_cache_options(${target})
    endif()
  endforeach()
endfunction()

# velmora_library_precompile_headers(<library> [WIDGETS] [JSON])
# Gives a library of the test build a precompiled header of its own: the standard library and the
# Qt Gui headers its files share, with the Widgets headers for WIDGETS and nlohmann-json for JSON.
# Only a library most of whose files read JSON takes it: each file that loads the header pays for
# the templates that nlohmann-json's inline functions instantiate, read or not.
function(velmora_library_precompile_headers library)
  cmake_parse_arguments(ARG "WIDGETS;JSON" "" "" ${ARGN})
  if(NOT VELMORA_PCH OR NOT VELMORA_TESTS)
    return()
  endif()
  set(headers ${VELMORA_PCH_STANDARD_HEADERS} ${VELMORA_PCH_LIBRARY_HEADERS})
  if(ARG_WIDGETS)
    list(APPEND headers ${VELMORA_PCH_QT_HEADERS})
    list(REMOVE_DUPLICATES headers)
  endif()
  if(ARG_JSON)
    list(APPEND headers ${VELMORA_PCH_JSON_HEADERS})
  endif()
  target_precompile_headers(${library} PRIVATE ${headers})
  velmora_pch_maker_options(${library})
endfunction()
