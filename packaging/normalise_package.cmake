# SPDX-License-Identifier: MIT
# CPack post-build script: each package as one commit always gives it, whoever builds it under
# whatever umask. CPack's writers take the file times from SOURCE_DATE_EPOCH, but its zip
# records the builder's user and group id, and the members of the .deb's outer (ar) archive the
# permissions the umask gave them; strip-nondeterminism sets the ids to 0, the permissions to
# 644 (755 for programs) and every time to SOURCE_DATE_EPOCH.
if(CPACK_GENERATOR STREQUAL "ZIP")
    set(options --type zip)
elseif(CPACK_GENERATOR STREQUAL "DEB")
    # Its ar normaliser is off unless asked for.
    set(options --type ar --normalizers +ar)
else()
    return()
endif()
if(NOT EXISTS "${CPACK_PHONATLAS_STRIP_NONDETERMINISM}")
    message(FATAL_ERROR "strip-nondeterminism not found: install the Debian package "
                        "strip-nondeterminism (scripts/install-deps.sh does), then configure again")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND "${CPACK_PHONATLAS_STRIP_NONDETERMINISM}" ${options}
        --timestamp "$ENV{SOURCE_DATE_EPOCH}" "${package}"
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status STREQUAL "0")
        message(FATAL_ERROR "strip-nondeterminism failed on ${package} (${status}):\n${out}${err}")
    endif()
endforeach()
