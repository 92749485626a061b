# Shared settings of every library and program of the project.

# Checked builds (scripts/sanitize.sh, with clang): AddressSanitizer and
# UndefinedBehaviorSanitizer everywhere, every report fatal; libFuzzer coverage
# for the fuzz harnesses.
option(ZUL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZUL_LIBFUZZER "Build the fuzz harnesses with libFuzzer (clang)" OFF)
if(ZUL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(ZUL_LIBFUZZER)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# One precompiled header, built once and reused by every target. Off for builds that
# share a compiler cache across checkouts (the header's bytes differ per build folder).
option(ZUL_PCH "Use the shared precompiled header" ON)
add_library(zul_pch_object STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
set_target_properties(zul_pch_object PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_compile_options(zul_pch_object PRIVATE -Wall -Wextra)
target_link_libraries(zul_pch_object PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
if(ZUL_PCH)
    target_precompile_headers(zul_pch_object PRIVATE
        <QtCore/QtCore>
        <QtGui/QtGui>
        <QtWidgets/QtWidgets>)
endif()

function(zul_target_defaults target)
    # Same Qt modules (and so the same Qt defines) as the precompiled header.
    target_link_libraries(${target} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(ZUL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(ZUL_PCH)
        target_precompile_headers(${target} REUSE_FROM zul_pch_object)
    endif()
endfunction()

# zul_include_root(target): the target sees its own folder, and exposes it to the
# targets that link it, under the folder's path from the source root ("core/cmainini.h",
# "devconfig/system/x.h"), and nothing else of the tree. The root is a folder of the
# build tree holding one link to the source folder.
function(zul_include_root target)
    file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(_root ${CMAKE_BINARY_DIR}/include_roots/${target})
    get_filename_component(_parent ${_root}/${_rel} DIRECTORY)
    file(MAKE_DIRECTORY ${_parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${_root}/${_rel} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${_root} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# zul_add_library(name LIBS ...): one shared library of every .cpp in the calling folder
# (and its sub-folders when RECURSE is given).
function(zul_add_library name)
    cmake_parse_arguments(A "RECURSE" "" "LIBS" ${ARGN})
    if(A_RECURSE)
        file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    else()
        file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    endif()
    add_library(${name} SHARED ${_src})
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    zul_include_root(${name})
    target_link_libraries(${name} PUBLIC ${A_LIBS})
    zul_target_defaults(${name})
endfunction()

# The tests' shared helpers as "tests/<folder>/x.h" for a test or a benchmark of tests/;
# the code comes through the libraries linked.
function(zul_test_helpers name)
    set(_tests_root ${CMAKE_BINARY_DIR}/include_roots/tests)
    if(NOT EXISTS ${_tests_root}/tests)
        file(MAKE_DIRECTORY ${_tests_root})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests ${_tests_root}/tests SYMBOLIC)
    endif()
    target_include_directories(${name} PRIVATE ${_tests_root})
endfunction()

# zul_add_test(name SOURCES ... LIBS ...): a Qt Test program run by CTest offscreen.
function(zul_add_test name)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
        POSITION_INDEPENDENT_CODE ON)
    target_link_libraries(${name} PRIVATE Qt6::Test ${A_LIBS})
    zul_test_helpers(${name})
    zul_target_defaults(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZUL_PROGRAM_DIR=${ZUL_PROGRAM_DIR};ZUL_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
        TIMEOUT 300)
endfunction()

# Every tests/<folder>/tst_<name>.cpp is a test program of its own, linked to LIBS.
function(zul_add_test_folder)
    cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
    file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(_t ${_tests})
        get_filename_component(_n ${_t} NAME_WE)
        zul_add_test(${_n} SOURCES ${_t} LIBS ${A_LIBS})
    endforeach()
endfunction()
