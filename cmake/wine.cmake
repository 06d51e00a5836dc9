# Windows test programs built for x86-64 run here under Wine: CTest starts each one through
# tests/wine/wine_run.sh, in the build tree's own Wine session (prefix and virtual display, see
# tests/wine/wine_session.sh). This machine cannot run 32-bit programs, so a 32-bit build gets no
# emulator and only its static checks.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64" AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(PHONATLAS_WINE_DIR ${CMAKE_BINARY_DIR}/wine)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${PROJECT_SOURCE_DIR}/tests/wine/wine_run.sh ${PHONATLAS_WINE_DIR})
endif()

# Registers a Windows test program as one test, run under Wine in the shared session. Each run
# of a program costs a Wine start, so a GoogleTest program runs all its cases in one test.
function(phonatlas_add_windows_test target)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        return()
    endif()
    add_test(NAME ${target} COMMAND ${target} ${ARGN})
    set_tests_properties(${target} PROPERTIES
        LABELS windows FIXTURES_REQUIRED wine_session TIMEOUT 120
        # A window on the shared display could take the keyboard from an end-to-end test.
        RESOURCE_LOCK wine_display)
endfunction()
