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

# The longest any one test may run, in seconds, before CTest stops it as hung.
set(VELMORA_TEST_TIMEOUT 1200 CACHE STRING "CTest timeout of each test, in seconds")

# What every test process gets: the folder for snapshots and other artifacts (build/test/artifacts
# in the test build; platform/ui/testing/snapshot.h), LeakSanitizer's suppressions
# (cmake/leak_suppressions.txt), and no tracking of the thread storage that libraries loaded at run
# time (Qt's plugins) ask glibc for:
# GCC 12's leak checker can read a stale entry of that table at exit and crash after every test
# has passed, depending only on how the libraries happen to be laid out. Static thread storage is
# still scanned. Tests that read committed files find the checkout through VELMORA_SOURCE_DIR
# rather than a path compiled in, which would make every checkout's build miss the compiler cache.
set(VELMORA_TEST_ENVIRONMENT
    "VELMORA_TEST_ARTIFACTS=${PROJECT_BINARY_DIR}/artifacts"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/leak_suppressions.txt:print_suppressions=0"
    "ASAN_OPTIONS=intercept_tls_get_addr=0" "VELMORA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")

# velmora_add_check(<name> [COST <seconds>] COMMAND <command...>)
# A test that is one command run in the source folder: a check over the whole tree, or a program run.
# COST, the seconds of one core a long check takes at worst, makes CTest start it before the short
# ones (see kSuiteSeconds in VelmoraTestSuites.cmake).
function(velmora_add_check name)
  cmake_parse_arguments(ARG "" "COST" "COMMAND" ${ARGN})
  if(NOT VELMORA_TESTS)
    return()
  endif()
  if(NOT ARG_COST)
    set(ARG_COST 0)
  endif()
  add_test(NAME ${name} COMMAND ${ARG_COMMAND} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${VELMORA_TEST_TIMEOUT} COST ${ARG_COST}
                                          ENVIRONMENT "${VELMORA_TEST_ENVIRONMENT}")
endfunction()

# velmora_add_generator_check(<name> <command...>)
# A generator of committed files. `make generate` (the `generate` target) runs the command to write
# them; CTest runs it with --check, which must fail when a committed file differs from what the
# command would write. Generators read only files in the repository.
add_custom_target(generate)
function(velmora_add_generator_check name)
  add_custom_target(generate_${name} COMMAND ${ARGN} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
  add_dependencies(generate generate_${name})
  velmora_add_check(${name}_up_to_date COMMAND ${ARGN} --check)
endfunction()

# The Qt library that each kind of application object of the test entry point needs.
set(VELMORA_TEST_APPLICATION_LIBRARY_QGuiApplication Qt6::Gui)
set(VELMORA_TEST_APPLICATION_LIBRARY_QApplication Qt6::Widgets)

# velmora_test_main(<out_target> <application>)
# The one test entry point (platform/testing/test_main.cpp), built once per kind of application
# object: none, QGuiApplication or QApplication.
function(velmora_test_main out_target application)
  set(target velmora_test_main)
  if(application)
    set(target velmora_test_main_${application})
  endif()
  if(NOT TARGET ${target})
    add_library(${target} STATIC ${PROJECT_SOURCE_DIR}/platform/testing/test_main.cpp)
    target_link_libraries(${target} PUBLIC GTest::gtest platform_foundation)
    if(application)
      target_compile_definitions(${target} PRIVATE
        VELMORA_TEST_APPLICATION=${application} "VELMORA_TEST_APPLICATION_HEADER=<${application}>")
      target_link_libraries(${target} PUBLIC ${VELMORA_TEST_APPLICATION_LIBRARY_${application}})
    endif()
  endif()
  set(${out_target} ${target} PARENT_SCOPE)
endfunction()

# velmora_add_tests(<name> [APPLICATION QGuiApplication|QApplication] SOURCES <files...>
#                   LIBRARIES <targets...>)
# One GoogleTest program per library, with the shared entry point. APPLICATION names the Qt
# application object the program's tests need. CTest runs its suites in batches (VelmoraTestSuites.cmake).
function(velmora_add_tests name)
  cmake_parse_arguments(ARG "" "APPLICATION" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT VELMORA_TESTS OR NOT ARG_SOURCES)
    return()
  endif()
  velmora_test_main(main "${ARG_APPLICATION}")
  add_executable(${name} ${ARG_SOURCES})
  if(VELMORA_TEST_UNITY_BATCH_SIZE)
    set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE ${VELMORA_TEST_UNITY_BATCH_SIZE})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} ${main} GTest::gmock GTest::gtest)
  # CTest starts the program once per batch: linked at a fixed address, it has none of its own
  # relocations to apply at each start (a third of a sanitizer build's start, and of its file).
  target_link_options(${name} PRIVATE -no-pie)
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
       "include([==[${PROJECT_SOURCE_DIR}/cmake/VelmoraTestSuites.cmake]==])
