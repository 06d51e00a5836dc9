# Runs phonatlas with no display server to reach: it must say so in one line on stderr and exit
# with status 1, not crash.
#   cmake -DPROGRAM=path/to/phonatlas -P no_display_test.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(
    COMMAND ${PROGRAM}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 20)
if(NOT status STREQUAL "1" OR NOT errors MATCHES "^[^\n]*[Nn]o display[^\n]*\n?$"
   OR NOT output STREQUAL "")
    message(FATAL_ERROR "without a display phonatlas should print one line saying no display is "
                        "available and exit with status 1; it exited with '${status}', "
                        "stdout: '${output}', stderr: '${errors}'")
endif()
message(STATUS "phonatlas without a display: ${errors}")
