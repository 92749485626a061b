# The program's debug messages go to a category of its own (zul.*), which zul, Quillon, the
# components host and the benchmarks keep quiet unless QT_LOGGING_RULES asks for it. A bare
# qDebug() writes to the default category, which nothing quiets.
#
#   cmake -DROOT=<tree> -P check-log-categories.cmake

cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE _files RELATIVE ${ROOT} ${ROOT}/*.cpp ${ROOT}/*.h)
list(FILTER _files EXCLUDE REGEX "^(build|tests/)")
set(_bad "")
foreach(_f ${_files})
    file(STRINGS ${ROOT}/${_f} _lines REGEX "(^|[^A-Za-z0-9_])qDebug[ \t]*\\(")
    foreach(_l ${_lines})
        string(STRIP "${_l}" _l)
        string(APPEND _bad "  ${_f}: ${_l}\n")
    endforeach()
endforeach()
if(_bad)
    message(FATAL_ERROR "Debug messages without a category (qCDebug with the folder's zul.* category):\n${_bad}")
endif()
list(LENGTH _files _n)
message(STATUS "${_n} files, every debug message in a category")
