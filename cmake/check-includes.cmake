# Checks the direction of the #include lines of a source tree.
#
#   cmake -DROOT=<tree> [-DEXCLUDE=<folder>;...] -P check-includes.cmake
#
# Every C++ file and Designer form of a folder that has a CMakeLists.txt is read;
# an include naming a file of another folder must be one its folder may see.
# Prints one line per forbidden include and fails when there is any.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
    message(FATAL_ERROR "check-includes: ROOT not given")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# The layering, bottom up. A page folder sees the main window and what is under it,
# never another page folder; a device configuration page also sees the
# configuration framework. Only app/ sees every folder.
set(_base platform core)
set(_shell ${_base} pyxclient bridge widgets mainwindow)
set(_pages liveview devices playback alarms emap logs tours schedule restore plate lighting)
set(_devconfig_pages system media network alarm intelligent maintenance)

set(SEES_platform platform)
set(SEES_core core platform)
set(SEES_pyxclient pyxclient platform)
set(SEES_bridge bridge ${_base} pyxclient)
set(SEES_widgets widgets ${_base})
set(SEES_mainwindow mainwindow widgets bridge ${_base})
foreach(_p ${_pages})
    set(SEES_${_p} ${_p} mainwindow widgets bridge ${_base})
endforeach()
set(SEES_devconfig/framework devconfig/framework mainwindow widgets bridge ${_base})
set(_all ${_shell} ${_pages} devconfig/framework)
foreach(_p ${_devconfig_pages})
    set(SEES_devconfig/${_p} devconfig/${_p} devconfig/framework mainwindow widgets bridge ${_base})
    list(APPEND _all devconfig/${_p})
endforeach()
set(SEES_app app ${_all})
list(APPEND _all app)

# A page reaches the live view's parts only through the main window's ports, which the
# program fills when it registers the pages. Tests and tools of a page folder that open
# its pages with those parts register the pages as the program does (this one header of
# app/), and tests may look into the parts they were handed (the live view's classes).
set(_assembly app/pageregistry.h)
set(_assembled_parts liveview)

# The unit of a path relative to ROOT: its first folder, two levels below devconfig/;
# below tests/, "tests/" and the unit of the rest ("tests/core", "tests/devconfig/system"),
# or "tests" itself for the helpers shared by every test folder.
function(unit_of path out)
    string(REPLACE "/" ";" _parts "${path}")
    list(LENGTH _parts _n)
    list(GET _parts 0 _u)
    if(_u STREQUAL "devconfig" AND _n GREATER 2)
        list(GET _parts 1 _sub)
        set(_u devconfig/${_sub})
    elseif(_u STREQUAL "tests" AND _n GREATER 2)
        string(REGEX REPLACE "^tests/" "" _inner "${path}")
        unit_of("${_inner}" _t)
        set(_u tests/${_t})
    endif()
    set(${out} "${_u}" PARENT_SCOPE)
endfunction()

# The test units a test of a folder may use: the shared helpers and the helpers of the
# folders it sees.
function(test_units_of folders out)
    set(_r tests)
    foreach(_s ${folders})
        list(APPEND _r tests/${_s})
    endforeach()
    set(${out} "${_r}" PARENT_SCOPE)
endfunction()

