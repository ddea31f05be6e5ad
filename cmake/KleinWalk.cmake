# Shared helpers for the project's targets.

# Warnings for the project's own code. The engine's headers are included as
# system headers through its imported targets, so they stay quiet.
function(kw_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# One static library per subsystem folder: kw_library(name SOURCES ... LIBS ...)
function(kw_library name)
  cmake_parse_arguments(KW "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${KW_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${KW_LIBS})
  kw_warnings(${name})
endfunction()

# A GoogleTest binary registered with CTest:
# kw_test(name SOURCES ... LIBS ... [LABELS ...] [ENVIRONMENT VAR=value])
# ENVIRONMENT sets one variable for every test of the binary.
function(kw_test name)
  cmake_parse_arguments(KW "" "ENVIRONMENT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${KW_SOURCES})
  target_link_libraries(${name} PRIVATE ${KW_LIBS} GTest::gtest GTest::gtest_main)
  kw_warnings(${name})
  include(GoogleTest)
  set(properties "")
  if(KW_LABELS)
    list(APPEND properties LABELS "${KW_LABELS}")
  endif()
  # Real-window tests take seconds to a minute each: started first, they
  # run beside the quick ones instead of after them.
  if("window" IN_LIST KW_LABELS)
    list(APPEND properties COST 50)
  endif()
  if(KW_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${KW_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# One test of a window test binary run once more with every frame of its
# probe program lasting at least a second, as on a machine too busy to draw
# faster: kw_slow_frames_test(binary Suite.Test) registers
# "Suite.Test.SlowFrames" beside the test's full-speed run.
function(kw_slow_frames_test binary test)
  add_test(NAME ${test}.SlowFrames COMMAND ${binary} --gtest_filter=${test})
  set_tests_properties(${test}.SlowFrames PROPERTIES LABELS window ENVIRONMENT KW_FRAME_AT_LEAST_MS=1000 COST 1000)
endfunction()
