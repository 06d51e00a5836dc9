# SPDX-License-Identifier: MIT
# CPack post-build script: the package of the program's debug symbols, phonatlas-dbgsym, made as
# Debian makes its own. CPack (3.25) lists the symbols' file in the package's md5sums by the
# builder's absolute path, leaves it executable, and gives the package no documentation folder.
# The package is unpacked and built again with dpkg-deb: the file readable by all and written
# by none but its owner, as every data file is, md5sums naming it by its place in the package,
# and the documentation folder a link to that of phonatlas, on which the package depends.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "-dbgsym_[^/]*\\.ddeb$")
        continue()
    endif()
    set(tree "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_NAME}-dbgsym-again")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND "${CPACK_PHONATLAS_DPKG_DEB}" --raw-extract "${package}" "${tree}"
        COMMAND_ERROR_IS_FATAL ANY)

    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${tree}" "${tree}/usr/*.debug")
    set(sums "")
    foreach(file IN LISTS files)
        file(MD5 "${tree}/${file}" sum)
        string(APPEND sums "${sum}  ${file}\n")
    endforeach()
    file(WRITE "${tree}/DEBIAN/md5sums" "${sums}")
    file(MAKE_DIRECTORY "${tree}/usr/share/doc")
    # Whatever the umask of whoever builds.
    file(CHMOD_RECURSE "${tree}"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                              WORLD_READ WORLD_EXECUTE)
    file(CREATE_LINK "${CPACK_PACKAGE_NAME}" "${tree}/usr/share/doc/${CPACK_PACKAGE_NAME}-dbgsym"
        SYMBOLIC)

    execute_process(COMMAND "${CPACK_PHONATLAS_DPKG_DEB}" --root-owner-group -Zxz
        --build "${tree}" "${package}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
endforeach()
