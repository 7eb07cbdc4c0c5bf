# Read by CTest before it runs anything (velmora_add_tests registers it): one CTest test per
# GoogleTest suite of a test program, as listed by the program itself, so that a new suite needs no
# change here and `ctest -j` spreads the suites without starting a process per test. The listing
# is kept beside the program and taken again only when the program is newer.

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
  foreach(line IN LISTS lines)
    # A suite starts at the margin and ends in "."; a typed suite adds a "# TypeParam" note.
    if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
      set(test "${prefix}.${CMAKE_MATCH_1}")
      add_test("${test}" "${program}" "--gtest_filter=${CMAKE_MATCH_1}.*")
      set_tests_properties("${test}" PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "${environment}")
    endif()
  endforeach()
endfunction()
