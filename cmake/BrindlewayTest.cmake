include(GoogleTest)
find_package(GTest REQUIRED)

# brindleway_add_test(<name> [CORE] SOURCES <files...> [LIBS <targets...>])
# One test executable per tests/ folder; the shared main pins the platform,
# HOME and the runtime folder so every test runs headless and alone. CORE tests
# link brindleway_core alone, so a widget header in a core class fails their build.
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
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
