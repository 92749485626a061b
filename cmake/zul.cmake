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

# The compiler cache, when present, shared by every checkout: paths below the source folder
# are hashed relative to it, and fresh checkouts' new files still hit. A miss costs one
# compile, not a preprocessing run and a compile (the compiler's dependency file names the
# headers).
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime
        ${CCACHE_PROGRAM})
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# lld links faster than the default linker.
find_program(ZUL_LLD ld.lld)
if(ZUL_LLD)
    add_link_options(-fuse-ld=lld)
endif()

function(zul_target_defaults target)
    target_link_libraries(${target} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(ZUL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# Qt Test without the build and source folders that Qt6::Test defines in every file that
# links it (they made each checkout's compiles miss the cache); no test looks them up.
get_target_property(_qttest_includes Qt6::Test INTERFACE_INCLUDE_DIRECTORIES)
add_library(zul_qttest INTERFACE)
target_include_directories(zul_qttest SYSTEM INTERFACE ${_qttest_includes})
target_compile_definitions(zul_qttest INTERFACE QT_TESTLIB_LIB)
target_link_libraries(zul_qttest INTERFACE $<TARGET_FILE:Qt6::Test> Qt6::Core)

# A library's files are compiled in batches (one compile parses Qt's headers once for the
# whole batch, which is most of a file's compile time): names at file scope, anonymous
# namespaces included, must differ across the files of a library. A batch is a generated
# file that includes its files by their path from the source folder, through a link in the
# build folder, so it reads the same in every checkout and the compiler cache serves them all.
option(ZUL_UNITY "Compile each library's files in batches" ON)
set(ZUL_UNITY_BATCH 16 CACHE STRING "Files of a library compiled together")
set(ZUL_TEST_BATCH 8 CACHE STRING "Test classes of a folder compiled together")
set(ZUL_UNITY_ROOT ${CMAKE_BINARY_DIR}/unity_root)
if(NOT EXISTS ${ZUL_UNITY_ROOT}/zulsrc)
    file(MAKE_DIRECTORY ${ZUL_UNITY_ROOT})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR} ${ZUL_UNITY_ROOT}/zulsrc SYMBOLIC)
endif()

