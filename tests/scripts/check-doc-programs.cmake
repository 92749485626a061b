# Every program the README and docs/ start as build/bin/<name> is a program of the tree, and
# a newcomer can build it there: run.sh builds it, or the README gives its TARGETS= line (a
# benchmark: the README's line for a benchmark).
#
#   cmake -DROOT=<tree> -P check-doc-programs.cmake

cmake_minimum_required(VERSION 3.25)

file(GLOB _docs ${ROOT}/README.md ${ROOT}/docs/*.md)
file(READ ${ROOT}/README.md _readme)
file(STRINGS ${ROOT}/scripts/run.sh _run REGEX "TARGETS=\"[^\"]*\"")
string(REGEX REPLACE ".*TARGETS=\"([^\"]*)\".*" "\\1" _runTargets "${_run}")
separate_arguments(_runTargets)
file(GLOB_RECURSE _lists ${ROOT}/CMakeLists.txt)
list(FILTER _lists EXCLUDE REGEX "^${ROOT}/build")
set(_executables "")
foreach(_l ${_lists})
    file(STRINGS ${_l} _adds REGEX "^[ \t]*(add_executable|zul_add_benchmark|zul_add_tool)\\(")
    foreach(_a ${_adds})
        string(REGEX REPLACE "^[ \t]*[a-z_]+\\(([A-Za-z0-9_]+).*" "\\1" _name "${_a}")
        list(APPEND _executables ${_name})
    endforeach()
endforeach()

set(_bad "")
set(_seen "")
foreach(_d ${_docs})
    file(READ ${_d} _text)
    string(REGEX MATCHALL "build/bin/[A-Za-z0-9_]+" _uses "${_text}")
    list(REMOVE_DUPLICATES _uses)
    foreach(_u ${_uses})
        string(REPLACE "build/bin/" "" _name "${_u}")
        list(APPEND _seen ${_name})
        if(NOT _name IN_LIST _executables)
            string(APPEND _bad "  ${_d}: build/bin/${_name} is no program of the tree\n")
        elseif(NOT _name IN_LIST _runTargets AND NOT _readme MATCHES "TARGETS=\"?${_name}[\" ]")
            if(NOT (_name MATCHES "(bench$|^bench_)" AND _readme MATCHES "TARGETS=\"?[a-z]+bench[\" ]"))
                string(APPEND _bad "  ${_d}: build/bin/${_name}: neither README command builds it, "
                                   "and the README says not how\n")
            endif()
        endif()
    endforeach()
endforeach()
if(_bad)
    message(FATAL_ERROR "Programs the docs start that a newcomer cannot build:\n${_bad}")
endif()
list(REMOVE_DUPLICATES _seen)
list(LENGTH _seen _n)
message(STATUS "${_n} programs named, each built by a README command or a line the README gives")
