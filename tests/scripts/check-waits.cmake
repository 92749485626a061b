# Benchmarks and tools wait in an event loop that sleeps. processEvents() with a time
# limit drops WaitForMoreEvents and returns at once when nothing is pending, so a loop
# around it spins and a benchmark measures its own waiting. The program tests wait for
# the program's end however long a busy machine makes it take.
#
#   cmake -DROOT=<tree> -P check-waits.cmake

cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE _files RELATIVE ${ROOT}
    ${ROOT}/*/tools/*.cpp ${ROOT}/*/tools/*.h ${ROOT}/tests/*bench*.cpp ${ROOT}/tests/*bench*.h)
list(FILTER _files EXCLUDE REGEX "^build")
set(_bad "")
foreach(_f ${_files})
    file(STRINGS ${ROOT}/${_f} _lines REGEX "processEvents\\([^)]*,")
    if(_lines)
        string(APPEND _bad "  ${_f}\n")
    endif()
endforeach()
if(_bad)
    message(FATAL_ERROR "Waits that spin (runFor() and runUntil() of pyxclient/tools/benchtimes.h sleep):\n${_bad}")
endif()
list(LENGTH _files _n)
message(STATUS "${_n} files, every wait sleeps")

# The tests that run zul as a process (with ZulProgram) wait for its end, not for a time a
# busy machine exceeds (ZulProgram::waitToEnd(), waitForLog()); outside tests/restore/,
# whose tests wait with limits of their own.
file(GLOB_RECURSE _programTests RELATIVE ${ROOT} ${ROOT}/tests/tst_*.cpp)
list(FILTER _programTests EXCLUDE REGEX "^(build|tests/restore/)")
foreach(_f ${_programTests})
    file(STRINGS ${ROOT}/${_f} _uses REGEX "include .*zulprogram\\.h")
    file(STRINGS ${ROOT}/${_f} _lines REGEX "waitForFinished\\([0-9]")
    if(_uses AND _lines)
        string(APPEND _bad "  ${_f}\n")
    endif()
endforeach()
if(_bad)
    message(FATAL_ERROR "Waits for zul's end with a time limit (ZulProgram::waitToEnd() waits for the end):\n${_bad}")
endif()
list(LENGTH _programTests _n)
message(STATUS "${_n} test files read, every program test waits for the end")
