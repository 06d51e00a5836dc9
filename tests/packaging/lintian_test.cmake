# SPDX-License-Identifier: MIT
# Holds the Debian packages that packaging_deb made to Debian's own checks: lintian, with its
# pedantic and informational tags too (among them the hardening of the program), fails on any
# tag. A tag the package is right to carry would be overridden in the package itself, with the
# reason, in usr/share/lintian/overrides/phonatlas, as Debian's packages do.
#
#   cmake -DLINTIAN=<path> -DPACKAGES_DIR=<packaging_deb's packages> -P lintian_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)

require_tool("${LINTIAN}" lintian lintian)
file(GLOB packages "${PACKAGES_DIR}/*.deb" "${PACKAGES_DIR}/*.ddeb")
if(NOT packages)
    message(FATAL_ERROR "No package in ${PACKAGES_DIR}: packaging_deb makes them")
endif()
run_checked(COMMAND "${LINTIAN}" --pedantic --info --fail-on error,warning,info,pedantic
    ${packages} OUTPUT_VARIABLE report)
message(STATUS "lintian --pedantic --info: no tag for ${packages}${report}")
