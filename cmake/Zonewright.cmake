# Shared helpers for the project's targets.

set(ZW_WARNINGS -Wall -Wextra)
if(ZW_WERROR)
  list(APPEND ZW_WARNINGS -Werror)
endif()

# An existing build tree's moc step does not notice a header that joins the
# folder: when the globbed file list changed, drop the step's stamp so that
# it runs again.
function(zw_refresh_autogen target sources)
  set(_list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}.sources)
  set(_previous "")
  if(EXISTS ${_list_file})
    file(READ ${_list_file} _previous)
  endif()
  if(NOT _previous STREQUAL "${sources}")
    file(WRITE ${_list_file} "${sources}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# Every library folder below src/ becomes one static library zw_<folder>
# built from all of its sources; dependencies are given by the folder.
function(zw_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.ui
    ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER _sources INCLUDE REGEX "\\.cpp$|\\.h$|\\.ui$|\\.qrc$")
  set(_cpp ${_sources})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(NOT _cpp)
    # A folder without code yet: an interface target keeps its users linking.
    add_library(zw_${folder} INTERFACE)
    target_include_directories(zw_${folder} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/..)
    target_link_libraries(zw_${folder} INTERFACE ${ARG_DEPENDS})
    return()
  endif()
  add_library(zw_${folder} STATIC ${_sources})
  zw_refresh_autogen(zw_${folder} "${_sources}")
  target_include_directories(zw_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_compile_options(zw_${folder} PRIVATE ${ZW_WARNINGS})
  target_link_libraries(zw_${folder} PUBLIC ${ARG_DEPENDS})
  zw_precompile(zw_${folder})
  zw_unity(zw_${folder})
endfunction()

# The common Qt headers of a library, precompiled once for all its sources.
# Where ZW_SHARED_PCH is on, the libraries take them from one precompiled
# header per set of compile options instead (zw_share_precompiled_headers).
option(ZW_SHARED_PCH "One precompiled header for all libraries alike, and one for all test programs" OFF)
function(zw_precompile target)
  if(ZW_PCH AND ZW_SHARED_PCH)
    set_property(GLOBAL APPEND PROPERTY ZW_PRECOMPILED_TARGETS ${target})
  elseif(ZW_PCH)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
  endif()
endfunction()

# A target that only builds the precompiled headers others reuse: it sees
# the Qt modules of every header group in cmake/precompiled.h (and QtTest,
# with extra headers), with the compile options of the calling folder.
function(zw_add_precompiled_target name)
  cmake_parse_arguments(ARG "" "" "OPTIONS;HEADERS" ${ARGN})
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
  target_link_libraries(${name} PRIVATE Qt5::Widgets Qt5::Gui Qt5::Core)
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h ${ARG_HEADERS})
endfunction()

# Shares one precompiled header among the libraries alike: those with the
# fuzzer's coverage hooks and those without (a header precompiled with other
# code generation options cannot serve). Each is the same parse of the same
# Qt headers, a few seconds apiece. A library that does not see a module
# then sees its headers' declarations, so only the application's tree, with
# a header of each library's own, shows a missing include; the instrumented
# trees share. Called once every library exists.
function(zw_share_precompiled_headers)
  get_property(_targets GLOBAL PROPERTY ZW_PRECOMPILED_TARGETS)
  foreach(_target ${_targets})
    get_target_property(_options ${_target} COMPILE_OPTIONS)
    if(ZW_COVERAGE_OPTIONS AND _options MATCHES "fuzzer-no-link")
      set(_shared zw_precompiled_hooked)
      set(_shared_options ${ZW_COVERAGE_OPTIONS})
    else()
      set(_shared zw_precompiled)
      set(_shared_options)
    endif()
    if(NOT TARGET ${_shared})
      zw_add_precompiled_target(${_shared} OPTIONS ${_shared_options})
    endif()
    target_precompile_headers(${_target} REUSE_FROM ${_shared})
  endforeach()
endfunction()

# A library's or a test program's sources compiled a batch at a time (a
# unity build): the headers are parsed, and their inline functions and
# templates compiled and instrumented, once per batch instead of once per
# source. The instrumented trees turn it on; every library source still
# compiles on its own, as the application's tree builds them. Test classes
# of one folder therefore give their file-local helpers names of their own.
# A source that includes system headers full of short macros (termios) stays
# out of the batches. Batches of 32 take about a sixth less processor time
# than batches of 8 (a cold build's batches: 402 s against 473 s), at the
# cost of a longer compile after a one-file change; set ZW_UNITY_BATCH
# lower in a tree of one's own for that.
option(ZW_UNITY "Compile each library's sources in batches (unity build)" OFF)
set(ZW_UNITY_BATCH 32 CACHE STRING "Sources per batch of a unity build")
function(zw_unity target)
  if(ZW_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZW_UNITY_BATCH})
  endif()
