# SPDX-License-Identifier: MIT
# The product's settings, defined once: the code of both windows, the Windows version record, the
# desktop files and the tests all take them from here. They are build input, so each is checked
# before anything uses it and reaches C++, resource scripts and XML only through the escaping
# functions below; generated files are made with configure_file(@ONLY), which expands each value
# once and never looks inside it again.
set(PHONATLAS_MAKER_NAME "Example Maker" CACHE STRING "The maker's name, shown in the credit link")
set(PHONATLAS_MAKER_HOST "example.com" CACHE STRING
    "The maker's web host: the credit link shows it and opens http://HOST/about.html, the contact link http://HOST/contact.html")
set(PHONATLAS_MAKER_EMAIL "me@example.com" CACHE STRING "First e-mail address in the contact link")
set(PHONATLAS_MAKER_EMAIL2 "us@example.com" CACHE STRING "Second e-mail address in the contact link")
set(PHONATLAS_APPLICATION_ID "com.example.Phonatlas" CACHE STRING
    "Reverse-domain name of the application: desktop entry, AppStream and icon file names")

set(PHONATLAS_PRODUCT_SETTINGS PHONATLAS_MAKER_NAME PHONATLAS_MAKER_HOST PHONATLAS_MAKER_EMAIL
    PHONATLAS_MAKER_EMAIL2 PHONATLAS_APPLICATION_ID)

# Why `host` is no host name, or nothing. The same rule as phonatlas::texts::isHostName, which
# the program applies again before it opens a page: labels of ASCII letters, digits and hyphens
# separated by single dots, none starting or ending with a hyphen, at most 63 characters each
# and 253 in all.
function(_phonatlas_host_name_problem out host)
    set(problem "")
    string(LENGTH "${host}" length)
    if(NOT host MATCHES "^[A-Za-z0-9.-]+$")
        set(problem "a host name holds only ASCII letters, digits, hyphens and dots")
    elseif(length GREATER 253)
        set(problem "a host name is at most 253 characters long")
    else()
        string(REPLACE "." ";" labels "${host}.")
        list(POP_BACK labels) # the empty piece after the final dot added above
        foreach(label IN LISTS labels)
            string(LENGTH "${label}" label_length)
            if(NOT label MATCHES "^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?$")
                set(problem "a host name's dot-separated labels are not empty and neither start "
                            "nor end with a hyphen")
            elseif(label_length GREATER 63)
                set(problem "each dot-separated label of a host name is at most 63 characters long")
            endif()
        endforeach()
    endif()
    string(JOIN "" problem ${problem})
    set(${out} "${problem}" PARENT_SCOPE)
endfunction()

# Why `address` is no e-mail address of the usual form, or nothing: a local part of letters,
# digits and . _ % + - (no dot at either end, no two in a row), one @, and a host name.
function(_phonatlas_email_problem out address)
    set(problem "")
    if(NOT address MATCHES "^[A-Za-z0-9_%+-]+(\\.[A-Za-z0-9_%+-]+)*@(.*)$")
        set(problem "an e-mail address is a local part of ASCII letters, digits, dots and _ % + - "
                    "(no dot at either end or twice in a row), one @ and a host name")
    else()
        set(domain "${CMAKE_MATCH_2}")
        string(FIND "${address}" "@" at)
        if(at GREATER 64)
            set(problem "the part of an e-mail address before the @ is at most 64 characters long")
        else()
            _phonatlas_host_name_problem(host_problem "${domain}")
            if(host_problem)
                set(problem "the part of an e-mail address after the @ is a host name: "
                            "${host_problem}")
            endif()
        endif()
    endif()
    string(JOIN "" problem ${problem})
    set(${out} "${problem}" PARENT_SCOPE)
endfunction()

