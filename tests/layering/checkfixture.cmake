cmake_minimum_required(VERSION 3.25)
# Runs the include checker on the fixture tree: it must fail and report exactly
# the forbidden includes below, and none of the allowed ones.
set(_expected
    "core/bad.cpp: may not include \"bridge/b.h\""
    "devconfig/system/s.cpp: may not include \"devconfig/network/n.h\""
    "devices/d.h: may not include \"../liveview/l.h\""
    "devices/tools/tool.cpp: may not include \"liveview/l.h\""
    "liveview/l.h: may not include \"devices/d.h\""
    "liveview/tools/bench.cpp: may not include \"devices/d.h\""
    "mainwindow/form.ui: may not include \"liveview/l.h\""
    "stray/x.cpp: folder has no place in the layering"
    "tests/core/tst_a.cpp: may not include \"bridge/b.h\""
    "tests/core/tst_a.cpp: may not include \"app/pageregistry.h\""
    "tests/core/tst_a.cpp: may not include \"tests/liveview/lfix.h\""
    "tests/devices/tst_d.cpp: may not include \"app/other.h\""
    "tests/fuzz/fz.cpp: may not include \"app/other.h\""
    "widgets/w.cpp: may not include \"pyxclient/PYXClient.h\"")

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURE} -P ${CHECKER}
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(_rc EQUAL 0)
    message(FATAL_ERROR "checker passed a tree with forbidden includes:\n${_err}")
endif()

string(REPLACE "\n" ";" _lines "${_err}")
list(FILTER _lines INCLUDE REGEX ": (may not include|folder has no place)")
list(SORT _lines)
list(SORT _expected)
if(NOT _lines STREQUAL _expected)
    string(REPLACE ";" "\n" _got "${_lines}")
    string(REPLACE ";" "\n" _want "${_expected}")
    message(FATAL_ERROR "checker reported:\n${_got}\nexpected:\n${_want}")
endif()
