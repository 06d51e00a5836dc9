# SPDX-License-Identifier: MIT
# Makes the Debian packages with CPack from the build tree, into a scratch directory, and checks
# them: the program's package's file list, control fields, compression and checksum, the program
# in it hardened as Debian builds programs, and the package of its debug symbols. Installs
# nothing. The packages stay in WORK_DIR/packages for packaging_lintian.
#
#   cmake -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch dir> -DCPACK=<path> -DDPKG_DEB=<path>
#         -DDPKG=<path> -DDPKG_SHLIBDEPS=<path> -DREADELF=<path> -DAR=<path>
#         -DVERSION=<project version> -DSETTINGS=<product_settings.cmake of the build>
#         -P deb_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
include("${SETTINGS}")

require_tool("${DPKG_DEB}" dpkg-deb dpkg)
require_tool("${DPKG}" dpkg dpkg)
require_tool("${DPKG_SHLIBDEPS}" dpkg-shlibdeps dpkg-dev)
require_tool("${READELF}" readelf binutils)
require_tool("${AR}" ar binutils)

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

file(GLOB packages "${output}/*.deb" "${output}/*.ddeb")
set(expected_package "${output}/phonatlas_${VERSION}_${architecture}.deb")
set(expected_symbols "${output}/phonatlas-dbgsym_${VERSION}_${architecture}.ddeb")
expect_same_list("The packages made" "${expected_symbols};${expected_package}" "${packages}")
expect_checksums("${output}" "phonatlas-dbgsym_${VERSION}_${architecture}.ddeb"
                 "phonatlas_${VERSION}_${architecture}.deb")
# Their files compressed with xz, as Debian compresses its packages.
foreach(package IN LISTS packages)
    run_checked(COMMAND "${AR}" t "${package}" OUTPUT_VARIABLE members)
    if(NOT members MATCHES "\ndata\\.tar\\.xz\n")
        message(FATAL_ERROR "${package} holds its files otherwise than in data.tar.xz:\n${members}")
    endif()
endforeach()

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
        "Section|utils" "Priority|optional"
        "Recommends|qt6-wayland, qt6-translations-l10n, xdg-utils")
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

# The program as Debian hardens programs: bound at start-up (with read-only relocations, which
# lintian checks), with the stack protector and the C library's fortified calls.
set(unpacked "${WORK_DIR}/unpacked")
file(REMOVE_RECURSE "${unpacked}")
run_checked(COMMAND "${DPKG_DEB}" --extract "${expected_package}" "${unpacked}")
set(program "${unpacked}/usr/bin/phonatlas")
run_checked(COMMAND "${READELF}" --wide --dynamic "${program}" OUTPUT_VARIABLE dynamic)
if(NOT dynamic MATCHES "\\(FLAGS\\)[^\n]*BIND_NOW")
    message(FATAL_ERROR "usr/bin/phonatlas is not bound at start-up (no BIND_NOW):\n${dynamic}")
endif()
run_checked(COMMAND "${READELF}" --wide --dyn-syms "${program}" OUTPUT_VARIABLE symbols)
foreach(symbol_and_what IN ITEMS "__stack_chk_fail|the stack protector"
        "__[a-z]+_chk|a fortified call")
    string(REPLACE "|" ";" symbol_and_what "${symbol_and_what}")
    list(GET symbol_and_what 0 symbol)
    list(GET symbol_and_what 1 what)
    if(NOT symbols MATCHES " UND ${symbol}@")
        message(FATAL_ERROR "usr/bin/phonatlas calls no ${symbol}: it lacks ${what}")
    endif()
endforeach()

# The debug symbols' package holds the program's symbols under its build id, where debuggers
# look, and names that id.
run_checked(COMMAND "${READELF}" --notes "${program}" OUTPUT_VARIABLE notes)
if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "usr/bin/phonatlas has no build id:\n${notes}")
endif()
set(build_id "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
set(symbols_file "usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
run_checked(COMMAND "${DPKG_DEB}" --field "${expected_symbols}" Build-Ids
    OUTPUT_VARIABLE listed_id)
string(STRIP "${listed_id}" listed_id)
if(NOT listed_id STREQUAL build_id)
    message(FATAL_ERROR "phonatlas-dbgsym names the build id '${listed_id}', "
                        "the program's is '${build_id}'")
endif()
file(REMOVE_RECURSE "${unpacked}")
run_checked(COMMAND "${DPKG_DEB}" --extract "${expected_symbols}" "${unpacked}")
run_checked(COMMAND "${READELF}" --wide --sections "${unpacked}/${symbols_file}"
    OUTPUT_VARIABLE sections)
if(NOT sections MATCHES " \\.debug_info ")
    message(FATAL_ERROR "phonatlas-dbgsym lacks ${symbols_file} with the debug information")
endif()