# What a file may include: its folder's rule. Tests of a folder see what the folder
# sees, the client library's test hooks and the test helpers of what they see; tests
# of app/ and the gallery see everything; the shared test helpers only Qt, the bottom
# and the benchmarks' output filter; the fuzz harnesses the readers and the configuration pages. A folder's tools (benchmarks,
# command-line programs) see what the folder sees and the client library's test hooks.
function(rule_of relpath out)
    unit_of("${relpath}" _u)
    set(_rule "")
    if(_u STREQUAL "tests")
        # The benchmark classes' main filters their output as every benchmark does.
        set(_rule tests ${_base} pyxclient/tools/benchoutput.h)
    elseif(_u MATCHES "^tests/(.*)$")
        set(_t ${CMAKE_MATCH_1})
        if(_t STREQUAL "app" OR _t STREQUAL "gallery")
            test_units_of("${_all};gallery;devconfig" _tu)
            set(_rule ${_all} ${_tu})
        elseif(_t STREQUAL "fuzz")
            # The readers below the pages, the map and decoder scheme files' readers, and the
            # configuration-page harness, which drives the pages over the page list of their tests.
            set(_rule bridge pyxclient emap tours ${_base} tests tests/fuzz ${SEES_devconfig/framework} tests/devconfig)
            foreach(_p ${_devconfig_pages})
                list(APPEND _rule devconfig/${_p})
            endforeach()
        elseif(_t STREQUAL "devconfig")
            # The configuration screen's tests: the framework with every page, as the screen holds them.
            set(_s ${SEES_devconfig/framework})
            foreach(_p ${_devconfig_pages})
                list(APPEND _s devconfig/${_p})
            endforeach()
            test_units_of("${_s}" _tu)
            set(_rule ${_s} pyxclient tests/devconfig ${_tu} ${_assembly} ${_assembled_parts})
        elseif(DEFINED SEES_${_t})
            test_units_of("${SEES_${_t}}" _tu)
            set(_rule ${SEES_${_t}} pyxclient ${_tu})
            if(_t IN_LIST _pages OR _t MATCHES "^devconfig/")
                list(APPEND _rule ${_assembly} ${_assembled_parts})
            endif()
        else()
            set(_rule "?")
        endif()
    elseif(DEFINED SEES_${_u})
        set(_rule ${SEES_${_u}})
        if(relpath MATCHES "^${_u}/tools/")
            list(APPEND _rule pyxclient)
            if(_u IN_LIST _pages)
                list(APPEND _rule ${_assembly})
            endif()
        endif()
    else()
        set(_rule "?")
    endif()
    set(${out} "${_rule}" PARENT_SCOPE)
endfunction()

# Folders to read: those with a CMakeLists.txt, in themselves or in a folder just below
# (devconfig/ holds one library per page folder); build folders have none.
file(GLOB _lists RELATIVE ${ROOT} ${ROOT}/*/CMakeLists.txt ${ROOT}/*/*/CMakeLists.txt)
set(_tops "")
foreach(_l ${_lists})
    string(REGEX REPLACE "/.*" "" _t "${_l}")
    list(APPEND _tops ${_t})
endforeach()
list(REMOVE_DUPLICATES _tops)
set(_files "")
foreach(_t ${_tops})
    if(IS_DIRECTORY ${ROOT}/${_t})
        file(GLOB_RECURSE _f RELATIVE ${ROOT} ${ROOT}/${_t}/*.cpp ${ROOT}/${_t}/*.h ${ROOT}/${_t}/*.ui)
        list(APPEND _files ${_f})
    endif()
endforeach()
foreach(_x ${EXCLUDE})
    list(FILTER _files EXCLUDE REGEX "^${_x}/")
endforeach()

set(_faults 0)
foreach(_f ${_files})
    rule_of("${_f}" _rule)
    if(_rule STREQUAL "?")
        message("${_f}: folder has no place in the layering")
        math(EXPR _faults "${_faults} + 1")
        continue()
    endif()
    get_filename_component(_dir ${_f} DIRECTORY)
    file(STRINGS ${ROOT}/${_f} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]|<header>")
    foreach(_l IN LISTS _lines)
        if(_l MATCHES "include[ \t]*[<\"]([^>\"]+)[>\"]")
            set(_inc ${CMAKE_MATCH_1})
        elseif(_l MATCHES "<header>([^<]+)</header>")
            set(_inc ${CMAKE_MATCH_1})
        else()
            continue()
        endif()
        # A path from the tree's root ("core/x.h"), else one beside the file ("x.h", "../x.h").
        unit_of("${_inc}" _target)
        if(_target MATCHES "^tests/?")
            set(_known 0)
        else()
            list(FIND _all "${_target}" _known)
        endif()
        if(_known LESS 0)
            get_filename_component(_abs ${ROOT}/${_dir}/${_inc} ABSOLUTE)
            if(NOT EXISTS ${_abs})
                continue()
            endif()
            file(RELATIVE_PATH _rel ${ROOT} ${_abs})
            if(_rel MATCHES "^\\.\\.")
                continue()
            endif()
            rule_of("${_rel}" _same)
            if(_same STREQUAL _rule)
                continue()
            endif()
            unit_of("${_rel}" _target)
        endif()
        list(FIND _rule "${_target}" _ok)
        list(FIND _rule "${_inc}" _named)
        if(_ok LESS 0 AND _named LESS 0)
            message("${_f}: may not include \"${_inc}\"")
            math(EXPR _faults "${_faults} + 1")
        endif()
    endforeach()
endforeach()

if(_faults GREATER 0)
    message(FATAL_ERROR "${_faults} include(s) against the layering")
endif()
list(LENGTH _files _n)
message("includes of ${_n} files follow the layering")