# Printable UTF-8 in the hexadecimal of string(HEX), byte by byte: no C0 or C1 control
# characters, no DEL, surrogates or overlong forms.
set(_phonatlas_continuation "[89ab][0-9a-f]")
string(JOIN "|" _PHONATLAS_PRINTABLE_UTF8
    "[2-6][0-9a-f]" "7[0-9a-e]"
    "c2[ab][0-9a-f]" "c[3-9a-f]${_phonatlas_continuation}" "d[0-9a-f]${_phonatlas_continuation}"
    "e0[ab][0-9a-f]${_phonatlas_continuation}"
    "e[1-9a-c]${_phonatlas_continuation}${_phonatlas_continuation}"
    "ed[89][0-9a-f]${_phonatlas_continuation}"
    "e[ef]${_phonatlas_continuation}${_phonatlas_continuation}"
    "f09[0-9a-f]${_phonatlas_continuation}${_phonatlas_continuation}"
    "f0[ab][0-9a-f]${_phonatlas_continuation}${_phonatlas_continuation}"
    "f[1-3]${_phonatlas_continuation}${_phonatlas_continuation}${_phonatlas_continuation}"
    "f48[0-9a-f]${_phonatlas_continuation}${_phonatlas_continuation}")
set(_PHONATLAS_PRINTABLE_UTF8 "^(${_PHONATLAS_PRINTABLE_UTF8})+$")
# U+200B to U+200F, U+2028 to U+202E, U+2060 to U+2069 and U+FEFF, at a character boundary.
set(_PHONATLAS_INVISIBLE_UTF8 "^(..)*(e2808[b-f]|e280a[89a-e]|e281a[0-9]|efbbbf)")
unset(_phonatlas_continuation)

# Why `name` is not a printable text, or nothing. Any UTF-8 text without control characters,
# without the invisible characters that reorder or hide text (the credit caption shows the name
# as it is), and without a semicolon, which CMake would take for a list separator wherever the
# name is passed on.
function(_phonatlas_name_problem out name)
    set(problem "")
    string(HEX "${name}" bytes)
    if(name STREQUAL "")
        set(problem "the name must not be empty")
    elseif(NOT bytes MATCHES "${_PHONATLAS_PRINTABLE_UTF8}")
        set(problem "a name is UTF-8 text without control characters")
    elseif(bytes MATCHES "${_PHONATLAS_INVISIBLE_UTF8}")
        set(problem "a name holds no invisible characters that reorder or hide text "
                    "(U+200B to U+200F, U+2028 to U+202E, U+2060 to U+2069, U+FEFF)")
    elseif(name MATCHES ";")
        set(problem "a name holds no semicolon, which CMake would take for a list separator")
    endif()
    string(JOIN "" problem ${problem})
    set(${out} "${problem}" PARENT_SCOPE)
endfunction()

# Why `id` is no application id, or nothing: reverse-domain, at least two dot-separated elements
# of ASCII letters, digits, hyphens and underscores, none empty or starting with a digit.
function(_phonatlas_application_id_problem out id)
    set(problem "")
    string(LENGTH "${id}" length)
    if(NOT id MATCHES "^[A-Za-z_][A-Za-z0-9_-]*(\\.[A-Za-z_][A-Za-z0-9_-]*)+$")
        set(problem "an application id is a reverse domain name such as com.example.Phonatlas: "
                    "at least two dot-separated elements of ASCII letters, digits, hyphens and "
                    "underscores, none empty or starting with a digit")
    elseif(length GREATER 255)
        set(problem "an application id is at most 255 characters long")
    endif()
    string(JOIN "" problem ${problem})
    set(${out} "${problem}" PARENT_SCOPE)
endfunction()

