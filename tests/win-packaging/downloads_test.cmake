# SPDX-License-Identifier: MIT
# Makes the Windows downloads with CPack from the build tree, into a scratch directory, and checks
# them without running them: their names and checksums, the files of the zip and of the
# installer (the program, byte for byte the one built, and its licences, with Windows line ends),
# the installer's processor and version record, and that it unpacks no plug-in. Also makes the
# installer of a newer version for the upgrade test. Installs nothing.
#
#   cmake -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch dir> -DCPACK=<path> -DSEVEN_ZIP=<path>
#         -DWINDRES=<path> -DPROGRAM=<built Phonatlas.exe> -DVERSION=<version>
#         -DUPGRADE_VERSION=<newer version> -DARCHITECTURE=win64|win32
#         -DMACHINE=<PE machine field, 4 hex digits> -DLICENCES=<LICENSE;THIRD-PARTY-NOTICES.txt>
#         -DCOPYRIGHT=<copyright line> -P downloads_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/support.cmake)

require_tool("${SEVEN_ZIP}" 7z p7zip-full)

# Fails unless the file holds the same bytes as the program that was built.
function(expect_built_program what file)
    file(SHA256 "${PROGRAM}" expected)
    file(SHA256 "${file}" actual)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${what} is not the program built at ${PROGRAM}")
    endif()
endfunction()

if(ARCHITECTURE STREQUAL "win64")
    set(installer_generator NSIS64)
else()
    set(installer_generator NSIS)
endif()
set(packages "${WORK_DIR}/packages")
set(upgrade "${WORK_DIR}/upgrade")
set(extracted "${WORK_DIR}/extracted")
file(REMOVE_RECURSE "${packages}" "${upgrade}" "${extracted}")
file(MAKE_DIRECTORY "${WORK_DIR}" "${extracted}/zip" "${extracted}/installer")
run_keeping_manifest("${BUILD_DIR}" "${WORK_DIR}"
    "${CPACK}" --config "${BUILD_DIR}/CPackConfig.cmake" -B "${packages}")
# The same installer as a newer version: cpack takes the version from its command line.
run_keeping_manifest("${BUILD_DIR}" "${WORK_DIR}"
    "${CPACK}" --config "${BUILD_DIR}/CPackConfig.cmake" -B "${upgrade}"
    -G ${installer_generator} -D "CPACK_PACKAGE_VERSION=${UPGRADE_VERSION}")

set(zip "${packages}/Phonatlas-${VERSION}-${ARCHITECTURE}.zip")
set(installer "${packages}/Phonatlas-${VERSION}-${ARCHITECTURE}-setup.exe")
file(GLOB made LIST_DIRECTORIES false "${packages}/*")
list(SORT made)
expect_same_list("The downloads made" "${installer};${zip};${packages}/SHA256SUMS" "${made}")
expect_checksums("${packages}"
    "Phonatlas-${VERSION}-${ARCHITECTURE}-setup.exe" "Phonatlas-${VERSION}-${ARCHITECTURE}.zip")
file(GLOB made LIST_DIRECTORIES false "${upgrade}/*")
list(SORT made)
expect_same_list("The newer installer made"
    "${upgrade}/Phonatlas-${UPGRADE_VERSION}-${ARCHITECTURE}-setup.exe;${upgrade}/SHA256SUMS"
    "${made}")

# Fails unless the download's licence files are the sources' texts with Windows line ends.
# (file(READ) drops carriage returns: the files are compared whole.)
function(expect_licences what folder)
    foreach(source IN LISTS LICENCES)
        get_filename_component(name "${source}" NAME_WE)
        file(READ "${source}" text)
        string(REPLACE "\n" "\r\n" text "${text}")
        file(WRITE "${WORK_DIR}/expected-${name}.txt" "${text}")
        execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${folder}/${name}.txt"
            "${WORK_DIR}/expected-${name}.txt" RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${what} ${name}.txt is not ${source} with Windows line ends")
        endif()
    endforeach()
endfunction()
set(downloaded_files LICENSE.txt Phonatlas.exe THIRD-PARTY-NOTICES.txt)

# The portable download: the program and its licences, at the top of the zip.
run_checked(COMMAND "${CMAKE_COMMAND}" -E tar tf "${zip}" OUTPUT_VARIABLE listing)
string(REGEX MATCHALL "[^\n]+" listing "${listing}")
list(SORT listing)
expect_same_list("The zip's files" "${downloaded_files}" "${listing}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${zip}"
    WORKING_DIRECTORY "${extracted}/zip" RESULT_VARIABLE status)
expect_built_program("The zip's Phonatlas.exe" "${extracted}/zip/Phonatlas.exe")
expect_licences("The zip's" "${extracted}/zip")

# The installer runs on the program's own processor: the machine field of its PE header, which
# follows the "PE\0\0" signature at the offset stored at 0x3C.
file(READ "${installer}" offset OFFSET 60 LIMIT 4 HEX)
string(REGEX REPLACE "(..)(..)(..)(..)" "0x\\4\\3\\2\\1" offset "${offset}")
math(EXPR offset "${offset}")
file(READ "${installer}" header OFFSET ${offset} LIMIT 6 HEX)
string(SUBSTRING "${MACHINE}" 2 2 low)
string(SUBSTRING "${MACHINE}" 0 2 high)
if(NOT header STREQUAL "50450000${low}${high}")
    message(FATAL_ERROR "The installer's PE header ${header} is not for machine 0x${MACHINE}")
endif()

# The installer's version record, which its Properties and the administrator's prompt show.
run_checked(COMMAND "${WINDRES}" --input "${installer}" --output-format=rc OUTPUT_VARIABLE script)
foreach(value IN ITEMS "ProductName|Phonatlas" "FileDescription|Phonatlas Setup"
                       "FileVersion|${VERSION}" "ProductVersion|${VERSION}"
                       "LegalCopyright|${COPYRIGHT}")
    string(REPLACE "|" "\", \"" line "VALUE \"${value}\"")
    string(FIND "${script}" "${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The installer's version record lacks the line ${line}:\n${script}")
    endif()
endforeach()

# What the installer puts on the computer (7-Zip reads NSIS installers): the program, its
# licences and the uninstaller. A plug-in would be unpacked into a temporary folder
# ($PLUGINSDIR) and loaded from there, where it could be swapped while the installer runs.
run_checked(COMMAND "${SEVEN_ZIP}" l -slt "${installer}" OUTPUT_VARIABLE listing)
string(REGEX MATCHALL "\nPath = [^\n]+" paths "${listing}")
set(installed "")
foreach(path IN LISTS paths)
    string(REGEX REPLACE "^\nPath = " "" path "${path}")
    if(path STREQUAL installer)
        continue()
    elseif(path MATCHES "^\\$PLUGINSDIR/")
        message(FATAL_ERROR "The installer unpacks ${path}")
    else()
        list(APPEND installed "${path}")
    endif()
endforeach()
list(SORT installed)
expect_same_list("The files the installer installs" "${downloaded_files};Uninstall.exe"
    "${installed}")
run_checked(COMMAND "${SEVEN_ZIP}" e -y "-o${extracted}/installer" "${installer}"
    ${downloaded_files})
expect_built_program("The installer's Phonatlas.exe" "${extracted}/installer/Phonatlas.exe")
expect_licences("The installer's" "${extracted}/installer")
