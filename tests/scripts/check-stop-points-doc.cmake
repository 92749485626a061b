# Every point Quillon can be stopped or killed at (CRestoreJob::testPoint and the hook of
# its own start of ZUL) has its row in docs/test-hooks.md, and every exit code of Quillon
# its row in the exit codes' table.
#
#   cmake -DROOT=<tree> -P check-stop-points-doc.cmake

cmake_minimum_required(VERSION 3.25)

file(READ ${ROOT}/docs/test-hooks.md _doc)
file(GLOB _sources ${ROOT}/restore/*.cpp)
set(_points "")
foreach(_s ${_sources})
    file(READ ${_s} _text)
    string(REGEX MATCHALL "testPoint\\(QStringLiteral\\(\"[^\"]+\"\\)" _calls "${_text}")
    foreach(_c ${_calls})
        string(REGEX REPLACE ".*\"([^\"]+)\".*" "\\1" _p "${_c}")
        # move:%1 is written move:N.
        string(REPLACE "%1" "N" _p "${_p}")
        list(APPEND _points ${_p})
    endforeach()
    string(REGEX MATCHALL "QUILLON_TEST_STOP_AT\"\\) == QLatin1String\\(\"[^\"]+\"\\)" _hooks "${_text}")
    foreach(_h ${_hooks})
        string(REGEX REPLACE ".*\"([^\"]+)\"\\)$" "\\1" _p "${_h}")
        list(APPEND _points ${_p})
    endforeach()
endforeach()
list(REMOVE_DUPLICATES _points)

set(_bad "")
list(LENGTH _points _count)
if(_count LESS 8)
    string(APPEND _bad "  only ${_count} stop points found in restore/: ${_points}\n")
endif()
foreach(_p ${_points})
    string(FIND "${_doc}" "| `${_p}` |" _at)
    if(_at LESS 0)
        string(APPEND _bad "  the stop point ${_p} has no row in docs/test-hooks.md\n")
    endif()
endforeach()

file(READ ${ROOT}/restore/quillon.h _header)
string(REGEX MATCHALL "[A-Za-z]+ = [0-9]+," _codes "${_header}")
foreach(_c ${_codes})
    string(REGEX REPLACE ".* = ([0-9]+)," "\\1" _n "${_c}")
    string(FIND "${_doc}" "| ${_n} |" _at)
    if(_at LESS 0)
        string(APPEND _bad "  Quillon's exit code ${_n} has no row in docs/test-hooks.md\n")
    endif()
endforeach()

if(_bad)
    message(FATAL_ERROR "docs/test-hooks.md lacks:\n${_bad}")
endif()
message(STATUS "${_count} stop points and every exit code documented")