# Stops the configure step at the first setting that is not what it must be, naming it, its
# value and the rule. The value goes on an indented line, which CMake shows as it is.
function(phonatlas_check_product_settings)
    _phonatlas_name_problem(name_problem "${PHONATLAS_MAKER_NAME}")
    _phonatlas_host_name_problem(host_problem "${PHONATLAS_MAKER_HOST}")
    _phonatlas_email_problem(email_problem "${PHONATLAS_MAKER_EMAIL}")
    _phonatlas_email_problem(email2_problem "${PHONATLAS_MAKER_EMAIL2}")
    _phonatlas_application_id_problem(application_id_problem "${PHONATLAS_APPLICATION_ID}")
    foreach(setting_and_problem IN ITEMS NAME:name HOST:host EMAIL:email EMAIL2:email2
                                         APPLICATION_ID:application_id)
        string(REPLACE ":" ";" setting_and_problem "${setting_and_problem}")
        list(GET setting_and_problem 0 setting)
        list(GET setting_and_problem 1 problem)
        if(setting STREQUAL "APPLICATION_ID")
            set(setting PHONATLAS_${setting})
        else()
            set(setting PHONATLAS_MAKER_${setting})
        endif()
        set(problem "${${problem}_problem}")
        if(problem)
            # A value that is not printable is shown in escapes: a line break would split the
            # message, a terminal would act on an escape sequence, and invisible characters
            # would reorder what the message says.
            set(value "${${setting}}")
            string(HEX "${value}" bytes)
            if(NOT value STREQUAL "" AND (NOT bytes MATCHES "${_PHONATLAS_PRINTABLE_UTF8}"
                                          OR bytes MATCHES "${_PHONATLAS_INVISIBLE_UTF8}"))
                phonatlas_cxx_string(value "${value}")
            endif()
            message(FATAL_ERROR "Refusing the build setting ${setting}: ${problem}. It is\n"
                                "  ${setting}=\"${value}\"")
        endif()
    endforeach()
endfunction()

# `value` as the body of a C++ string literal. Everything outside printable ASCII is written as
# octal escapes of its UTF-8 bytes (at most three digits, so that no following character joins
# them), which reads the same whatever source character set the compiler assumes.
function(phonatlas_cxx_string out value)
    string(HEX "${value}" bytes)
    string(LENGTH "${value}" length)
    set(literal "")
    foreach(i RANGE 0 ${length})
        if(i EQUAL length)
            break()
        endif()
        math(EXPR at "${i} * 2")
        string(SUBSTRING "${bytes}" ${at} 2 byte)
        math(EXPR byte "0x${byte}")
        string(SUBSTRING "${value}" ${i} 1 character)
        if(character STREQUAL "\\" OR character STREQUAL "\"")
            string(APPEND literal "\\${character}")
        elseif(byte GREATER_EQUAL 32 AND byte LESS 127)
            string(APPEND literal "${character}")
        else()
            math(EXPR high "${byte} / 64")
            math(EXPR middle "${byte} / 8 % 8")
            math(EXPR low "${byte} % 8")
            string(APPEND literal "\\${high}${middle}${low}")
        endif()
    endforeach()
    set(${out} "${literal}" PARENT_SCOPE)
endfunction()