velmora_add_test_suites([==[${CMAKE_COMMAND}]==] [==[$<TARGET_FILE:${name}>]==] ${name}
                        ${VELMORA_TEST_TIMEOUT} [==[${VELMORA_TEST_ENVIRONMENT}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# velmora_kit_definitions(<library> <definitions...>)
# Compile definitions of the library's build of the kit, kept on the library (VELMORA_KIT_DEFINITIONS)
# so that the kit's own tests compile against the same build (velmora_kit_tests).
function(velmora_kit_definitions library)
  target_compile_definitions(${library} PRIVATE ${ARGN})
  set_property(TARGET ${library} APPEND PROPERTY VELMORA_KIT_DEFINITIONS ${ARGN})
endfunction()

# velmora_add_kit(<library> NAMESPACE <namespace>)
# Builds the kit (kit/) into the library, inside the library's namespace; its bundle identifier is
# "com.velmora.<library>". Each library has its own build of the kit: the kit's headers open the
# namespace that a macro names, so they serve the kit's own sources only. The library's sources and
# public headers include the library's own copies of them (<folder>/kit/, written with the namespace
# and the build's options in them by tools/generate_kit_headers.py, which reads these calls).
function(velmora_add_kit library)
  cmake_parse_arguments(ARG "" "NAMESPACE" "" ${ARGN})
  file(GLOB kit_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/kit/*.cpp")
  list(FILTER kit_sources EXCLUDE REGEX "_test\\.cpp$")
  target_sources(${library} PRIVATE ${kit_sources})
  # The kit's sources find the library's copies of the kit's headers first, the very files the
  # library's own sources include: a unity batch that holds both then reads each header once.
  target_include_directories(${library} BEFORE PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  # The kit is made of platform views.
  target_link_libraries(${library} PUBLIC platform_ui)
  velmora_kit_definitions(${library} VELMORA_KIT_NAMESPACE=${ARG_NAMESPACE})
  target_compile_definitions(${library} PRIVATE VELMORA_BUNDLE_IDENTIFIER="com.velmora.${library}")
  set_property(TARGET ${library} APPEND PROPERTY VELMORA_KIT_PARTS kit)
endfunction()

# velmora_add_number_pad(<library> DELEGATE weak|strong)
# Builds the on-screen number pad (kit/number_pad/) into the library, inside the library's kit
# namespace (velmora_add_kit comes first). A `strong` build keeps its delegate alive, a `weak` one
# only observes it.
function(velmora_add_number_pad library)
  cmake_parse_arguments(ARG "" "DELEGATE" "" ${ARGN})
  set(strong 0)
  if(ARG_DELEGATE STREQUAL "strong")
    set(strong 1)
  elseif(NOT ARG_DELEGATE STREQUAL "weak")
    message(FATAL_ERROR "velmora_add_number_pad: DELEGATE is weak or strong")
  endif()
  target_sources(${library} PRIVATE ${PROJECT_SOURCE_DIR}/kit/number_pad/quorin_alert_number_pad.cpp)
  velmora_kit_definitions(${library} VELMORA_NUMBER_PAD_STRONG_DELEGATE=${strong})
  set_property(TARGET ${library} APPEND PROPERTY VELMORA_KIT_PARTS kit/number_pad)
endfunction()

# velmora_add_loading_cover(<library>)
# Builds the loading cover (kit/loading/) into the library, inside the library's kit namespace
# (velmora_add_kit comes first). The library defines `loadingBuild()` in its own sources
# (kit/loading/loading_build.h) and names the cover for itself.
function(velmora_add_loading_cover library)
  file(GLOB loading_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/kit/loading/*.cpp")
  list(FILTER loading_sources EXCLUDE REGEX "_test\\.cpp$")
  target_sources(${library} PRIVATE ${loading_sources})
  set_property(TARGET ${library} APPEND PROPERTY VELMORA_KIT_PARTS kit/loading)
endfunction()

# velmora_add_tiles(<library> [COUNTED_ICONS])
# Builds the tile views, their cells and the titled box (kit/tiles/) into the library, inside the
# library's kit namespace (velmora_add_kit comes first). The library defines `tileBuild()` in its
# own sources (kit/tiles/tile_build.h) and names the types for itself. COUNTED_ICONS gives the icon
# view the set-up that picks the arrangement from the number of images.
function(velmora_add_tiles library)
  cmake_parse_arguments(ARG "COUNTED_ICONS" "" "" ${ARGN})
  file(GLOB tile_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/kit/tiles/*.cpp")
  list(FILTER tile_sources EXCLUDE REGEX "_test\\.cpp$")
  target_sources(${library} PRIVATE ${tile_sources})
  if(ARG_COUNTED_ICONS)
    velmora_kit_definitions(${library} VELMORA_TILES_COUNTED_ICONS)
  endif()
  set_property(TARGET ${library} APPEND PROPERTY VELMORA_KIT_PARTS kit/tiles)
endfunction()

# velmora_kit_tests(<library> <out_target>)
# The kit's own tests of every part the library builds, compiled against the library's build of
# the kit (its namespace and options). They form an object library of their own, linked into the
# library's test program: options on the target rather than on each file keep them in unity batches.
function(velmora_kit_tests library out_target)
  set(${out_target} "" PARENT_SCOPE)
  if(NOT VELMORA_TESTS)
    return()
  endif()
  get_target_property(parts ${library} VELMORA_KIT_PARTS)
  get_target_property(definitions ${library} VELMORA_KIT_DEFINITIONS)
  set(tests)
  foreach(part IN LISTS parts)
    file(GLOB found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${part}/*_test.cpp")
    list(APPEND tests ${found})
  endforeach()
  set(target ${library}_kit_tests)
  add_library(${target} OBJECT ${tests})
  target_compile_definitions(${target} PRIVATE ${definitions})
  target_link_libraries(${target} PRIVATE ${library} platform_ui_testing GTest::gmock GTest::gtest)
  set(${out_target} ${target} PARENT_SCOPE)
endfunction()
