# One static library per area of code, its sources found by glob so that adding a
# file needs no CMake edit. Areas with no .cpp files become interface libraries.
#
#   pizza_area(NAME engine_core DIR ${CMAKE_CURRENT_SOURCE_DIR}/src/core
#              INCLUDE <public include root> DEPS <targets...>)
function(pizza_area)
  cmake_parse_arguments(A "" "NAME;DIR" "INCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${A_DIR}/*.cpp)
  if(sources)
    add_library(${A_NAME} STATIC ${sources})
    target_include_directories(${A_NAME} PUBLIC ${A_INCLUDE})
    target_link_libraries(${A_NAME} PUBLIC ${A_DEPS})
  else()
    add_library(${A_NAME} INTERFACE)
    target_include_directories(${A_NAME} INTERFACE ${A_INCLUDE})
    target_link_libraries(${A_NAME} INTERFACE ${A_DEPS})
  endif()
endfunction()

# One GoogleTest executable per test folder, every *Test.cpp in it.
#   pizza_tests(NAME test_engine_core DIR ${CMAKE_CURRENT_SOURCE_DIR}/engine/core DEPS ...)
function(pizza_tests)
  cmake_parse_arguments(A "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${A_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${A_NAME} ${sources})
  target_link_libraries(${A_NAME} PRIVATE ${A_DEPS} engine_testing GTest::gmock GTest::gtest_main)
  target_include_directories(${A_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${A_NAME} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "PIZZA_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content")
endfunction()
