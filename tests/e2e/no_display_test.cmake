# SPDX-License-Identifier: MIT
# Runs phonatlas where Qt's platform start-up fails: it must say what failed in one line on
# stderr, in Qt's words, and exit with status 1, not crash.
#   cmake -DPROGRAM=path/to/phonatlas -P no_display_test.cmake
# Each case: what it is, the platform to ask Qt for (empty: Qt's default), a pattern the line
# must hold.
set(cases
    "no display server|-|could not connect to display"
    "unknown platform plugin|bogus|platform plugin \"bogus\"")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
set(failed "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 name)
    list(GET case 1 platform)
    list(GET case 2 pattern)
    if(platform STREQUAL "-")
        unset(ENV{QT_QPA_PLATFORM})
    else()
        set(ENV{QT_QPA_PLATFORM} "${platform}")
    endif()
    execute_process(
        COMMAND ${PROGRAM}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors
        TIMEOUT 20)
    if(NOT status STREQUAL "1" OR NOT errors MATCHES "^phonatlas: [^\n]*${pattern}[^\n]*\n?$"
       OR NOT output STREQUAL "")
        string(APPEND failed "\n${name}: phonatlas should print one line saying what failed "
                             "(matching '${pattern}') and exit with status 1; it exited with "
                             "'${status}', stdout: '${output}', stderr: '${errors}'")
    else()
        message(STATUS "${name}: ${errors}")
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "${failed}")
endif()
