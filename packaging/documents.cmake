# SPDX-License-Identifier: MIT
# The documents installed with the program, as a Debian package carries them: the copyright file
# (machine-readable, from LICENSE), the changelog and the manual page, both compressed as Debian
# compresses them. The changelog also gives the AppStream description its releases.

# Writes the copyright file to `out` from its template, with the licence's copyright line
# (PHONATLAS_COPYRIGHT, from LICENSE) as its Copyright field and the text that follows that line
# in `license` as the licence's, each line indented by one space and an empty line written " .",
# as the format asks.
function(phonatlas_write_copyright out template license)
    string(REGEX REPLACE "^Copyright \\(c\\) " "" PHONATLAS_COPYRIGHT_HOLDERS
           "${PHONATLAS_COPYRIGHT}")
    file(READ "${license}" text)
    string(FIND "${text}" "${PHONATLAS_COPYRIGHT}\n" at)
    if(at EQUAL -1 OR NOT PHONATLAS_COPYRIGHT MATCHES "^Copyright \\(c\\) ")
        message(FATAL_ERROR "${license} has no line \"Copyright (c) YEARS HOLDER\"")
    endif()
    string(LENGTH "${PHONATLAS_COPYRIGHT}\n" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${text}" ${at} -1 text)
    string(STRIP "${text}" text)
    string(REPLACE "\n\n" "\n.\n" text "${text}")
    string(REPLACE "\n" "\n " text "${text}")
    set(PHONATLAS_LICENSE_TEXT " ${text}")
    configure_file("${template}" "${out}" @ONLY)
endfunction()

# Sets `out` to the AppStream <release> elements of every entry of the Debian changelog at
# `changelog`, newest first, and fails unless the newest is the project's version. Only the lines
# that begin and end an entry are read: the first names the version, the last the date.
function(phonatlas_changelog_releases out changelog)
    file(STRINGS "${changelog}" lines REGEX "^(phonatlas \\(| -- )")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(releases "")
    set(version "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^phonatlas \\(([^)]+)\\)")
            set(version "${CMAKE_MATCH_1}")
            if(releases STREQUAL "" AND NOT version STREQUAL PROJECT_VERSION)
                message(FATAL_ERROR "${changelog} begins with version ${version}, but the project "
                                    "is version ${PROJECT_VERSION}: give the release its entry")
            endif()
        elseif(line MATCHES "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) "
               AND NOT version STREQUAL "")
            set(year "${CMAKE_MATCH_3}")
            math(EXPR day "${CMAKE_MATCH_1}")
            list(FIND months "${CMAKE_MATCH_2}" month)
            if(month EQUAL -1)
                message(FATAL_ERROR "${changelog}: no month is called ${CMAKE_MATCH_2}: ${line}")
            endif()
            math(EXPR month "${month} + 1")
            foreach(part day month)
                if(${part} LESS 10)
                    set(${part} "0${${part}}")
                endif()
            endforeach()
            phonatlas_xml_text(version_xml "${version}")
            string(APPEND releases "\n    <release version=\"${version_xml}\" "
                                   "date=\"${year}-${month}-${day}\"/>")
            set(version "")
        endif()
    endforeach()
    if(releases STREQUAL "")
        message(FATAL_ERROR "${changelog} holds no entry")
    endif()
    set(${out} "${releases}" PARENT_SCOPE)
endfunction()

# Compresses `source` with gzip at its best and without its name or time, as Debian's packaging
# tools compress documents, into compressed/`name`.gz in this directory of the build tree, at
# build time. Sets `out` to its path.
function(phonatlas_gzipped out source name)
    find_program(PHONATLAS_GZIP gzip REQUIRED)
    set(plain "${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}")
    add_custom_command(OUTPUT "${plain}.gz"
        COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${plain}"
        COMMAND ${PHONATLAS_GZIP} -9nf "${plain}"
        DEPENDS "${source}"
        COMMENT "Compressing ${name}" VERBATIM)
    set(${out} "${plain}.gz" PARENT_SCOPE)
endfunction()
