# SPDX-License-Identifier: MIT
# Makes the Debian package with CPack from the build tree, into a scratch directory, and checks
# its file list, control fields and checksum. Installs nothing.
#
#   cmake -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch dir> -DCPACK=<path> -DDPKG_DEB=<path>
#         -DDPKG=<path> -DDPKG_SHLIBDEPS=<path> -DVERSION=<project version>
#         -DSETTINGS=<product_settings.cmake of the build> -P deb_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
include("${SETTINGS}")

require_tool("${DPKG_DEB}" dpkg-deb dpkg)
require_tool("${DPKG}" dpkg dpkg)
require_tool("${DPKG_SHLIBDEPS}" dpkg-shlibdeps dpkg-dev)

expected_installed_files(expected_files "${PHONATLAS_APPLICATION_ID}")
list(TRANSFORM expected_files PREPEND ./usr/)
run_checked(COMMAND "${DPKG}" --print-architecture OUTPUT_VARIABLE architecture)
string(STRIP "${architecture}" architecture)
# Libraries the program links, whose packages dpkg-shlibdeps must have found.
set(expected_depends libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6)

set(output "${WORK_DIR}/packages")
file(REMOVE_RECURSE "${output}")
file(MAKE_DIRECTORY "${WORK_DIR}")
run_keeping_manifest("${BUILD_DIR}" "${WORK_DIR}"
    "${CPACK}" --config "${BUILD_DIR}/CPackConfig.cmake" -G DEB -B "${output}")

file(GLOB packages "${output}/*.deb")
set(expected_package "${output}/phonatlas_${VERSION}_${architecture}.deb")
expect_same_list("The packages made" "${expected_package}" "${packages}")
expect_checksums("${output}" "phonatlas_${VERSION}_${architecture}.deb")

run_checked(COMMAND "${DPKG_DEB}" --contents "${expected_package}" OUTPUT_VARIABLE listing)
string(REGEX MATCHALL "[^\n]+" listing "${listing}")
set(files "")
foreach(line IN LISTS listing)
    # Regular files only: "-rwxr-xr-x root/root 1234 2024-01-01 12:00 ./usr/bin/phonatlas"
    if(line MATCHES "^-[^ ]* +[^ ]+ +[0-9]+ +[^ ]+ +[^ ]+ +(.+)$")
        list(APPEND files "${CMAKE_MATCH_1}")
    endif()
endforeach()
list(SORT files)
expect_same_list("The package's files" "${expected_files}" "${files}")

# field|value, as separate items rather than a list: the maintainer's name may hold a '[', which
# would join list items, or a '|', hence the split at the first one.
foreach(field_and_value IN ITEMS "Package|phonatlas" "Version|${VERSION}"
        "Architecture|${architecture}"
        "Maintainer|${PHONATLAS_MAKER_NAME} <${PHONATLAS_MAKER_EMAIL}>"
        "Section|utils" "Priority|optional")
    string(FIND "${field_and_value}" "|" bar)
    string(SUBSTRING "${field_and_value}" 0 ${bar} field)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${field_and_value}" ${bar} -1 expected)
    run_checked(COMMAND "${DPKG_DEB}" --field "${expected_package}" ${field} OUTPUT_VARIABLE value)
    string(STRIP "${value}" value)
    if(NOT value STREQUAL expected)
        message(FATAL_ERROR "${field}: expected '${expected}', found '${value}'")
    endif()
endforeach()

run_checked(COMMAND "${DPKG_DEB}" --field "${expected_package}" Depends OUTPUT_VARIABLE depends)
string(STRIP "${depends}" depends)
foreach(library IN LISTS expected_depends)
    string(REPLACE "+" "\\+" pattern "${library}")
    if(NOT depends MATCHES "(^|, )${pattern}( |,|$)")
        message(FATAL_ERROR "Depends lacks ${library}: '${depends}'")
    endif()
endforeach()