# zul_unity_batches(target size files prologue epilogue): compiles `files` (sources of the
# target) in generated batches of `size`. Around each file's include the batch writes the
# prologue and epilogue, in which @NAME@ is the file's name without extension. The last
# batch also takes moc's output for the target's headers (automoc's mocs_compilation.cpp,
# by its path from the batch), which then needs no compile of its own that parses Qt's
# headers once more.
function(zul_unity_batches target size files prologue epilogue)
    set(_batches "")
    list(LENGTH files _count)
    math(EXPR _last "${_count} - 1")
    get_target_property(_automoc ${target} AUTOMOC)
    get_target_property(_bindir ${target} BINARY_DIR)
    set(_mocs ${_bindir}/${target}_autogen/mocs_compilation.cpp)
    foreach(_start RANGE 0 ${_last} ${size})
        list(SUBLIST files ${_start} ${size} _chunk)
        set(_text "// Generated: one compile for these files.\n")
        foreach(_f ${_chunk})
            file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${_f})
            get_filename_component(_name ${_f} NAME_WE)
            string(REPLACE "@NAME@" "${_name}" _pro "${prologue}")
            string(REPLACE "@NAME@" "${_name}" _epi "${epilogue}")
            string(APPEND _text "${_pro}#include \"zulsrc/${_rel}\"\n${_epi}")
        endforeach()
        math(EXPR _next "${_start} + ${size}")
        if(_automoc AND _next GREATER _last)
            string(APPEND _text "#include \"../${target}_autogen/mocs_compilation.cpp\"\n")
            set_source_files_properties(${_mocs} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
        endif()
        math(EXPR _n "${_start} / ${size}")
        set(_out ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/unity_${_n}.cpp)
        # Written only when the batch changes, so an unchanged batch is not compiled again.
        file(CONFIGURE OUTPUT ${_out} CONTENT "${_text}" @ONLY)
        list(APPEND _batches ${_out})
    endforeach()
    set_source_files_properties(${files} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    set_source_files_properties(${_batches} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${_batches})
    target_include_directories(${target} PRIVATE ${ZUL_UNITY_ROOT})
endfunction()

function(zul_unity target)
    if(NOT ZUL_UNITY)
        return()
    endif()
    get_target_property(_src ${target} SOURCES)
    get_target_property(_dir ${target} SOURCE_DIR)
    set(_files "")
    foreach(_f ${_src})
        if(_f MATCHES "\\.cpp$")
            if(NOT IS_ABSOLUTE ${_f})
                set(_f ${_dir}/${_f})
            endif()
            list(APPEND _files ${_f})
        endif()
    endforeach()
    if(_files)
        zul_unity_batches(${target} ${ZUL_UNITY_BATCH} "${_files}" "" "")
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
    zul_unity(${name})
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

# Every test runs with a home of its own, test-homes/<test> in the build folder: HOME and
# the XDG folders (Qt keeps its settings, the file chooser's among them, there), emptied and
# made again for each run by the test_homes fixture (tests/CMakeLists.txt). No test reads or
# writes the account's home, and no test sees what another left. Called after the test's
# ENVIRONMENT is set.
set(ZUL_TEST_HOMES ${CMAKE_BINARY_DIR}/test-homes)
set(ZUL_TEST_TMP ${CMAKE_BINARY_DIR}/test-tmp)
set(ZUL_TEST_HOME_FOLDERS HOME=home XDG_CONFIG_HOME=config XDG_DATA_HOME=data XDG_CACHE_HOME=cache
    XDG_RUNTIME_DIR=runtime)
# A test's home folder is named after it, with the ":" of a split class's entry as "." (a ":"
# would cut a path list).
function(zul_test_home name)
    string(REPLACE ":" "." _home ${name})
    set(_env "")
    foreach(_pair ${ZUL_TEST_HOME_FOLDERS})
        string(REPLACE "=" "=${ZUL_TEST_HOMES}/${_home}/" _entry ${_pair})
        list(APPEND _env ${_entry})
    endforeach()
    # Temporary files in the build folder too: a test program makes its own folder there, which
    # it sees as /tmp where it may (tests/testsupervisor.cpp), and removes it; one killed at its
    # time limit leaves what it made there, not in /tmp.
    list(APPEND _env ZUL_TEST_TMP=${ZUL_TEST_TMP})
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${_env})
    set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED zul_test_homes)
    set_property(GLOBAL APPEND PROPERTY ZUL_TEST_HOME_NAMES ${_home})
endfunction()

# CTest's settings of a test class: offscreen, told where the program folder and the sources
# are; a home of its own; exit code 200 (which Qt Test never returns) is a skip.
function(zul_test_properties name)
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZUL_PROGRAM_DIR=${ZUL_PROGRAM_DIR};ZUL_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
        TIMEOUT 600 SKIP_RETURN_CODE 200)
    zul_test_home(${name})
    if(DEFINED ZUL_TEST_COST_${name})
        set_tests_properties(${name} PROPERTIES COST ${ZUL_TEST_COST_${name}})
    endif()
endfunction()

