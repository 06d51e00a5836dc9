# SPDX-License-Identifier: MIT
# Windows test programs run here under Wine: CTest starts each one through tests/wine/wine_run.sh,
# in the build tree's own Wine session (prefix and virtual display, see tests/wine/wine_session.sh),
# with the loader of the program's own architecture: /usr/lib/wine/wine64 for x86-64 programs,
# /usr/lib/wine/wine for 32-bit ones. Wine's 32-bit loader is installed only where the kernel runs
# 32-bit programs; elsewhere every test that needs Wine in a 32-bit build reports itself skipped,
# with the reason.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(PHONATLAS_WINE_DIR ${CMAKE_BINARY_DIR}/wine)
    # The prefix that the sessions copy (tests/wine/wine_session.sh); the presets share one
    # between the two Windows builds, whose prefixes are alike.
    set(PHONATLAS_WINE_TEMPLATE_DIR ${CMAKE_BINARY_DIR}/wine-template CACHE PATH
        "The Wine prefix that the tests' sessions copy")
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${PROJECT_SOURCE_DIR}/tests/wine/wine_run.sh ${PHONATLAS_WINE_DIR})
endif()

# Why Wine's loader for one architecture cannot run here, or nothing.
function(_phonatlas_wine_loader_problem out loader package)
    set(problem "")
    if(NOT EXISTS ${loader})
        set(problem "Wine's loader ${loader} is not installed: scripts/install-deps.sh installs "
                    "${package} where this machine's kernel runs the programs it loads")
    else()
        execute_process(COMMAND ${loader} --version RESULT_VARIABLE status OUTPUT_QUIET
            ERROR_VARIABLE error)
        if(NOT status EQUAL 0)
            string(STRIP "${status} ${error}" error)
            set(problem "Wine's loader ${loader} cannot run on this machine (${error})")
        endif()
    endif()
    string(JOIN "" problem ${problem})
    # A reason is passed on as one command-line argument.
    string(REPLACE ";" "," problem "${problem}")
    set(${out} "${problem}" PARENT_SCOPE)
endfunction()

_phonatlas_wine_loader_problem(PHONATLAS_WINE64_UNAVAILABLE /usr/lib/wine/wine64
    "Debian's wine64")
_phonatlas_wine_loader_problem(PHONATLAS_WINE32_UNAVAILABLE /usr/lib/wine/wine
    "Debian's wine32, from the i386 architecture,")
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(PHONATLAS_WINE_UNAVAILABLE "${PHONATLAS_WINE64_UNAVAILABLE}")
else()
    set(PHONATLAS_WINE_UNAVAILABLE "${PHONATLAS_WINE32_UNAVAILABLE}")
endif()
if(PHONATLAS_WINE_UNAVAILABLE)
    message(STATUS "The tests under Wine will be skipped: ${PHONATLAS_WINE_UNAVAILABLE}")
endif()

# add_test() for a test that runs Windows programs under Wine. Where Wine cannot run this build's
# programs, the test is registered all the same, as one that says why and reports itself skipped.
# UNAVAILABLE names another reason to skip, for a test that needs the other architecture's loader
# as well.
function(phonatlas_add_wine_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "UNAVAILABLE" "")
    set(reason "${PHONATLAS_WINE_UNAVAILABLE}")
    if(NOT reason)
        set(reason "${arg_UNAVAILABLE}")
    endif()
    if(reason)
        add_test(NAME ${name} COMMAND sh -c "echo \"SKIPPED: $1\"; exit 77" sh "${reason}")
        set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
    else()
        add_test(NAME ${name} ${arg_UNPARSED_ARGUMENTS})
    endif()
endfunction()

# Registers a Windows test program as one test, run under Wine in the shared session. Each run
# of a program costs a Wine start, so a GoogleTest program runs all its cases in one test.
function(phonatlas_add_windows_test target)
    phonatlas_add_wine_test(${target} COMMAND ${target} ${ARGN})
    set_tests_properties(${target} PROPERTIES
        LABELS windows FIXTURES_REQUIRED wine_session TIMEOUT 120
        # Their windows share the session's display with each other, never with an end-to-end
        # case, which has a session of its own.
        RESOURCE_LOCK wine_display)
endfunction()
