# SPDX-License-Identifier: MIT
# Configures the project with settings that are valid but awkward for every file they reach (a
# name with quotes, a backslash, an unmatched '[', XML and shell characters, CMake's own @VAR@
# and ${VAR}, and letters beyond Windows-1252) and checks that each generated file gives them back exactly:
# the C++ header through a compiled program, the version record through windres and the bytes
# it compiles to, the AppStream description through an XML parser and its validator, the
# package's fields as cpack reads them, and the settings as the packaging tests read them.
#
#   cmake -DSOURCE_DIR=<source tree> -DWORK_DIR=<scratch dir> -DGENERATOR=<generator>
#         -DCXX_COMPILER=<path> -DBUILD_QT=ON|OFF -DWINDRES=<path> -DCPP=<path> -DICONV=<path>
#         -DAPPSTREAMCLI=<path> -DPYTHON3=<path> -P carried_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/support.cmake)

# "Zoë", "中" and an emoji (beyond U+FFFF) spelt as bytes, so that this file stays ASCII.
string(ASCII 90 111 195 171 zoe)
string(ASCII 228 184 173 han)
string(ASCII 240 159 152 128 emoji)
set(name "Jane \"Q\" O'Doe [#1 \\ <&> @CMAKE_CXX_COMPILER@ \${CMAKE_COMMAND} $(id) ${zoe} ${han} ${emoji}")
set(host "jane-doe.example.org")
set(email "jane.doe+phonatlas@example.org")
set(email2 "x_y%z@mail.example.org")
set(application_id "org.example_maker.Phonatlas2")

set(build "${WORK_DIR}/build")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# Not through run_checked, whose list of arguments the name's '[' would join.
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${build}" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" -DPHONATLAS_BUILD_QT=${BUILD_QT}
    -DPHONATLAS_BUILD_BENCHMARKS=OFF
    "-DPHONATLAS_MAKER_NAME=${name}" "-DPHONATLAS_MAKER_HOST=${host}"
    "-DPHONATLAS_MAKER_EMAIL=${email}" "-DPHONATLAS_MAKER_EMAIL2=${email2}"
    "-DPHONATLAS_APPLICATION_ID=${application_id}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The configure step refused valid settings:\n${out}${err}")
endif()

# The header, as a compiled program sees it.
file(WRITE "${WORK_DIR}/print_settings.cpp" [=[
#include "common/product_settings.h"

#include <cstdio>

int main() {
    using namespace phonatlas::product;
    for (const std::string_view value : {makerName, makerHost, makerEmail, makerEmail2, applicationId}) {
        std::fwrite(value.data(), 1, value.size(), stdout);
        std::fputc('\n', stdout);
    }
}
]=])
run_checked(COMMAND "${CXX_COMPILER}" -std=c++20 "-I${build}" "${WORK_DIR}/print_settings.cpp"
    -o "${WORK_DIR}/print_settings")
run_checked(COMMAND "${WORK_DIR}/print_settings" OUTPUT_VARIABLE printed)
set(expected "${name}\n${host}\n${email}\n${email2}\n${application_id}\n")
if(NOT printed STREQUAL expected)
    message(FATAL_ERROR "The program built on the generated header gives the settings as\n"
                        "${printed}instead of\n${expected}")
endif()

# The settings as the packaging test scripts read them.
foreach(setting IN ITEMS PHONATLAS_MAKER_NAME PHONATLAS_MAKER_HOST PHONATLAS_MAKER_EMAIL
                         PHONATLAS_MAKER_EMAIL2 PHONATLAS_APPLICATION_ID)
    unset(${setting})
endforeach()
include("${build}/tests/packaging/product_settings.cmake")
string(CONCAT read_back "${PHONATLAS_MAKER_NAME}\n${PHONATLAS_MAKER_HOST}\n"
    "${PHONATLAS_MAKER_EMAIL}\n${PHONATLAS_MAKER_EMAIL2}\n${PHONATLAS_APPLICATION_ID}\n")
if(NOT read_back STREQUAL expected)
    message(FATAL_ERROR "The packaging tests' settings read back as\n${read_back}"
                        "instead of\n${expected}")
endif()

# The version record: a plain ASCII script whatever the name, whose compiled CompanyName holds
# the name in UTF-16, as converted by iconv.
set(version_record "${build}/common/versioninfo.rc")
file(READ "${version_record}" bytes HEX)
if(bytes MATCHES "^(..)*[89a-f][0-9a-f]")
    message(FATAL_ERROR "${version_record} is not plain ASCII")
endif()
if(WINDRES)
    run_checked(COMMAND "${WINDRES}" "--preprocessor=${CPP}" --preprocessor-arg=-DRC_INVOKED
        --input "${version_record}" --output-format=res --output "${WORK_DIR}/versioninfo.res")
    file(WRITE "${WORK_DIR}/name.txt" "${name}")
    execute_process(COMMAND "${ICONV}" -f UTF-8 -t UTF-16LE "${WORK_DIR}/name.txt"
        OUTPUT_FILE "${WORK_DIR}/name.utf16" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "iconv could not convert the name to UTF-16")
    endif()
    file(READ "${WORK_DIR}/name.utf16" utf16 HEX)
    file(READ "${WORK_DIR}/versioninfo.res" compiled HEX)
    # The string, then its terminating null character.
    string(FIND "${compiled}" "${utf16}0000" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The compiled version record lacks the name in UTF-16:\n${utf16}")
    endif()
else()
    message(STATUS "The compiled version record is not checked: windres is not installed")
endif()

# The AppStream description and the desktop entry, which only a build with the window makes.
if(BUILD_QT)
    set(metainfo "${build}/packaging/${application_id}.metainfo.xml")
    run_checked(COMMAND "${APPSTREAMCLI}" validate --no-net "${metainfo}")
    run_checked(COMMAND "${PYTHON3}" -c
        "import sys, xml.etree.ElementTree as tree; sys.stdout.buffer.write(tree.parse(sys.argv[1]).find('developer_name').text.encode())"
        "${metainfo}" OUTPUT_VARIABLE developer_name)
    if(NOT developer_name STREQUAL name)
        message(FATAL_ERROR "${metainfo} gives the developer's name as\n${developer_name}")
    endif()

    # What cpack reads for the package's vendor and maintainer.
    include("${build}/CPackConfig.cmake")
    foreach(field_and_value IN ITEMS "VENDOR|${name}" "CONTACT|${name} <${email}>")
        string(FIND "${field_and_value}" "|" bar)
        string(SUBSTRING "${field_and_value}" 0 ${bar} field)
        math(EXPR bar "${bar} + 1")
        string(SUBSTRING "${field_and_value}" ${bar} -1 value)
        if(NOT CPACK_PACKAGE_${field} STREQUAL value)
            message(FATAL_ERROR "CPackConfig.cmake gives CPACK_PACKAGE_${field} as\n"
                                "${CPACK_PACKAGE_${field}}")
        endif()
    endforeach()
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