# Every tests/<folder>/tst_<name>.cpp is one test class, linked to LIBS. A folder's classes
# are built into one program, tests/zul_tests_<folder> (one link and one moc step instead of
# one each), whose first argument names the class to run: each file's main() is renamed
# after the file and a generated table finds it. CTest lists each class as the test
# tst_<name>, and tst_<name> is also a build target: it builds the folder's program, and
# add_dependencies(tst_<name> ...) names what the class needs at run time.
function(zul_add_test_folder)
    cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
    file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    if(NOT _tests)
        return()
    endif()
    get_filename_component(_folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(_exe zul_tests_${_folder})
    set(ZUL_TEST_DECLARATIONS "")
    set(ZUL_TEST_ROWS "")
    foreach(_t ${_tests})
        get_filename_component(_n ${_t} NAME_WE)
        if(NOT ZUL_UNITY)
            set_source_files_properties(${_t} PROPERTIES COMPILE_DEFINITIONS "main=zulTestMain_${_n}")
        endif()
        string(APPEND ZUL_TEST_DECLARATIONS "int zulTestMain_${_n}(int, char **);\n")
        string(APPEND ZUL_TEST_ROWS "    {\"${_n}\", zulTestMain_${_n}},\n")
    endforeach()
    configure_file(${CMAKE_SOURCE_DIR}/cmake/testrunner.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/${_exe}.cpp @ONLY)
    # Every test program with the guard of programs a test installs (tests/programguard.cpp).
    # Every class run under the supervisor that ends what it left (tests/testsupervisor.cpp).
    add_executable(${_exe} ${_tests} ${CMAKE_CURRENT_BINARY_DIR}/${_exe}.cpp ${CMAKE_SOURCE_DIR}/tests/programguard.cpp
        ${CMAKE_SOURCE_DIR}/tests/testsupervisor.cpp)
    set_target_properties(${_exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
        POSITION_INDEPENDENT_CODE ON)
    target_link_libraries(${_exe} PRIVATE zul_qttest ${A_LIBS})
    zul_test_helpers(${_exe})
    zul_target_defaults(${_exe})
    target_compile_options(${_exe} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/testtimeouts.h)
    # The classes are compiled in batches too (Qt Test's headers are most of a class's
    # compile): file-scope names and macros must differ across a folder's classes. Only a
    # call-like `main(` is renamed, so records' members named main keep their name.
    if(ZUL_UNITY)
        zul_unity_batches(${_exe} ${ZUL_TEST_BATCH} "${_tests}" "#define main(...) zulTestMain_@NAME@(__VA_ARGS__)\n"
            "#undef main\n")
    endif()
    foreach(_t ${_tests})
        get_filename_component(_n ${_t} NAME_WE)
        add_custom_target(${_n})
        add_dependencies(${_n} ${_exe})
        if(DEFINED ZUL_TEST_SPLIT_${_n})
            zul_add_split_test(${_exe} ${_n} ${ZUL_TEST_SPLIT_${_n}})
        else()
            add_test(NAME ${_n} COMMAND ${_exe} ${_n})
            zul_test_properties(${_n})
        endif()
    endforeach()
endfunction()

# A class split into several CTest entries (tests/testsplits.cmake): <class>:<group> for each
# group of functions, <class>:<function><k>of<n> for each share of a function's rows split by
# rows, <class>:rest for every function no part names, found by the test program when it runs,
# and <class>:check, which fails unless the parts name functions that exist and the entries
# together run each function and row once. Each entry has the class's settings.
function(zul_add_split_test exe name)
    set(_entries check rest)
    foreach(_part ${ARGN})
        if(_part MATCHES "^([^=]+)=")
            list(APPEND _entries ${CMAKE_MATCH_1})
        elseif(_part MATCHES "^(.+)/([0-9]+)$")
            foreach(_k RANGE 1 ${CMAKE_MATCH_2})
                list(APPEND _entries ${CMAKE_MATCH_1}${_k}of${CMAKE_MATCH_2})
            endforeach()
        else()
            message(FATAL_ERROR "${name}: neither a group nor row shares: ${_part}")
        endif()
    endforeach()
    foreach(_entry ${_entries})
        add_test(NAME ${name}:${_entry} COMMAND ${exe} ${name} --zul-split ${_entry} ${ARGN})
        zul_test_properties(${name}:${_entry})
    endforeach()
endfunction()

# moc through a cache shared by every checkout (scripts/moc-cache, beside the compiler
# cache): a fresh checkout's build otherwise runs moc on every header again, the larger
# part of a build whose compiles the compiler cache serves.
option(ZUL_MOC_CACHE "Run moc through scripts/moc-cache" ON)
function(zul_moc_cache_targets dir)
    get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_t IN LISTS _targets)
        get_target_property(_automoc ${_t} AUTOMOC)
        if(_automoc)
            set_target_properties(${_t} PROPERTIES AUTOMOC_EXECUTABLE ${CMAKE_SOURCE_DIR}/scripts/moc-cache)
        endif()
    endforeach()
    get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(_d IN LISTS _subdirs)
        zul_moc_cache_targets(${_d})
    endforeach()
endfunction()
function(zul_use_moc_cache)
    if(NOT ZUL_MOC_CACHE)
        return()
    endif()
    # moc, the source and build folders as CMake and the file system name them, the build
    # folder seen from the source folder.
    file(REAL_PATH ${CMAKE_SOURCE_DIR} _src)
    file(REAL_PATH ${CMAKE_BINARY_DIR} _bin)
    file(RELATIVE_PATH _rel ${_src} ${_bin})
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/moc-cache.conf CONTENT
"$<TARGET_FILE:Qt6::moc>\n${CMAKE_SOURCE_DIR}\n${CMAKE_BINARY_DIR}\n${_src}\n${_bin}\n${_rel}\n")
    zul_moc_cache_targets(${CMAKE_SOURCE_DIR})
endfunction()
