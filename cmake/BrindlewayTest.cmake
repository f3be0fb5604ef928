include(GoogleTest)
find_package(GTest REQUIRED)

# brindleway_add_test(<name> [CORE | BUS] SOURCES <files...> [LIBS <targets...>])
# One test executable per tests/ folder; the shared main pins the platform,
# HOME and the runtime folder so every test runs headless and alone, on a
# screen of 1366 x 768, the smallest the windows are made to fit. CORE tests
# link brindleway_core alone, so a widget header in a core class fails their build.
# BUS tests read their windows over the desktop accessibility bus: each runs on
# a virtual screen and a session bus of its own (support/BusSession).
set(BRINDLEWAY_TEST_PLATFORM "offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/support/laptop-screen.json")

function(brindleway_add_test name)
  cmake_parse_arguments(ARG "CORE;BUS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_CORE)
    set(support brindleway_test_core)
  else()
    set(support brindleway_test_support)
  endif()
  target_link_libraries(${name} PRIVATE ${support} ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    BRINDLEWAY_TEST_RESOURCES="${BRINDLEWAY_RESOURCES_DIR}"
    BRINDLEWAY_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_dependencies(${name} brindleway_resources)
  # One variable: the test discovery of this CMake splits a list of several
  # into properties of their own.
  if(ARG_BUS)
    set(environment "BRINDLEWAY_TEST_BUS=1")
  else()
    set(environment "QT_QPA_PLATFORM=${BRINDLEWAY_TEST_PLATFORM}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "${environment}")
endfunction()
