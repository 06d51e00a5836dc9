# Installs the build into a staging directory and checks what lands there: exactly the expected
# files, a desktop entry and AppStream description that their validators accept, and the one
# application id wherever the desktop looks for it.
#
#   cmake -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch dir> -DDESKTOP_FILE_VALIDATE=<path>
#         -DAPPSTREAMCLI=<path> -P install_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)

require_tool("${DESKTOP_FILE_VALIDATE}" desktop-file-validate desktop-file-utils)
require_tool("${APPSTREAMCLI}" appstreamcli appstream)

set(app_id com.example.Phonatlas)
set(desktop_entry share/applications/${app_id}.desktop)
set(metainfo share/metainfo/${app_id}.metainfo.xml)
set(expected_files
    bin/phonatlas
    ${desktop_entry}
    share/icons/hicolor/16x16/apps/${app_id}.png
    share/icons/hicolor/32x32/apps/${app_id}.png
    share/icons/hicolor/48x48/apps/${app_id}.png
    share/icons/hicolor/scalable/apps/${app_id}.svg
    ${metainfo})

set(stage "${WORK_DIR}/stage")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${WORK_DIR}")
unset(ENV{DESTDIR}) # it would move the staged files below it
run_keeping_manifest("${BUILD_DIR}" "${WORK_DIR}"
    "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${stage}")

file(GLOB_RECURSE installed RELATIVE "${stage}" "${stage}/*")
list(SORT installed)
list(SORT expected_files)
expect_same_list("The installed files" "${expected_files}" "${installed}")

# Warnings count: a launcher may skip an entry it only half understands.
run_checked(COMMAND "${DESKTOP_FILE_VALIDATE}" "${stage}/${desktop_entry}" OUTPUT_VARIABLE report)
if(NOT report STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${desktop_entry} reports:\n${report}")
endif()
run_checked(COMMAND "${APPSTREAMCLI}" validate --no-net "${stage}/${metainfo}")

# Each value the desktop uses to tie the entry, the window, the icon and the software centre's
# listing together, read from the installed files: file|what it is|pattern whose first group is
# the value|the value expected.
set(ties
    "${desktop_entry}|the Icon key|\nIcon=([^\n]*)|${app_id}"
    "${desktop_entry}|the program the Exec key runs|\nExec=([^ \n]*)|phonatlas"
    "${metainfo}|the component id|<id>([^<]*)</id>|${app_id}"
    "${metainfo}|the launchable desktop entry|<launchable type=\"desktop-id\">([^<]*)</launchable>|${app_id}.desktop"
    "${metainfo}|the binary it provides|<binary>([^<]*)</binary>|phonatlas")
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

# The program names its desktop entry itself for the desktop to match its window to the entry.
file(STRINGS "${stage}/bin/phonatlas" names REGEX "^${app_id}$")
if(NOT names)
    message(FATAL_ERROR "bin/phonatlas does not give ${app_id} as its desktop file name")
endif()
