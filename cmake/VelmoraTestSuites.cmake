# Read by CTest before it runs anything (velmora_add_tests registers it): the GoogleTest suites of a
# test program, as listed by the program itself, in batches of whole suites, one CTest test each, so
# that a new suite needs no change here and `ctest -j` spreads the batches. A batch closes once it
# holds kTestsPerBatch tests: each start of a sanitizer build's program costs up to two CPU-seconds
# of relocating, registering, making the tests' empty store and checking for leaks at the end, more
# than most suites take to run. A batch is named by its suites joined with "+", so
# `ctest -R <suite>` still finds it. The listing is kept beside the program and taken again only
# when the program is newer.

set(kTestsPerBatch 64)

# The suites that take longest, with about the seconds of one core they take in the sanitizer build.
# A batch's COST is the sum of its suites' seconds, and CTest starts the costliest tests first: a
# fresh build has no times of an earlier run, so CTest would start them in the order they are
# listed, and a long batch started late keeps one core busy while the other has nothing left.
set(kSuiteSeconds
    EachDeviceAndAppearance/Tour=320 LanguageCreatorTest=10 CrashRecovery=90 WeekSharingTest=75
    ImportWrites=40 SpecialEffectCreatorTest=37 HomebrewWeekTest=37 SaveHomeMadeKinds=34
    CompendiumListTest=30 SpellCreatorTest=27 MonsterCreatorTest=27 BackgroundCreatorTest=27
    SubraceCreatorTest=25 SelectionGroupCreatorTest=24 ClassCreatorTest=24 SaveImportedBatch=23
    ImportMenuTest=23 EveryCreatorTest=20 RandomKills=150)
# Suites longer than a quarter of a two-core run: each of their tests is a CTest test of its own,
# so that two cores share them.
set(kSuitesTestByTest EachDeviceAndAppearance/Tour RandomKills)

# velmora_add_suite_batch(<program> <prefix> <timeout> <environment> <suites...>)
function(velmora_add_suite_batch program prefix timeout environment)
  set(cost 0)
  foreach(suite IN LISTS ARGN)
    velmora_suite_seconds("${suite}" seconds)
    math(EXPR cost "${cost} + ${seconds}")
  endforeach()
  list(JOIN ARGN "+" name)
  list(TRANSFORM ARGN APPEND ".*")
  list(JOIN ARGN ":" filter)
  add_test("${prefix}.${name}" "${program}" "--gtest_filter=${filter}")
  set_tests_properties("${prefix}.${name}" PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "${environment}"
                                                      COST ${cost})
endfunction()

# velmora_add_tests_one_by_one(<program> <prefix> <timeout> <environment> <suite> <tests...>)
function(velmora_add_tests_one_by_one program prefix timeout environment suite)
  velmora_suite_seconds("${suite}" seconds)
  list(LENGTH ARGN count)
  math(EXPR cost "${seconds} / ${count}")
  foreach(test IN LISTS ARGN)
    add_test("${prefix}.${suite}.${test}" "${program}" "--gtest_filter=${suite}.${test}")
    set_tests_properties("${prefix}.${suite}.${test}" PROPERTIES TIMEOUT ${timeout}
                                                                 ENVIRONMENT "${environment}" COST ${cost})
  endforeach()
endfunction()

# The seconds kSuiteSeconds gives a suite, or 0.
function(velmora_suite_seconds suite out)
  set(seconds 0)
  foreach(entry IN LISTS kSuiteSeconds)
    if(entry MATCHES "^(.+)=([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL suite)
      set(seconds ${CMAKE_MATCH_2})
    endif()
  endforeach()
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()

# velmora_add_test_suites(<cmake> <program> <prefix> <timeout> <environment>)
function(velmora_add_test_suites cmake program prefix timeout environment)
  if(NOT EXISTS "${program}")
    add_test("${prefix}_NOT_BUILT" "${program}")
    return()
  endif()
  set(listing "${program}.suites")
  if(NOT EXISTS "${listing}" OR "${program}" IS_NEWER_THAN "${listing}")
    execute_process(COMMAND "${cmake}" -E env ${environment} "${program}" --gtest_list_tests
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT ${timeout})
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${program} --gtest_list_tests failed (${status}):\n${output}${errors}")
    endif()
    file(WRITE "${listing}" "${output}")
  endif()
  file(STRINGS "${listing}" lines)
  # An empty line closes the last suite.
  list(APPEND lines "")
  set(batch "")
  set(tests 0)
  set(alone "")
  set(alone_tests "")
  foreach(line IN LISTS lines)
    # A suite starts at the margin and ends in "."; a typed suite adds a "# TypeParam" note. Its
    # tests follow, indented, a parameterized one with a "# GetParam()" note.
    if(line MATCHES "^  ([^ ]+)")
      if(alone)
        list(APPEND alone_tests "${CMAKE_MATCH_1}")
      else()
        math(EXPR tests "${tests} + 1")
      endif()
      continue()
    endif()
    if(alone_tests)
      velmora_add_tests_one_by_one("${program}" "${prefix}" "${timeout}" "${environment}" "${alone}"
                                   ${alone_tests})
    endif()
    set(alone "")
    set(alone_tests "")
    if(NOT line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
      continue()
    endif()
    set(suite "${CMAKE_MATCH_1}")
    list(FIND kSuitesTestByTest "${suite}" test_by_test)
    if(test_by_test GREATER -1)
      set(alone "${suite}")
      continue()
    endif()
    if(tests GREATER_EQUAL kTestsPerBatch)
      velmora_add_suite_batch("${program}" "${prefix}" "${timeout}" "${environment}" ${batch})
      set(batch "")
      set(tests 0)
    endif()
    list(APPEND batch "${suite}")
  endforeach()
  if(batch)
    velmora_add_suite_batch("${program}" "${prefix}" "${timeout}" "${environment}" ${batch})
  endif()
endfunction()
