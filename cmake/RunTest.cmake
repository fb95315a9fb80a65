# Runs one test class (TEST_CLASS of the folder's program TEST_EXE) with a
# private home and configuration directory, on the offscreen platform.
file(REMOVE_RECURSE ${TEST_HOME})
file(MAKE_DIRECTORY ${TEST_HOME}/config ${TEST_HOME}/runtime)
set(ENV{HOME} ${TEST_HOME})
set(ENV{XDG_CONFIG_HOME} ${TEST_HOME}/config)
set(ENV{XDG_RUNTIME_DIR} ${TEST_HOME}/runtime)
set(ENV{QT_QPA_PLATFORM} offscreen)
# Freed memory stays with the program instead of going back to the system
# every few seconds: the same errors are found, without the page faults of
# taking it back again.
if(NOT DEFINED ENV{ASAN_OPTIONS})
  set(ENV{ASAN_OPTIONS} "detect_leaks=1:abort_on_error=0:allocator_release_to_os_interval_ms=-1")
endif()
if(NOT DEFINED ENV{UBSAN_OPTIONS})
  set(ENV{UBSAN_OPTIONS} "print_stacktrace=1:halt_on_error=1")
endif()
if(NOT DEFINED ENV{LSAN_OPTIONS})
  set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0")
endif()
# Qt is not instrumented: the C library calls it makes on memory it handed
# over through its futex-based queues are not followed (see tsan.supp).
if(NOT DEFINED ENV{TSAN_OPTIONS})
  set(ENV{TSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp:ignore_interceptors_accesses=1:halt_on_error=1:exitcode=66")
endif()
# Qt Test's watchdog times each test function (each row), but when its
# thread is starved on a busy machine it misses the end of a row and times a
# run of rows as one, failing a class that is well within its limit. It is
# bounded by the class's own limit instead, shortly before CTest would stop
# the class, so that a hang still shows its stack.
if(DEFINED TEST_TIMEOUT AND NOT DEFINED ENV{QTEST_FUNCTION_TIMEOUT})
  math(EXPR _watchdog_ms "(${TEST_TIMEOUT} - 10) * 1000")
  set(ENV{QTEST_FUNCTION_TIMEOUT} ${_watchdog_ms})
endif()
execute_process(COMMAND ${TEST_EXE} ${TEST_CLASS} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "test failed: ${rc}")
endif()