# `value`, valid UTF-8, as the body of a wide string literal (L"...") of a Windows resource
# script: a quote doubled, a backslash doubled, and every character outside printable ASCII as
# a \xhhhh escape of its UTF-16 code units (a pair for characters beyond U+FFFF). The resource
# compiler stores version strings as UTF-16, so any character survives, and the script stays
# ASCII: it reads the same whatever code page the script that includes it is compiled with.
function(phonatlas_rc_string out value)
    string(HEX "${value}" bytes)
    string(LENGTH "${value}" length)
    set(literal "")
    set(i 0)
    while(i LESS length)
        math(EXPR at "${i} * 2")
        string(SUBSTRING "${bytes}" ${at} 2 byte)
        math(EXPR byte "0x${byte}")
        if(byte LESS 128)
            string(SUBSTRING "${value}" ${i} 1 character)
            if(character STREQUAL "\"")
                string(APPEND literal "\"\"")
            elseif(character STREQUAL "\\")
                string(APPEND literal "\\\\")
            elseif(byte GREATER_EQUAL 32 AND byte LESS 127)
                string(APPEND literal "${character}")
            else()
                _phonatlas_rc_code_unit(unit ${byte})
                string(APPEND literal "${unit}")
            endif()
            math(EXPR i "${i} + 1")
            continue()
        endif()
        # The lead byte tells how many continuation bytes follow and what it contributes.
        if(byte GREATER_EQUAL 240)
            set(count 3)
            math(EXPR code_point "${byte} % 8")
        elseif(byte GREATER_EQUAL 224)
            set(count 2)
            math(EXPR code_point "${byte} % 16")
        else()
            set(count 1)
            math(EXPR code_point "${byte} % 32")
        endif()
        foreach(n RANGE 1 ${count})
            math(EXPR at "(${i} + ${n}) * 2")
            string(SUBSTRING "${bytes}" ${at} 2 byte)
            math(EXPR code_point "${code_point} * 64 + (0x${byte} % 64)")
        endforeach()
        math(EXPR i "${i} + 1 + ${count}")
        if(code_point GREATER 65535)
            math(EXPR high "0xD800 + (${code_point} - 0x10000) / 1024")
            math(EXPR low "0xDC00 + (${code_point} - 0x10000) % 1024")
            _phonatlas_rc_code_unit(high ${high})
            _phonatlas_rc_code_unit(low ${low})
            string(APPEND literal "${high}${low}")
        else()
            _phonatlas_rc_code_unit(unit ${code_point})
            string(APPEND literal "${unit}")
        endif()
    endwhile()
    set(${out} "${literal}" PARENT_SCOPE)
endfunction()

# One UTF-16 code unit as \xhhhh: always four digits, the most the resource compiler reads.
function(_phonatlas_rc_code_unit out unit)
    math(EXPR hex "0x10000 + ${unit}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${hex}" 3 4 hex) # after "0x1"
    set(${out} "\\x${hex}" PARENT_SCOPE)
endfunction()

# `value` as XML character data or attribute value.
function(phonatlas_xml_text out value)
    string(REPLACE "&" "&amp;" value "${value}")
    string(REPLACE "<" "&lt;" value "${value}")
    string(REPLACE ">" "&gt;" value "${value}")
    string(REPLACE "\"" "&quot;" value "${value}")
    string(REPLACE "'" "&apos;" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# `value` as a desktop entry's string value: a backslash doubled, a leading space as \s (the
# other escapes, \n \t \r, are for control characters, which no setting holds).
function(phonatlas_desktop_string out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REGEX REPLACE "^ " "\\\\s" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# `value` as the body of a quoted argument in CMake code, as cpack's CPACK_VERBATIM_VARIABLES
# writes it: a backslash, a quote and a dollar sign escaped.
function(phonatlas_cmake_string out value)
    string(REGEX REPLACE "([\\\$\"])" "\\\\\\1" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Sets, for each setting, SETTING_CXX, SETTING_RC, SETTING_XML and SETTING_DESKTOP in the
# caller's scope: the value escaped for each kind of generated file, for its template to use.
macro(phonatlas_escape_product_settings)
    foreach(_phonatlas_setting IN LISTS PHONATLAS_PRODUCT_SETTINGS)
        phonatlas_cxx_string(${_phonatlas_setting}_CXX "${${_phonatlas_setting}}")
        phonatlas_rc_string(${_phonatlas_setting}_RC "${${_phonatlas_setting}}")
        phonatlas_xml_text(${_phonatlas_setting}_XML "${${_phonatlas_setting}}")
        phonatlas_desktop_string(${_phonatlas_setting}_DESKTOP "${${_phonatlas_setting}}")
    endforeach()
    unset(_phonatlas_setting)
endmacro()

phonatlas_check_product_settings()

# The maker's about page, for the package's and the AppStream description's home page: the page
# the credit link opens (common/texts.cpp; packaging_install checks that they agree).
set(PHONATLAS_ABOUT_PAGE "http://${PHONATLAS_MAKER_HOST}/about.html")
