include(GoogleTest)
find_package(GTest REQUIRED)

# brindleway_add_test(<name> [CORE] SOURCES <files...> [LIBS <targets...>])
# One test executable per tests/ folder; the shared main pins the platform,
# HOME and the runtime folder so every test runs headless and alone, on a
# screen of 1366 x 768, the smallest the windows are made to fit. CORE tests
# link brindleway_core alone, so a widget header in a core class fails their build.
set(BRINDLEWAY_TEST_PLATFORM "offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/support/laptop-screen.json")

function(brindleway_add_test name)
  cmake_parse_arguments(ARG "CORE" "" "SOURCES;LIBS" ${ARGN})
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
  set(environment "QT_QPA_PLATFORM=${BRINDLEWAY_TEST_PLATFORM}")
  if(BRINDLEWAY_SANITIZE)
    # GCC 12's leak checker follows __tls_get_addr to find the dynamic TLS it
    # scans, and on Debian 12's glibc it records a bogus block once the print
    # panel's CUPS modules are in, then crashes at exit scanning it. Static TLS
    # and thread-specific data are still scanned, and address checking is unchanged.
    list(APPEND environment "ASAN_OPTIONS=intercept_tls_get_addr=0")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "${environment}")
endfunction()
