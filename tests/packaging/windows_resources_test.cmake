# SPDX-License-Identifier: MIT
# Compiles the Windows resource script with the cross windres, the way a Windows build does,
# and reads the compiled resources back as a script to check the icon group and the version
# record generated from the product's settings.
#
#   cmake -DWINDRES=<path> -DCPP=<path> -DASSETS=<assets dir> -DBUILD_DIR=<build tree>
#         -DWORK_DIR=<scratch dir> -DSETTINGS=<product_settings.cmake of the build>
#         -DVERSION=<a.b.c.d> -P windows_resources_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
include("${SETTINGS}")

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# Plain cpp instead of windres's default, the cross gcc: RC_INVOKED is what windres would define.
# The generated version record is found as "common/versioninfo.rc" below the build tree.
run_checked(COMMAND "${WINDRES}" "--preprocessor=${CPP}" --preprocessor-arg=-DRC_INVOKED
    "--include-dir=${ASSETS}" "--include-dir=${BUILD_DIR}"
    --input "${ASSETS}/phonatlas.rc" --output-format=res --output "${WORK_DIR}/phonatlas.res")
run_checked(COMMAND "${WINDRES}" --input "${WORK_DIR}/phonatlas.res" --output-format=rc
    OUTPUT_VARIABLE script)

string(REPLACE "." ", " version_numbers "${VERSION}")
set(expected_lines
    "\"MAINICON\" 14 /* RT_GROUP_ICON */ MOVEABLE DISCARDABLE"
    "   0, 1, 9,\t /* Has 9 elements.  */"
    "1 VERSIONINFO"
    " FILEVERSION ${version_numbers}"
    " PRODUCTVERSION ${version_numbers}"
    " FILEOS 0x40004"
    " FILETYPE 0x1"
    "    BLOCK \"040904E4\""
    "      VALUE \"FileVersion\", \"${VERSION}\""
    "      VALUE \"ProductVersion\", \"${VERSION}\""
    "    VALUE \"Translation\", 0x409, 1252")
# From the icon group on, without the images' bytes, for the failure message.
string(FIND "${script}" "/* Type: group icon" outline_start)
if(outline_start EQUAL -1)
    set(outline_start 0)
endif()
string(SUBSTRING "${script}" ${outline_start} -1 outline)
function(expect_line line)
    string(FIND "\n${script}" "\n${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The compiled resources lack the line\n${line}\n"
                            "They read back as (the images left out):\n${outline}")
    endif()
endfunction()
foreach(line IN LISTS expected_lines)
    expect_line("${line}")
endforeach()
# The company, on its own: the name may hold a '[', which would join list items. windres writes
# a name of printable ASCII back with a backslash doubled and a quote as two quotes; other names
# as a wide string in escapes of its own, which settings_carried checks by their bytes instead.
if(PHONATLAS_MAKER_NAME MATCHES "^[ -~]*$")
    string(REPLACE "\\" "\\\\" written_name "${PHONATLAS_MAKER_NAME}")
    string(REPLACE "\"" "\"\"" written_name "${written_name}")
    expect_line("      VALUE \"CompanyName\", \"${written_name}\"")
endif()
