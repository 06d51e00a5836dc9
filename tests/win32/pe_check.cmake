# SPDX-License-Identifier: MIT
# Checks a built .exe without running it, from what objdump, windres and wrestool read in it:
# - the format (PE32 for 32-bit x86, PE32+ for x86-64) and the GUI subsystem;
# - imports from Windows' known DLLs only, which Windows maps from its own copies and never looks
#   for in the program's folder, and from the common controls, which the manifest asks for side
#   by side; every other DLL is loaded from the system folder when first needed;
# - the hardening: ASLR with its relocations, high-entropy ASLR for x86-64, DEP, Terminal
#   Server awareness, the stack protector linked in, and for 32-bit x86 no structured exception
#   handler of its own, which Windows then refuses to run inside it (NO_SEH);
# - the icon, version and manifest resources: the program icon as the first icon group, the
#   version record naming the program, the manifest asking for no more rights than the user's;
# - a size under 300 KB for the one file.
#
#   cmake -DOBJDUMP=<path> -DWINDRES=<path> -DPROGRAM=<exe> -DFORMAT=pei-i386|pei-x86-64
#         -DMAGIC=PE32|PE32+ -DNAME=<product name> -DCOPYRIGHT=<copyright line>
#         -DKNOWN_DLLS=<names;...> -DLOADED_WHEN_NEEDED=<names;...> [-DWRESTOOL=<path>]
#         -P pe_check.cmake
cmake_minimum_required(VERSION 3.25)
set(failures "")
function(fail what)
    list(APPEND failures "${what}")
    set(failures "${failures}" PARENT_SCOPE)
endfunction()
# The output of a command that must succeed.
function(read_output out)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output RESULT_VARIABLE status
        ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed: ${errors}")
    endif()
    set(${out} "${output}" PARENT_SCOPE)
endfunction()

read_output(dump "${OBJDUMP}" -p "${PROGRAM}")
function(expect what regex)
    if(NOT dump MATCHES "${regex}")
        fail("${what}")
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

# The flags objdump names below DllCharacteristics.
string(REGEX MATCH "\nDllCharacteristics[^\n]*\n((\t+[A-Z_]+\n)*)" flags "${dump}")
string(REGEX MATCHALL "[A-Z_]+" flags "${CMAKE_MATCH_1}")
list(JOIN flags " " flag_names)
set(expected_flags DYNAMIC_BASE NX_COMPAT TERMINAL_SERVICE_AWARE)
if(MAGIC STREQUAL "PE32+")
    list(APPEND expected_flags HIGH_ENTROPY_VA)
else()
    list(APPEND expected_flags NO_SEH)
endif()
foreach(flag IN LISTS expected_flags)
    if(NOT flag IN_LIST flags)
        fail("the DLL characteristic ${flag} (it has ${flag_names})")
    endif()
endforeach()
# ASLR moves only an image that keeps its base relocations.
if(dump MATCHES "\n\trelocations stripped\n")
    fail("its relocations: they are stripped")
endif()
if(NOT dump MATCHES "\nEntry 5 [0-9a-f]+ 0*[1-9a-f][0-9a-f]* Base Relocation Directory")
    fail("a base relocation table")
endif()
# NO_SEH holds only for code that registers no handler itself: that code sets the chain's head,
# the first word of the thread's information block at %fs:0.
if(MAGIC STREQUAL "PE32")
    read_output(code "${OBJDUMP}" -d "${PROGRAM}")
    if(code MATCHES "%fs:0x0[,\n]")
        fail("no structured exception handler of its own, under NO_SEH: it uses %fs:0")
    endif()
endif()
# The stack protector's library, which only a guarded function's check brings in, says this
# when the check fails; linked in, it imports nothing of its own (libssp-0.dll).
file(STRINGS "${PROGRAM}" smashing REGEX "stack smashing detected" LIMIT_COUNT 1)
if(NOT smashing)
    fail("the stack protector (-fstack-protector-strong, libssp linked in)")
endif()

# Imports from known DLLs and the common controls only, and none of those loaded when needed.
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
if(NOT imports)
    fail("an import table")
endif()
foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: (.*)\\.[Dd][Ll][Ll]$" "\\1" dll "${import}")
    string(TOLOWER "${dll}" dll)
    if(dll IN_LIST LOADED_WHEN_NEEDED)
        fail("${dll} loaded when first needed, not imported")
    elseif(NOT dll IN_LIST KNOWN_DLLS AND NOT dll STREQUAL "comctl32")
        fail("imports from Windows' known DLLs and the common controls only, not ${dll}")
    endif()
endforeach()

# The version record as a resource script.
read_output(script "${WINDRES}" --input "${PROGRAM}" --output-format=rc)
foreach(value IN ITEMS "FileDescription|${NAME}" "ProductName|${NAME}"
                       "LegalCopyright|${COPYRIGHT}")
    string(REPLACE "|" "\", \"" line "VALUE \"${value}\"")
    string(FIND "${script}" "${line}\n" at)
    if(at EQUAL -1)
        fail("the line ${line} in its version record")
    endif()
endforeach()

# wrestool lists the resources in their stored order, and gives the manifest as it is stored.
find_program(WRESTOOL wrestool)
if(NOT WRESTOOL)
    fail("a check of its icon groups and manifest: install icoutils (wrestool)")
else()
    read_output(groups "${WRESTOOL}" --list --type=14 "${PROGRAM}")
    string(REGEX MATCH "^--type=14 --name=([^ ]+)" first_group "${groups}")
    if(NOT CMAKE_MATCH_1 STREQUAL "'MAINICON'")
        fail("MAINICON as the first icon group; wrestool lists:\n${groups}")
    endif()
    read_output(manifest "${WRESTOOL}" --extract --raw --type=24 "${PROGRAM}")
    if(NOT manifest MATCHES "<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>")
        fail("asInvoker as the execution level in its manifest")
    endif()
    if(NOT manifest MATCHES "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"")
        fail("the common controls 6 as a dependency in its manifest")
    endif()
endif()

file(SIZE "${PROGRAM}" size)
if(size GREATER_EQUAL 307200)
    fail("a size under 300 KB (it has ${size} bytes)")
endif()

if(failures)
    list(JOIN failures "\n  " failures)
    message(FATAL_ERROR "${PROGRAM} lacks:\n  ${failures}")
endif()
list(JOIN imports ", " imports)
message(STATUS "${PROGRAM}: ${FORMAT}, ${MAGIC}, Windows GUI, ${flag_names}, ${size} bytes; "
               "${imports}")
