# Precompiled headers for the test programs: GoogleTest, the standard library, nlohmann-json and Qt
# are parsed once instead of once per test file (10-27% less compile time per test file). The
# libraries have none: their files are mostly small, and loading the header cost them more than it
# saved. GCC takes a precompiled header only where the code generation options and the defines it
# was built with match, so there is one header per kind of test program, each built by a small
# target of its own and reused by every test program of that kind:
#   velmora_test_pch        test programs without Qt (executable code)
#   velmora_test_pch_qt     test programs that use Qt Widgets (Qt asks for shared-library code)
# Turn it off (-DVELMORA_PCH=OFF) to check that every test file includes what it uses.
option(VELMORA_PCH "Precompile the headers that the test programs share" ON)

set(VELMORA_PCH_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstddef> <cstdint> <filesystem> <functional> <limits> <map>
    <memory> <optional> <set> <string> <string_view> <utility> <vector> <nlohmann/json.hpp>)
set(VELMORA_PCH_QT_HEADERS <QColor> <QImage> <QPainter> <QPointer> <QString> <QWidget>)
set(VELMORA_PCH_TEST_HEADERS <gtest/gtest.h>)

# ccache caches a compilation that uses a precompiled header when it may hash the header's
# preprocessed form (GCC's -fpch-preprocess) and is told to overlook the header's own defines and
# time stamps (the launcher's sloppiness, top CMakeLists.txt).
function(velmora_pch_cache_options target)
  if(VELMORA_CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()

# velmora_pch_donor(<name> <libraries...>)
function(velmora_pch_donor name)
  set(source "${PROJECT_BINARY_DIR}/velmora_pch_main.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "int main() { return 0; }\n")
  add_executable(${name} "${source}")
  target_link_libraries(${name} PRIVATE ${ARGN})
  set(headers ${VELMORA_PCH_STANDARD_HEADERS})
  if(Qt6::Widgets IN_LIST ARGN)
    list(APPEND headers ${VELMORA_PCH_QT_HEADERS})
  endif()
  list(APPEND headers ${VELMORA_PCH_TEST_HEADERS})
  target_precompile_headers(${name} PRIVATE ${headers})
  velmora_pch_cache_options(${name})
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
