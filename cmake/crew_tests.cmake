# Test programs and their ctest labels. Every test carries exactly one of
# `unit` (a program of its own against the crew's libraries), `scenario`
# (crewsim flying the modules) or `wine` (the Windows build under Wine), and
# `slow` beside it when it runs PocketSphinx, Flite or sox on spoken audio.
# scripts/test fails when a test has none of the three.

# The test programs' own sources: line tables only and light optimisation in the
# optimised tree, where most of their compile time went on optimising and
# describing long test bodies; the crew's libraries keep the build type's flags.
# Their common headers are parsed once, into crew_test_pch's precompiled header.
function(crew_test_compile_options target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-Og -g1>)
endfunction()

function(crew_test_build_options target)
  crew_test_compile_options(${target})
  target_precompile_headers(${target} REUSE_FROM crew_test_pch)
  crew_test_cache_precompiled(${target})
endfunction()

# ccache compiles a source with a precompiled header but keeps nothing of it
# unless told to ignore the header's time macros and its own defines.
function(crew_test_cache_precompiled target)
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
endfunction()

# crew_unit_test(<name> SOURCES <files> [LIBRARIES <targets>...]
#                [DEFINITIONS <NAME=value>...] [DEPENDS <targets>...]
#                [PROPERTIES <test properties>...] [SLOW]
#                [WINE_TESTS <regex>] [SLOW_TESTS <regex>])
# A GoogleTest program of unit tests, labelled `unit`, but `wine` for the tests
# whose full names match WINE_TESTS; `slow` beside it for all of them with
# SLOW, for those matching SLOW_TESTS without.
function(crew_unit_test name)
  cmake_parse_arguments(ARG "SLOW" "WINE_TESTS;SLOW_TESTS" "SOURCES;LIBRARIES;DEFINITIONS;DEPENDS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main)
  if(ARG_DEFINITIONS)
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
  endif()
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  crew_test_build_options(${name})
  if(ARG_PROPERTIES)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${ARG_PROPERTIES})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
  set(slow)
  if(ARG_SLOW)
    set(slow SLOW)
  endif()
  crew_label_tests(${name} LABEL unit ${slow} WINE_TESTS "${ARG_WINE_TESTS}" SLOW_TESTS "${ARG_SLOW_TESTS}")
endfunction()

# crew_label_tests(<target> LABEL <label> [SLOW] [WINE_TESTS <regex>] [SLOW_TESTS <regex>])
# Labels the tests ctest discovered in <target> once ctest has listed them:
# LABEL, or `wine` for those matching WINE_TESTS, and `slow` as above (ctest
# adds each label set on a test to the ones it has).
function(crew_label_tests target)
  cmake_parse_arguments(ARG "SLOW" "LABEL;WINE_TESTS;SLOW_TESTS" "" ${ARGN})
  set(label "set_tests_properties(\"\${test}\" PROPERTIES LABELS ${ARG_LABEL})")
  if(ARG_WINE_TESTS)
    set(label "if(test MATCHES [==[${ARG_WINE_TESTS}]==])\n    set_tests_properties(\"\${test}\" PROPERTIES LABELS wine)\n  else()\n    ${label}\n  endif()")
  endif()
  set(slow "")
  if(ARG_SLOW)
    set(slow "\n  set_tests_properties(\"\${test}\" PROPERTIES LABELS slow)")
  elseif(ARG_SLOW_TESTS)
    set(slow "\n  if(test MATCHES [==[${ARG_SLOW_TESTS}]==])\n    set_tests_properties(\"\${test}\" PROPERTIES LABELS slow)\n  endif()")
  endif()
  set(file "${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake")
  file(WRITE "${file}" "foreach(test IN LISTS ${target}_TESTS)\n  ${label}${slow}\nendforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()
