# Helpers that keep every folder's CMake file a few lines long.

set(GF_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports false maybe-uninitialized, stringop-overflow, array-bounds, restrict and
  # dangling-pointer warnings from inside the standard containers at -O2.
  list(APPEND GF_WARNINGS -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds -Wno-restrict -Wno-dangling-pointer)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # typeid(*p) of a polymorphic object is meant to look at the object; members that hide a
  # base overload (Animator::Update(float) beside Behaviour::Update()) are left to GCC's -Wall,
  # which does not warn of them either.
  list(APPEND GF_WARNINGS -Wno-potentially-evaluated-expression -Wno-overloaded-virtual)
endif()

# gf_folder_library(<target> <folder> [DEPS ...])
# An object library of every source below <folder>; a layer archive collects them.
function(gf_folder_library target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  if(NOT sources)
    set(sources "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_compile_options(${target} PRIVATE ${GF_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  # A sanitized tree links its benchmarks against one shared library of these objects.
  if(GF_SANITIZE)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  set_property(GLOBAL APPEND PROPERTY GF_LAYER_OBJECTS ${target})
endfunction()

# gf_layer_archive(<target> OBJECTS <object libs...> [DEPS ...])
# One static archive per layer, so subsystems of one layer may call each other freely.
function(gf_layer_archive target)
  cmake_parse_arguments(ARG "" "" "OBJECTS;DEPS" ${ARGN})
  add_library(${target} STATIC "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  # Linking an object library puts its objects into this archive only; its usage
  # requirements (include paths, third-party libraries) travel on to consumers.
  target_link_libraries(${target} PUBLIC ${ARG_OBJECTS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# gf_test_executable(<target> <folder> DEPS ... [SHARDS n] [ALONE filters...]): one GoogleTest
# program per top folder. ctest runs it whole, or as n processes that each run every n-th test
# (GoogleTest's sharding), not one process per test. Each ALONE filter (a GoogleTest filter of
# long tests) runs as a ctest entry of its own, beside the rest.
function(gf_test_executable target folder)
  cmake_parse_arguments(ARG "" "SHARDS" "DEPS;ALONE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${GF_WARNINGS})
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  set(data "GF_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
  if(ARG_ALONE)
    foreach(filter ${ARG_ALONE})
      string(MAKE_C_IDENTIFIER "${filter}" name)
      string(REGEX REPLACE "_+" "_" name "${name}")
      string(REGEX REPLACE "_$" "" name "${name}")
      add_test(NAME ${target}_${name} COMMAND ${target})
      set_tests_properties(${target}_${name} PROPERTIES ENVIRONMENT "${data};GTEST_FILTER=${filter}")
    endforeach()
    list(JOIN ARG_ALONE ":" alone)
    # The other entries leave the long tests out.
    set(data "${data};GTEST_FILTER=-${alone}")
  endif()
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "${data}")
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    add_test(NAME ${target}_${index} COMMAND ${target})
    set_tests_properties(${target}_${index} PROPERTIES
      ENVIRONMENT "${data};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()
