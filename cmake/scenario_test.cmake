include(${CMAKE_CURRENT_LIST_DIR}/crew_tests.cmake)

# crew_scenario_test(<name> SOURCES <files> MODULES <module targets>
#                    [DEFINITIONS <NAME=value>...] [LIBRARIES <targets>...] [SLOW])
# A GoogleTest program that flies scenarios with crewsim: it knows crewsim's
# path, the scenario folder and each module's file as <MODULE>_MODULE, and is
# built after crewsim, the stand-in audio engine and the modules it loads.
# Its tests are labelled `scenario` (and `slow` with SLOW).
function(crew_scenario_test name)
  cmake_parse_arguments(ARG "SLOW" "" "SOURCES;MODULES;DEFINITIONS;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main)
  set(definitions CREWSIM_EXE="$<TARGET_FILE:crewsim>" SCENARIO_DIR="${CMAKE_SOURCE_DIR}/scenarios/tests")
  foreach(module IN LISTS ARG_MODULES)
    string(TOUPPER ${module} upper)
    list(APPEND definitions ${upper}_MODULE="$<TARGET_FILE:${module}>")
  endforeach()
  target_compile_definitions(${name} PRIVATE ${definitions} ${ARG_DEFINITIONS})
  add_dependencies(${name} crewsim PKNAUDIO64 ${ARG_MODULES})
  crew_test_build_options(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  set(slow)
  if(ARG_SLOW)
    set(slow SLOW)
  endif()
  crew_label_tests(${name} LABEL scenario ${slow})
endfunction()
