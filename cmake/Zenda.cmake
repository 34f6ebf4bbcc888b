# Helpers shared by every folder: one library per folder, its tests in tests/.

# The files matching <patron> in each of <carpetas> (subfolders of this folder; "." is
# the folder itself).
function(zenda_fuentes salida patron)
  set(fuentes)
  foreach(carpeta ${ARGN})
    file(GLOB encontradas CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${carpeta}/${patron})
    list(APPEND fuentes ${encontradas})
  endforeach()
  set(${salida} ${fuentes} PARENT_SCOPE)
endfunction()

# zenda_library(<target> [CARPETAS ...] [LIBS ...]): a library from the .cpp files of this
# folder, or of the subfolders CARPETAS when the library is grouped in them.
function(zenda_library target)
  cmake_parse_arguments(ARG "" "" "CARPETAS;LIBS;PUBLIC_LIBS" ${ARGN})
  if(NOT ARG_CARPETAS)
    set(ARG_CARPETAS .)
  endif()
  zenda_fuentes(fuentes "*.cpp" ${ARG_CARPETAS})
  if(NOT fuentes)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_PUBLIC_LIBS})
    return()
  endif()
  add_library(${target} STATIC ${fuentes})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_LIBS})
endfunction()

# zenda_tests(<target> LABEL <label> [CARPETAS ...] LIBS ...): one GoogleTest program from
# tests/*.cpp (of each subfolder in CARPETAS when the library is grouped in them).
# Tests find their fixtures through ZENDA_TEST_DATA (the folder tests/data) and
# may use ZENDA_TEST_TMP, a scratch folder of the test program in the build tree.
function(zenda_tests target)
  cmake_parse_arguments(ARG "" "LABEL" "CARPETAS;LIBS" ${ARGN})
  if(NOT ARG_CARPETAS)
    set(ARG_CARPETAS .)
  endif()
  zenda_fuentes(fuentes "tests/*.cpp" ${ARG_CARPETAS})
  if(NOT fuentes)
    return()
  endif()
  add_executable(${target} ${fuentes})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set(tmp ${CMAKE_BINARY_DIR}/testtmp/${target})
  file(MAKE_DIRECTORY ${tmp})
  target_compile_definitions(${target} PRIVATE
    ZENDA_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    ZENDA_TEST_TMP="${tmp}"
    ZENDA_STAGE="${ZENDA_STAGE}")
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  # The tests of one program share its scratch folder: they run one at a time, while
  # different programs run in parallel. Messages are written in the terminal's character
  # set: the tests read them in UTF-8 whatever the machine's locale.
  gtest_discover_tests(${target} PROPERTIES LABELS ${ARG_LABEL} RESOURCE_LOCK ${target}
                       ENVIRONMENT LC_ALL=C.UTF-8 DISCOVERY_TIMEOUT 60)
endfunction()

# zenda_tests_en_un_proceso(<name> <target> [launcher ...]): the whole test program run
# once in one process too, beside its tests run one by one (through the launcher, such as
# xvfb-run, when given): what one test leaves to the next shows only there.
function(zenda_tests_en_un_proceso nombre target)
  add_test(NAME ${nombre} COMMAND ${ARGN} $<TARGET_FILE:${target}>)
  set_tests_properties(${nombre} PROPERTIES LABELS gui RESOURCE_LOCK ${target} ENVIRONMENT LC_ALL=C.UTF-8)
endfunction()

# zenda_benchmark(<target> <source> LIBS ...): a Google Benchmark program, never run by CTest.
function(zenda_benchmark target source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# zenda_program(<target> <sources> LIBS ...): a program of the runnable tree, built into
# the stage folder beside config.ini and the data folders.
function(zenda_program target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${target} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZENDA_STAGE})
  add_dependencies(${target} zenda_stage)
endfunction()
