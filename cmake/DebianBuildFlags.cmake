# SPDX-License-Identifier: MIT
# The Linux program is compiled and linked as Debian builds its packages: with the flags that
# dpkg-buildflags gives (optimisation and debug information, the stack protector, fortified C
# library calls, format checks, read-only relocations and immediate binding), all of Debian's
# hardening asked for, as a package's debian/rules asks with hardening=+all. Debian's -O2 comes
# after CMake's own optimisation flag, and so replaces it.
#
# A debug build keeps its flags: fortified calls need optimisation, and the sanitizers replace
# what they check. Such a tree makes no package (packaging/cpack_project_config.cmake.in).

# Adds Debian's flags to every target defined after the call, and sets
# PHONATLAS_DEBIAN_BUILD_FLAGS to whether it did. Without dpkg-buildflags (dpkg-dev) it says so,
# and the tree makes no package.
function(phonatlas_use_debian_build_flags)
    set(PHONATLAS_DEBIAN_BUILD_FLAGS OFF PARENT_SCOPE)
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        return()
    endif()
    find_program(PHONATLAS_DPKG_BUILDFLAGS dpkg-buildflags)
    if(NOT PHONATLAS_DPKG_BUILDFLAGS)
        message(STATUS "dpkg-buildflags not found (dpkg-dev): the program is built without "
                       "Debian's flags, and this tree makes no Debian package")
        return()
    endif()
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        # In the source tree, which Debian's own file name mapping then names ".".
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${PHONATLAS_DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            RESULT_VARIABLE status OUTPUT_VARIABLE flags ERROR_VARIABLE errors
            OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT status STREQUAL "0")
            message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed (${status}): ${errors}")
        endif()
        separate_arguments(flags_${kind} UNIX_COMMAND "${flags}")
    endforeach()
    # The debug information compressed, as Debian's packages of debug symbols hold it.
    add_compile_options(${flags_CPPFLAGS} ${flags_CXXFLAGS} -gz)
    add_link_options(${flags_LDFLAGS} -gz)
    set(PHONATLAS_DEBIAN_BUILD_FLAGS ON PARENT_SCOPE)
endfunction()
