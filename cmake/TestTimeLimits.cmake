# gtest_discover_tests() passes its PROPERTIES on as one flat list, so a property whose value is a
# list itself, such as ENVIRONMENT with two variables, falls apart into property names and values:
# the tests would get neither the variables nor a time limit. This sets the properties on the
# tests a target's discovery found, from a script CTest reads right after the discovery's own.
#   sotnelov_discovered_tests_properties(TARGET TIMEOUT SECONDS ENVIRONMENT VARIABLE=VALUE...)
function(sotnelov_discovered_tests_properties target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "ENVIRONMENT")
  if(NOT arg_TIMEOUT)
    message(FATAL_ERROR "the tests of ${target} need a time limit")
  endif()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake)
  file(GENERATE OUTPUT ${script} CONTENT
    "set_tests_properties(\${${target}_TESTS} PROPERTIES TIMEOUT ${arg_TIMEOUT}
  ENVIRONMENT \"${arg_ENVIRONMENT}\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# A test that every test of the build has a time limit of its own, read from what CTest itself
# makes of the properties (ctest --show-only=json-v1), so that a test that hangs fails on its own
# instead of holding the whole run.
function(sotnelov_test_every_time_limit)
  add_test(NAME tools.every_test_has_a_time_limit
    COMMAND ${PROJECT_SOURCE_DIR}/tests/tools/time_limits_test.py ${CMAKE_CTEST_COMMAND}
      ${PROJECT_BINARY_DIR})
  set_tests_properties(tools.every_test_has_a_time_limit PROPERTIES TIMEOUT 60)
endfunction()
