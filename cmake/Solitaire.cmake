# Build helpers shared by every module: warnings, sanitizers and the three target kinds.

add_library(solitaire_options INTERFACE)
target_compile_options(solitaire_options INTERFACE -Wall -Wextra -Wpedantic)
if(SOLITAIRE_WERROR)
  target_compile_options(solitaire_options INTERFACE -Werror)
endif()

if(SOLITAIRE_SANITIZE)
  # Global, so that every object in a test binary shares one sanitizer runtime.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -O0 -g)
  add_link_options(-fsanitize=address,undefined)
endif()

if(SOLITAIRE_TSAN)
  if(SOLITAIRE_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer and AddressSanitizer cannot share one build")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -O1 -g)
  add_link_options(-fsanitize=thread)
endif()

# solitaire_library(name [SOURCES ...] [DEPS ...])
# A library without sources becomes an INTERFACE (header-only) target.
function(solitaire_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE solitaire_options)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# solitaire_executable(name SOURCES ... [DEPS ...])
function(solitaire_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} solitaire_options)
endfunction()

# solitaire_test(name SOURCES ... [DEPS ...]): one GoogleTest executable, tests discovered at ctest time.
function(solitaire_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gmock GTest::gtest_main solitaire_options)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# solitaire_bench(name SOURCES ... [DEPS ...]): one Google Benchmark executable in bench/.
function(solitaire_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main solitaire_options)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()
