# SPDX-License-Identifier: MIT
# Checks a built .exe without running it, from what objdump reads in its headers: the format
# (PE32 for 32-bit x86, PE32+ for x86-64), the GUI subsystem, imports from Windows' own DLLs only
# (so no DLL has to come with the program), the icon, version and manifest resources, and a size
# under 300 KB for the one file. With wrestool (icoutils, found on the PATH unless given), also
# that the program icon is the first icon group, the one Explorer, the taskbar and shortcuts show.
#
#   cmake -DOBJDUMP=<path> -DPROGRAM=<exe> -DFORMAT=pei-i386|pei-x86-64 -DMAGIC=PE32|PE32+
#         [-DWRESTOOL=<path>] -P pe_check.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}" OUTPUT_VARIABLE dump
    RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p failed: ${errors}")
endif()

set(failures "")
function(expect what regex)
    if(NOT dump MATCHES "${regex}")
        list(APPEND failures "${what}")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()
expect("file format ${FORMAT}" "file format ${FORMAT}\n")
string(REPLACE "+" "\\+" magic_regex "${MAGIC}")
expect("${MAGIC} header" "Magic[\t ]+[0-9a-f]+[\t ]+\\(${magic_regex}\\)")
expect("GUI subsystem" "Subsystem[\t ]+00000002[\t ]+\\(Windows GUI\\)")
# Resource types: 3 icon images, 14 icon groups (MAINICON among them), 16 version, 24 manifest.
expect("icon images" "\n[0-9a-f]+   Entry: ID: 0x000003,")
expect("MAINICON icon group" "Entry: name: [^\n]*: MAINICON,")
expect("version record" "\n[0-9a-f]+   Entry: ID: 0x000010,")
expect("manifest" "\n[0-9a-f]+   Entry: ID: 0x000018,")

# wrestool lists the resources in their stored order.
find_program(WRESTOOL wrestool)
if(NOT WRESTOOL)
    list(APPEND failures "a check of its icon groups: install icoutils (wrestool)")
else()
    execute_process(COMMAND "${WRESTOOL}" --list --type=14 "${PROGRAM}"
        OUTPUT_VARIABLE groups RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REGEX MATCH "^--type=14 --name=([^ ]+)" first_group "${groups}")
    if(NOT status EQUAL 0 OR NOT CMAKE_MATCH_1 STREQUAL "'MAINICON'")
        list(APPEND failures "MAINICON as the first icon group; wrestool lists:\n${groups}")
    endif()
endif()

# Windows' own DLLs, which every supported Windows has.
set(system_dlls advapi32.dll comctl32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll
    oleacc.dll oleaut32.dll shell32.dll user32.dll)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
if(NOT imports)
    list(APPEND failures "an import table")
endif()
foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST system_dlls)
        list(APPEND failures "imports from Windows' own DLLs only, not ${dll}")
    endif()
endforeach()

file(SIZE "${PROGRAM}" size)
if(size GREATER_EQUAL 307200)
    list(APPEND failures "a size under 300 KB (it has ${size} bytes)")
endif()

if(failures)
    list(JOIN failures "\n  " failures)
    message(FATAL_ERROR "${PROGRAM} lacks:\n  ${failures}")
endif()
list(JOIN imports ", " imports)
message(STATUS "${PROGRAM}: ${FORMAT}, ${MAGIC}, Windows GUI; ${imports}")
