# oxa_add_test(name [DB] SOURCES ... LIBS ...)
# A GoogleTest executable registered with CTest. DB tests need the stand-in cluster that the
# `standin_cluster` CTest fixture starts once per run and stops at its end.
function(oxa_add_test name)
  cmake_parse_arguments(T "DB" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  if(T_DB)
    target_link_libraries(${name} PRIVATE standin_fixture)
    gtest_discover_tests(${name} PROPERTIES FIXTURES_REQUIRED standin_cluster DISCOVERY_TIMEOUT 60)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
