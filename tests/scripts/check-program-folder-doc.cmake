# The program folder's notes name every folder the build puts in it among what an
# installation needs (what ZUL writes there, data/ and config.ini, aside).
#
#   cmake -DROOT=<tree> -DPROGRAM_DIR=<built program folder> -P check-program-folder-doc.cmake

cmake_minimum_required(VERSION 3.25)

file(STRINGS ${ROOT}/docs/program-folder.md _rows REGEX "^\\| the installation, e\\.g\\.")
if(NOT _rows)
    message(FATAL_ERROR "docs/program-folder.md has no row for the installation")
endif()
file(GLOB _entries RELATIVE ${PROGRAM_DIR} ${PROGRAM_DIR}/*)
set(_bad "")
set(_n 0)
foreach(_e ${_entries})
    if(NOT IS_DIRECTORY ${PROGRAM_DIR}/${_e} OR _e STREQUAL "data")
        continue()
    endif()
    math(EXPR _n "${_n} + 1")
    string(FIND "${_rows}" "`${_e}/`" _at)
    if(_at LESS 0)
        string(APPEND _bad "  ${_e}/\n")
    endif()
endforeach()
if(_bad)
    message(FATAL_ERROR "Folders of the program folder that the installation's row leaves out:\n${_bad}")
endif()
message(STATUS "${_n} folders, each named among what an installation needs")
