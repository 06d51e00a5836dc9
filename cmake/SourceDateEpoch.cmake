# SPDX-License-Identifier: MIT
# The one time every download carries (file times in the archives, the installer's data):
# SOURCE_DATE_EPOCH where it is set, otherwise the date of the commit the sources are at, never
# the clock, so that two builds of one commit give the same bytes. Included by cpack's project
# configuration, it puts the time into cpack's environment, where CPack's archive writers and
# every tool cpack runs (makensis, strip-nondeterminism, the signing script) find it.

# Sets SOURCE_DATE_EPOCH in the environment, and in the variable named by out, from the variable
# or from the last commit of the git checkout at source_dir.
function(phonatlas_source_date_epoch out source_dir)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(epoch "$ENV{SOURCE_DATE_EPOCH}")
        if(NOT epoch MATCHES "^[0-9]+$")
            message(FATAL_ERROR "SOURCE_DATE_EPOCH is '${epoch}': it must be a whole number of "
                                "seconds since 1970-01-01 00:00 UTC")
        endif()
    else()
        find_program(PHONATLAS_GIT git)
        set(status "git not found")
        if(PHONATLAS_GIT)
            execute_process(COMMAND "${PHONATLAS_GIT}" -C "${source_dir}" log -1 --format=%ct
                RESULT_VARIABLE status OUTPUT_VARIABLE epoch ERROR_VARIABLE errors
                OUTPUT_STRIP_TRAILING_WHITESPACE)
        endif()
        if(NOT status STREQUAL "0" OR NOT epoch MATCHES "^[0-9]+$")
            message(FATAL_ERROR "SOURCE_DATE_EPOCH is unset and the date of the last commit "
                "could not be read from ${source_dir} (${status} ${errors}): set "
                "SOURCE_DATE_EPOCH to the seconds since 1970-01-01 00:00 UTC the downloads are "
                "to carry, e.g. SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)")
        endif()
        set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
    endif()
    set(${out} "${epoch}" PARENT_SCOPE)
endfunction()
