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
