# Compiles the Windows resource script with the cross windres, the way a Windows build does,
# and reads the compiled resources back as a script to check the icon group and the version
# record.
#
#   cmake -DWINDRES=<path> -DCPP=<path> -DASSETS=<assets dir> -DWORK_DIR=<scratch dir>
#         -DMAKER_NAME=<name> -DVERSION=<a.b.c.d> -P windows_resources_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# The build passes the maker's name as a C string literal. windres hands its preprocessor
# command line to the shell, escaping only blanks and parentheses, so everything else that is
# not a letter or digit is escaped here.
string(REPLACE "\\" "\\\\" literal "${MAKER_NAME}")
string(REPLACE "\"" "\\\"" literal "${literal}")
string(REGEX REPLACE "([^A-Za-z0-9 ()])" "\\\\\\1" shell_literal "\"${literal}\"")

# Plain cpp instead of windres's default, the cross gcc: RC_INVOKED is what windres would define.
run_checked(COMMAND "${WINDRES}" "--preprocessor=${CPP}" --preprocessor-arg=-DRC_INVOKED
    "--define=PHONATLAS_MAKER_NAME=${shell_literal}" "--include-dir=${ASSETS}"
    --input "${ASSETS}/phonatlas.rc" --output-format=res --output "${WORK_DIR}/phonatlas.res")
run_checked(COMMAND "${WINDRES}" --input "${WORK_DIR}/phonatlas.res" --output-format=rc
    OUTPUT_VARIABLE script)

string(REPLACE "." ", " version_numbers "${VERSION}")
# How windres writes the name back: a backslash doubled, a quote as two quotes.
string(REPLACE "\\" "\\\\" written_name "${MAKER_NAME}")
string(REPLACE "\"" "\"\"" written_name "${written_name}")
set(expected_lines
    "\"MAINICON\" 14 /* RT_GROUP_ICON */ MOVEABLE DISCARDABLE"
    "   0, 1, 9,\t /* Has 9 elements.  */"
    "1 VERSIONINFO"
    " FILEVERSION ${version_numbers}"
    " PRODUCTVERSION ${version_numbers}"
    " FILEOS 0x40004"
    " FILETYPE 0x1"
    "    BLOCK \"040904E4\""
    "      VALUE \"CompanyName\", \"${written_name}\""
    "      VALUE \"FileVersion\", \"${VERSION}\""
    "      VALUE \"ProductVersion\", \"${VERSION}\""
    "    VALUE \"Translation\", 0x409, 1252")
# From the icon group on, without the images' bytes, for the failure message.
string(FIND "${script}" "/* Type: group icon" outline_start)
if(outline_start EQUAL -1)
    set(outline_start 0)
endif()
string(SUBSTRING "${script}" ${outline_start} -1 outline)
foreach(line IN LISTS expected_lines)
    string(FIND "\n${script}" "\n${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The compiled resources lack the line\n${line}\n"
                            "They read back as (the images left out):\n${outline}")
    endif()
endforeach()
