# SPDX-License-Identifier: MIT
# Installs the build into a staging directory and checks what lands there: exactly the expected
# files, a desktop entry and AppStream description that their validators accept, and the one
# application id wherever the desktop looks for it.
#
#   cmake -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch dir> -DDESKTOP_FILE_VALIDATE=<path>
#         -DAPPSTREAMCLI=<path> -DSETTINGS=<product_settings.cmake of the build>
#         -DLINKS_PROGRAM=<path of links_dump> -P install_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
include("${SETTINGS}")

require_tool("${DESKTOP_FILE_VALIDATE}" desktop-file-validate desktop-file-utils)
require_tool("${APPSTREAMCLI}" appstreamcli appstream)

set(app_id "${PHONATLAS_APPLICATION_ID}")
set(desktop_entry share/applications/${app_id}.desktop)
set(metainfo share/metainfo/${app_id}.metainfo.xml)
expected_installed_files(expected_files "${app_id}")
# The page the credit link opens, the home page the software centre shows: the second line (not
# through a list, which the caption's '[' could join).
run_checked(COMMAND "${LINKS_PROGRAM}" OUTPUT_VARIABLE links)
string(REGEX MATCH "^[^\n]*\n([^\n]*)\n" match "${links}")
set(about_page "${CMAKE_MATCH_1}")

set(stage "${WORK_DIR}/stage")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${WORK_DIR}")
unset(ENV{DESTDIR}) # it would move the staged files below it
run_keeping_manifest("${BUILD_DIR}" "${WORK_DIR}"
    "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${stage}")

file(GLOB_RECURSE installed RELATIVE "${stage}" "${stage}/*")
list(SORT installed)
expect_same_list("The installed files" "${expected_files}" "${installed}")

# Warnings count: a launcher may skip an entry it only half understands.
run_checked(COMMAND "${DESKTOP_FILE_VALIDATE}" "${stage}/${desktop_entry}" OUTPUT_VARIABLE report)
if(NOT report STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${desktop_entry} reports:\n${report}")
endif()
run_checked(COMMAND "${APPSTREAMCLI}" validate --pedantic --no-net "${stage}/${metainfo}")

# Each value the desktop uses to tie the entry, the window, the icon and the software centre's
# listing together, read from the installed files: file|what it is|pattern whose first group is
# the value|the value expected.
set(ties
    "${desktop_entry}|the Icon key|\nIcon=([^\n]*)|${app_id}"
    "${desktop_entry}|the program the Exec key runs|\nExec=([^ \n]*)|phonatlas"
    "${metainfo}|the component id|<id>([^<]*)</id>|${app_id}"
    "${metainfo}|the launchable desktop entry|<launchable type=\"desktop-id\">([^<]*)</launchable>|${app_id}.desktop"
    "${metainfo}|the binary it provides|<binary>([^<]*)</binary>|phonatlas"
    "${metainfo}|the home page|<url type=\"homepage\">([^<]*)</url>|${about_page}")
foreach(tie IN LISTS ties)
    string(REPLACE "|" ";" tie "${tie}")
    list(GET tie 0 file)
    list(GET tie 1 what)
    list(GET tie 2 pattern)
    list(GET tie 3 expected)
    file(READ "${stage}/${file}" text)
    string(REGEX MATCH "${pattern}" match "${text}")
    if(NOT CMAKE_MATCH_1 STREQUAL expected)
        message(FATAL_ERROR "${file}: ${what} is '${CMAKE_MATCH_1}', expected '${expected}'")
    endif()
endforeach()

# The maker's name, which may hold any printable character, as an XML reader sees it.
file(READ "${stage}/${metainfo}" text)
string(REGEX MATCH "<developer_name>([^<]*)</developer_name>" match "${text}")
set(developer_name "${CMAKE_MATCH_1}")
foreach(entity_and_character IN ITEMS "lt|<" "gt|>" "quot|\"" "apos|'" "amp|&")
    string(REPLACE "|" ";" entity_and_character "${entity_and_character}")
    list(GET entity_and_character 0 entity)
    list(GET entity_and_character 1 character)
    string(REPLACE "&${entity};" "${character}" developer_name "${developer_name}")
endforeach()
if(NOT developer_name STREQUAL PHONATLAS_MAKER_NAME)
    message(FATAL_ERROR "${metainfo}: the developer's name is '${developer_name}', "
                        "expected '${PHONATLAS_MAKER_NAME}'")
endif()

# The program names its desktop entry itself for the desktop to match its window to the entry.
file(STRINGS "${stage}/bin/phonatlas" names REGEX "^${app_id}$")
if(NOT names)
    message(FATAL_ERROR "bin/phonatlas does not give ${app_id} as its desktop file name")
endif()
