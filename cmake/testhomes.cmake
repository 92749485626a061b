# Makes the tests' homes afresh: ROOT emptied, then ROOT/<test>/<folder> for each test named
# in the file NAMES and each VARIABLE=folder of FOLDERS; the runtime folder for its owner
# alone (0700), as desktop programs expect of it.
file(REMOVE_RECURSE ${ROOT})
file(STRINGS ${NAMES} _names)
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
foreach(_name ${_names})
    foreach(_pair ${FOLDERS})
        string(REGEX REPLACE "^[^=]*=" "" _folder ${_pair})
        file(MAKE_DIRECTORY ${ROOT}/${_name}/${_folder})
        if(_pair MATCHES "^XDG_RUNTIME_DIR=")
            file(CHMOD ${ROOT}/${_name}/${_folder} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
        endif()
    endforeach()
endforeach()
# The tests' temporary folder (TMPDIR), open to every account as /tmp is: programs a test runs
# as another account make their files there too. What is in it is the running tests'.
if(TMP)
    file(MAKE_DIRECTORY ${TMP})
    execute_process(COMMAND chmod 1777 ${TMP} RESULT_VARIABLE _chmod)
    if(NOT _chmod EQUAL 0)
        message(FATAL_ERROR "${TMP} cannot be opened to every account")
    endif()
endif()
