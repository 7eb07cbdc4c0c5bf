# Helpers that keep each folder's CMakeLists short: sources are found by pattern so that a new
# type only needs its .h/.cpp pair, and every `*_test.cpp` goes to the library's test program.

# velmora_sources(<out_sources> <out_tests> <dir>...)
function(velmora_sources out_sources out_tests)
  set(sources)
  set(tests)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    foreach(file IN LISTS found)
      if(file MATCHES "_test\\.cpp$" OR file MATCHES "/testing/")
        list(APPEND tests "${file}")
      else()
        list(APPEND sources "${file}")
      endif()
    endforeach()
  endforeach()
  set(${out_sources} "${sources}" PARENT_SCOPE)
  set(${out_tests} "${tests}" PARENT_SCOPE)
endfunction()

# velmora_add_tests(<name> [OWN_MAIN] SOURCES <files...> LIBRARIES <targets...>)
# One GoogleTest program per library, registered with CTest. OWN_MAIN leaves out gtest_main for
# programs whose sources bring their own main (Qt tests create the application object first).
function(velmora_add_tests name)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT VELMORA_TESTS OR NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VELMORA_TESTING=1")
endfunction()
