# SPDX-License-Identifier: MIT
# Configures the project with one hostile product setting at a time and expects the configure
# step to stop before anything else has run, with one message that names the setting and shows
# its value.
#
#   cmake -DSOURCE_DIR=<source tree> -DWORK_DIR=<scratch dir> -DGENERATOR=<generator>
#         -P refused_test.cmake

string(ASCII 10 newline)
string(ASCII 27 escape)
string(ASCII 104 195 180 115 116 non_ascii_host) # "hôst"
string(ASCII 226 128 174 right_to_left_override) # U+202E
# setting|value|how the message shows it, when not as it is. A value's ';' is written
# <semicolon> here, where it would split the table (as would an unmatched '[').
set(cases
    # A quote would end the C++ string literal; the next one would have run code of its own.
    "PHONATLAS_MAKER_HOST|exa\"mple.com"
    "PHONATLAS_MAKER_HOST|example.com\"<semicolon> int injected = (system(\"id\"), 0)<semicolon> const char *rest = \""
    "PHONATLAS_MAKER_HOST|example.com#fragment"
    "PHONATLAS_MAKER_HOST|example.com<semicolon>evil.org"
    "PHONATLAS_MAKER_HOST|exa mple.com"
    "PHONATLAS_MAKER_HOST|example.com/evil"
    "PHONATLAS_MAKER_HOST|example.com?q=1"
    "PHONATLAS_MAKER_HOST|me@example.com"
    "PHONATLAS_MAKER_HOST|@CMAKE_CXX_COMPILER@"
    "PHONATLAS_MAKER_HOST|"
    "PHONATLAS_MAKER_HOST|-example.com"
    "PHONATLAS_MAKER_HOST|${non_ascii_host}.example"
    "PHONATLAS_MAKER_EMAIL|me@exa mple.com"
    "PHONATLAS_MAKER_EMAIL|me\"@example.com"
    "PHONATLAS_MAKER_EMAIL|me@example.com<semicolon>you@example.com"
    "PHONATLAS_MAKER_EMAIL2|.us@example.com"
    "PHONATLAS_MAKER_EMAIL2|us"
    "PHONATLAS_MAKER_NAME|Jane<semicolon> Doe"
    "PHONATLAS_MAKER_NAME|Jane${newline}Doe|Jane\\012Doe"
    "PHONATLAS_MAKER_NAME|Jane ${escape}cDoe|Jane \\033cDoe"
    "PHONATLAS_MAKER_NAME|Jane ${right_to_left_override}eoD|Jane \\342\\200\\256eoD"
    "PHONATLAS_MAKER_NAME|"
    "PHONATLAS_APPLICATION_ID|Phonatlas"
    "PHONATLAS_APPLICATION_ID|com.example/Phonatlas"
    "PHONATLAS_APPLICATION_ID|com.example.Phonatlas<semicolon>x"
    "PHONATLAS_APPLICATION_ID|com.1example.Phonatlas")

set(failures "")
foreach(case IN LISTS cases)
    string(FIND "${case}" "|" bar)
    string(SUBSTRING "${case}" 0 ${bar} setting)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${case}" ${bar} -1 value)
    set(shown_value "${value}")
    string(FIND "${value}" "|" bar)
    if(NOT bar EQUAL -1)
        string(SUBSTRING "${value}" 0 ${bar} value)
        math(EXPR bar "${bar} + 1")
        string(SUBSTRING "${shown_value}" ${bar} -1 shown_value)
    endif()
    string(REPLACE "<semicolon>" ";" value "${value}")
    string(REPLACE "<semicolon>" ";" shown_value "${shown_value}")

    file(REMOVE_RECURSE "${WORK_DIR}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}" -G "${GENERATOR}"
                "-D${setting}=${value}"
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(shown "  ${setting}=\"${shown_value}\"")
    string(REGEX MATCHALL "CMake Error" errors "${err}")
    list(LENGTH errors error_count)
    string(FIND "${err}" "Refusing the build setting ${setting}: " refusal)
    string(FIND "${err}" "${shown}" value_shown)
    string(FIND "${out}" "compiler identification" compiler_checked)
    if(status EQUAL 0)
        set(problem "was accepted")
    elseif(refusal EQUAL -1 OR value_shown EQUAL -1)
        set(problem "was not refused with a message naming ${setting} and showing its value")
    elseif(NOT error_count EQUAL 1)
        set(problem "gave ${error_count} errors instead of one")
    elseif(NOT compiler_checked EQUAL -1)
        set(problem "was refused only after the compiler check")
    else()
        continue()
    endif()
    string(APPEND failures "${setting}=\"${value}\" ${problem}:\n${out}${err}\n")
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
list(LENGTH cases count)
message(STATUS "${count} hostile settings refused")