endfunction()

# Every tst_*.cpp in the calling folder is one Qt Test class, and the folder's
# classes are linked into one program, <folder>_tests, which runs the class
# its first argument names (tests/testprogram.h): one compile of the folder's
# moc step and one link instead of one per class. Each class is still its own
# CTest test, <folder>_tst_<name>, run in a process of its own, offscreen,
# with a private configuration directory so it never touches the user's
# settings. DEFINITIONS and DEPENDS apply to the folder's program; TIMEOUTS
# gives classes (tst_<name>) a time limit of their own. The
# ThreadSanitizer tree keeps only the recorder and player classes.
function(zw_add_tests)
  cmake_parse_arguments(ARG "" "" "LIBS;DEFINITIONS;DEPENDS;TIMEOUTS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  if(ZW_TSAN)
    list(FILTER _tests INCLUDE REGEX "/tst_[^/]*(recorder|player)[^/]*\\.cpp$")
  endif()
  if(NOT _tests)
    return()
  endif()
  file(GLOB _support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support_*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support_*.h)
  get_filename_component(_dir ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  # The folder's support files are compiled once, for all of its programs.
  set(_support_cpp ${_support})
  list(FILTER _support_cpp INCLUDE REGEX "\\.cpp$")
  set(_support_lib)
  if(_support_cpp)
    set(_support_lib zw_test_support_${_dir})
    add_library(${_support_lib} STATIC ${_support})
    zw_refresh_autogen(${_support_lib} "${_support}")
    target_compile_options(${_support_lib} PRIVATE ${ZW_WARNINGS})
    target_include_directories(${_support_lib} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${_support_lib} PUBLIC ZW_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
    target_link_libraries(${_support_lib} PUBLIC ${ARG_LIBS} Qt5::Test)
    if(ZW_PCH AND ZW_SHARED_PCH)
      target_precompile_headers(${_support_lib} REUSE_FROM zw_test_precompiled)
    elseif(ZW_PCH)
      target_precompile_headers(${_support_lib} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h <QtTest>)
    endif()
  endif()
  set(_target ${_dir}_tests)
  if(_support_lib)
    add_executable(${_target} ${_tests})
  else()
    # Header-only support still needs its moc step in the program.
    add_executable(${_target} ${_tests} ${_support})
  endif()
  zw_refresh_autogen(${_target} "${_tests};${_support}")
  zw_unity(${_target})
  target_compile_options(${_target} PRIVATE ${ZW_WARNINGS})
  target_include_directories(${_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${_target} PRIVATE ZW_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data" ${ARG_DEFINITIONS})
  target_link_libraries(${_target} PRIVATE zw_test_program ${_support_lib} ${ARG_LIBS} Qt5::Test)
  if(ARG_DEPENDS)
    add_dependencies(${_target} ${ARG_DEPENDS})
  endif()
  if(ZW_PCH AND (_support_lib OR ZW_SHARED_PCH))
    # Same flags as the folder's support library: its headers (or the ones
    # all test programs share) serve here.
    if(ZW_SHARED_PCH)
      target_precompile_headers(${_target} REUSE_FROM zw_test_precompiled)
    else()
      target_precompile_headers(${_target} REUSE_FROM ${_support_lib})
    endif()
    # Each class includes its own moc output, so the generated moc
    # collection is empty: loading the headers for it cost more than the
    # rest of its compile.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${_target}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
  foreach(_src ${_tests})
    get_filename_component(_name ${_src} NAME_WE)
    set(_test ${_dir}_${_name})
    # Each class has 300 s, or what TIMEOUTS (class, seconds, …) gives it.
    set(_timeout 300)
    list(FIND ARG_TIMEOUTS ${_name} _at)
    if(_at GREATER -1)
      math(EXPR _at "${_at} + 1")
      list(GET ARG_TIMEOUTS ${_at} _timeout)
    endif()
    math(EXPR _timeout "${_timeout} * ${ZW_TEST_TIMEOUT_SCALE}")
    add_test(NAME ${_test} COMMAND ${CMAKE_COMMAND}
      -DTEST_EXE=$<TARGET_FILE:${_target}>
      -DTEST_CLASS=${_name}
      -DTEST_HOME=${CMAKE_CURRENT_BINARY_DIR}/home_${_name}
      -DTEST_TIMEOUT=${_timeout}
      -P ${PROJECT_SOURCE_DIR}/cmake/RunTest.cmake)
    set_tests_properties(${_test} PROPERTIES TIMEOUT ${_timeout})
    # The long classes start first (ZW_TEST_COSTS), so that a run on few
    # cores does not end with one of them running alone.
    list(FIND ZW_TEST_COSTS ${_test} _at)
    if(_at GREATER -1)
      math(EXPR _at "${_at} + 1")
      list(GET ZW_TEST_COSTS ${_at} _cost)
      set_tests_properties(${_test} PROPERTIES COST ${_cost})
    endif()
  endforeach()
endfunction()

# The libraries the given ones link, themselves included: the project's own
# (static or interface) into own_var, everything else (Qt, zlib, xcb) into
# external_var. A package found only in a library's own folder is found here
# too, so that its targets can be named.
macro(zw_link_closure own_var external_var)
  set(${own_var})
  set(${external_var})
  set(_zw_pending ${ARGN})
  while(_zw_pending)
    list(POP_FRONT _zw_pending _zw_lib)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _zw_lib "${_zw_lib}")
    if(_zw_lib IN_LIST ${own_var} OR _zw_lib IN_LIST ${external_var})
      continue()
    endif()
    set(_zw_type "")
    if(TARGET ${_zw_lib})
      get_target_property(_zw_imported ${_zw_lib} IMPORTED)
      if(NOT _zw_imported)
        get_target_property(_zw_type ${_zw_lib} TYPE)
      endif()
    endif()
    if(_zw_type STREQUAL "STATIC_LIBRARY" OR _zw_type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND ${own_var} ${_zw_lib})
      get_target_property(_zw_next ${_zw_lib} INTERFACE_LINK_LIBRARIES)
      if(_zw_next)
        list(APPEND _zw_pending ${_zw_next})
      endif()
    elseif(_zw_type)
      message(FATAL_ERROR "${_zw_lib} (${_zw_type}) is not a static library")
    else()
      if(NOT TARGET ${_zw_lib} AND _zw_lib MATCHES "^([A-Za-z0-9_]+)::")
        find_package(${CMAKE_MATCH_1} REQUIRED)
      endif()
      list(APPEND ${external_var} ${_zw_lib})
    endif()
  endwhile()
endmacro()

# Every bench_*.cpp in the calling folder is one Google Benchmark program.
function(zw_add_benchmarks)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB _benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench_*.cpp)
  foreach(_src ${_benches})
    get_filename_component(_name ${_src} NAME_WE)
    add_executable(${_name} ${_src})
    target_compile_options(${_name} PRIVATE ${ZW_WARNINGS})
    target_link_libraries(${_name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  endforeach()
endfunction()

# Every fuzz_*.cpp in the calling folder is one libFuzzer target; its seed
# corpus is corpus/<name without fuzz_>.
function(zw_add_fuzzers)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB _fuzzers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_*.cpp)
  foreach(_src ${_fuzzers})
    get_filename_component(_name ${_src} NAME_WE)
    add_executable(${_name} ${_src})
    # A fuzz target declares no Qt objects of its own: no moc step.
    set_target_properties(${_name} PROPERTIES AUTOMOC OFF)
    target_compile_options(${_name} PRIVATE ${ZW_WARNINGS} ${ZW_COVERAGE_OPTIONS})
    target_link_libraries(${_name} PRIVATE ${ARG_LIBS})
    target_link_options(${_name} PRIVATE -fsanitize=fuzzer)
  endforeach()
endfunction()

# Seals JSON files into the enciphered ".set" form with zonewright-seal
# (packed payload with CRC-16), one <name>.set in output_dir per
# <name>.json, made by the target name.
function(zw_seal_json name output_dir)
  set(_outputs)
  foreach(_json ${ARGN})
    get_filename_component(_base ${_json} NAME_WE)
    set(_set ${output_dir}/${_base}.set)
    add_custom_command(OUTPUT ${_set}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
      COMMAND zonewright-seal --flags 3 ${_json} ${_set}
      DEPENDS zonewright-seal ${_json}
      COMMENT "Sealing ${_base}.set"
      VERBATIM)
    list(APPEND _outputs ${_set})
  endforeach()
  add_custom_target(${name} ALL DEPENDS ${_outputs})
endfunction()

# Points AUTOMOC at a small launcher of moc that leaves out the compiler's own
# include folders (Qt's folders, should they be among them, are kept).
function(zw_moc_without_compiler_headers)
  get_target_property(_moc Qt5::moc IMPORTED_LOCATION)
  set(_skip ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
  foreach(_module Core Gui Widgets)
    if(Qt5${_module}_INCLUDE_DIRS)
      list(REMOVE_ITEM _skip ${Qt5${_module}_INCLUDE_DIRS})
    endif()
  endforeach()
  if(NOT _moc OR NOT _skip)
    return()
  endif()
  set(ZW_MOC ${_moc})
  list(TRANSFORM _skip PREPEND "\"-I")
  list(TRANSFORM _skip APPEND "\"")
  list(JOIN _skip "|" ZW_MOC_SKIPPED)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/moc.sh.in ${PROJECT_BINARY_DIR}/moc @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set_target_properties(Qt5::moc PROPERTIES IMPORTED_LOCATION ${PROJECT_BINARY_DIR}/moc)
endfunction()
