# Read by CTest before it runs anything (velmora_add_tests registers it): the GoogleTest suites of a
# test program, as listed by the program itself, in batches of whole suites, one CTest test each, so
# that a new suite needs no change here and `ctest -j` spreads the batches. A batch closes once it
# holds kTestsPerBatch tests: each start of a sanitizer build's program costs up to two CPU-seconds
# of relocating, registering, making the tests' empty store and checking for leaks at the end, more
# than most suites take to run, and the longest batch is still the one that holds the tour. A batch
# is named by its suites joined with "+", so `ctest -R <suite>` still finds it. The listing is kept
# beside the program and taken again only when the program is newer.

set(kTestsPerBatch 64)

# velmora_add_suite_batch(<program> <prefix> <timeout> <environment> <suites...>)
function(velmora_add_suite_batch program prefix timeout environment)
  list(JOIN ARGN "+" name)
  list(TRANSFORM ARGN APPEND ".*")
  list(JOIN ARGN ":" filter)
  add_test("${prefix}.${name}" "${program}" "--gtest_filter=${filter}")
  set_tests_properties("${prefix}.${name}" PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "${environment}")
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
  set(batch "")
  set(tests 0)
  foreach(line IN LISTS lines)
    # A suite starts at the margin and ends in "."; a typed suite adds a "# TypeParam" note. Its
    # tests follow, indented.
    if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
      if(tests GREATER_EQUAL kTestsPerBatch)
        velmora_add_suite_batch("${program}" "${prefix}" "${timeout}" "${environment}" ${batch})
        set(batch "")
        set(tests 0)
      endif()
      list(APPEND batch "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ")
      math(EXPR tests "${tests} + 1")
    endif()
  endforeach()
  if(batch)
    velmora_add_suite_batch("${program}" "${prefix}" "${timeout}" "${environment}" ${batch})
  endif()
endfunction()
