# SPDX-License-Identifier: MIT
# Signing with a throwaway self-signed certificate: configures a scratch build of the Windows
# program without the signing settings (nothing signed, and the configure step says so once),
# then with them, makes its downloads of the program built in the build tree and checks, with `osslsigncode verify`,
# the signatures of the program in the zip, of the installer, and of the program and the
# uninstaller inside the installer; then that a wrong password, a missing certificate and a
# missing password file each stop the package step with a message naming the setting, and
# that the password stands in no file of the build tree nor in any output.
#
#   cmake -DSOURCE_DIR=<source tree> -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch dir>
#         -DTOOLCHAIN=<toolchain file> -DCPACK=<path> -DOSSLSIGNCODE=<path> -DOPENSSL=<path>
#         -DSEVEN_ZIP=<path> -DVERSION=<version> -DARCHITECTURE=win64|win32 -P signing_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/support.cmake)

require_tool("${OSSLSIGNCODE}" osslsigncode osslsigncode)
require_tool("${OPENSSL}" openssl openssl)
require_tool("${SEVEN_ZIP}" 7z p7zip-full)
find_program(GREP grep)
require_tool("${GREP}" grep grep)

# The certificate, its key and the password live outside the build tree, as a real one would.
string(SHA1 suffix "${WORK_DIR}")
set(secrets "/tmp/phonatlas-signing-test-${suffix}")
set(scratch "${WORK_DIR}/signing")
file(REMOVE_RECURSE "${secrets}" "${scratch}")
file(MAKE_DIRECTORY "${secrets}" "${scratch}")
# A password with a space in it, written as an editor would, with a final newline.
string(RANDOM LENGTH 20 secret)
file(WRITE "${secrets}/password" "phon atlas ${secret}\n")
file(WRITE "${secrets}/wrong-password" "not the password\n")
set(pfx "${secrets}/throwaway.pfx")
set(certificate "${secrets}/throwaway.pem")
run_checked(COMMAND "${OPENSSL}" req -x509 -newkey rsa:2048 -nodes -days 7
    -subj "/CN=Phonatlas throwaway test signer" -keyout "${secrets}/key.pem" -out "${certificate}")
run_checked(COMMAND "${OPENSSL}" pkcs12 -export -inkey "${secrets}/key.pem" -in "${certificate}"
    -passout "file:${secrets}/password" -out "${pfx}")
file(REMOVE "${secrets}/key.pem")

set(all_output "")
# Configures the scratch build with the settings given and makes its downloads into
# packages-NAME; stores cpack's exit status and output in status and output.
function(package_with name)
    execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${scratch}/build" -G Ninja
        "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}" -DCMAKE_BUILD_TYPE=MinSizeRel
        -DPHONATLAS_BUILD_QT=OFF -DPHONATLAS_BUILD_BENCHMARKS=OFF -DBUILD_TESTING=OFF ${ARGN}
        RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT configured STREQUAL "0")
        message(FATAL_ERROR "Configuring the scratch build failed:\n${out}${err}")
    endif()
    set(log "${out}${err}")
    set(configure_output "${log}" PARENT_SCOPE)
    # The program packed is the one built in the build tree: the scratch build's settings change
    # only how the package step signs, not what it packs.
    run_keeping_manifest_status("${BUILD_DIR}" "${scratch}" packaged packaging_output
        "${CPACK}" --config "${scratch}/build/CPackConfig.cmake" -B "${scratch}/packages-${name}"
        -D "CPACK_INSTALL_CMAKE_PROJECTS=${BUILD_DIR}\;Phonatlas\;ALL\;/")
    set(status "${packaged}" PARENT_SCOPE)
    set(output "${packaging_output}" PARENT_SCOPE)
    set(all_output "${all_output}${log}${packaging_output}" PARENT_SCOPE)
endfunction()

# Fails unless the file bears a signature by the throwaway certificate that verifies.
function(expect_signed what file)
    run_checked(COMMAND "${OSSLSIGNCODE}" verify -in "${file}" -CAfile "${certificate}"
        OUTPUT_VARIABLE report)
    if(NOT report MATCHES "Signature verification: ok"
            OR NOT report MATCHES "Subject: /CN=Phonatlas throwaway test signer"
            OR NOT report MATCHES "Message digest algorithm *: SHA256")
        message(FATAL_ERROR "${what} is not signed as expected:\n${report}")
    endif()
endfunction()

# Unset, nothing is signed, and the configure step says so once.
package_with(unsigned -DPHONATLAS_SIGNING_CERTIFICATE= -DPHONATLAS_SIGNING_PASSWORD_FILE=)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "Unsigned packaging failed (${status}):\n${output}")
endif()
string(REGEX MATCHALL "The Windows downloads are not signed" said "${configure_output}")
list(LENGTH said times)
if(NOT times EQUAL 1)
    message(FATAL_ERROR "Unsigned, the configure step says so ${times} times:\n${configure_output}")
endif()
execute_process(COMMAND "${OSSLSIGNCODE}" verify
    -in "${scratch}/packages-unsigned/Phonatlas-${VERSION}-${ARCHITECTURE}-setup.exe"
    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(status STREQUAL "0")
    message(FATAL_ERROR "Unsigned, the installer bears a signature:\n${report}")
endif()

set(good_settings "-DPHONATLAS_SIGNING_CERTIFICATE=${pfx}"
    "-DPHONATLAS_SIGNING_PASSWORD_FILE=${secrets}/password")
package_with(signed ${good_settings})
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "Signed packaging failed (${status}):\n${output}")
endif()
set(packages "${scratch}/packages-signed")
set(zip "Phonatlas-${VERSION}-${ARCHITECTURE}.zip")
set(installer "Phonatlas-${VERSION}-${ARCHITECTURE}-setup.exe")
set(extracted "${scratch}/extracted")
file(REMOVE_RECURSE "${extracted}")
file(MAKE_DIRECTORY "${extracted}/zip" "${extracted}/installer")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${packages}/${zip}"
    WORKING_DIRECTORY "${extracted}/zip")
run_checked(COMMAND "${SEVEN_ZIP}" e -y "-o${extracted}/installer" "${packages}/${installer}"
    Phonatlas.exe Uninstall.exe)
expect_signed("The installer" "${packages}/${installer}")
expect_signed("The zip's Phonatlas.exe" "${extracted}/zip/Phonatlas.exe")
expect_signed("The installer's Phonatlas.exe" "${extracted}/installer/Phonatlas.exe")
expect_signed("The installer's Uninstall.exe" "${extracted}/installer/Uninstall.exe")
# The checksums are those of the signed files.
expect_checksums("${packages}" "${installer}" "${zip}")

# Each case: what is wrong, and the setting (PHONATLAS_SIGNING_...) that gets the value and that
# the message must name.
set(cases
    "wrong password|PASSWORD_FILE|${secrets}/wrong-password"
    "missing certificate|CERTIFICATE|${secrets}/missing.pfx"
    "missing password file|PASSWORD_FILE|${secrets}/missing")
set(number 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 what)
    list(GET case 1 setting)
    list(GET case 2 value)
    set(setting PHONATLAS_SIGNING_${setting})
    math(EXPR number "${number} + 1")
    package_with(failure-${number} ${good_settings} "-D${setting}=${value}")
    if(status STREQUAL "0")
        message(FATAL_ERROR "With a ${what}, the package step succeeded:\n${output}")
    endif()
    if(NOT output MATCHES "${setting}: ")
        message(FATAL_ERROR "With a ${what}, the message does not name ${setting}:\n${output}")
    endif()
    file(GLOB made LIST_DIRECTORIES false "${scratch}/packages-failure-${number}/*")
    expect_same_list("With a ${what}, the downloads made" "" "${made}")
endforeach()

# Neither the configure step nor cpack wrote the password anywhere.
string(FIND "${all_output}" "${secret}" found)
if(NOT found EQUAL -1)
    message(FATAL_ERROR "The password appears in the output of the build")
endif()
# Not the Wine prefixes of the tests that run meanwhile, which neither step writes to and whose
# files come and go as their sessions start.
execute_process(COMMAND "${GREP}" -rlF --exclude-dir=prefix -f "${secrets}/password" "${BUILD_DIR}"
    RESULT_VARIABLE status OUTPUT_VARIABLE files)
if(status STREQUAL "0")
    message(FATAL_ERROR "The password stands in these files of the build tree:\n${files}")
elseif(NOT status STREQUAL "1")
    message(FATAL_ERROR "grep could not search the build tree (${status})")
endif()
file(REMOVE_RECURSE "${secrets}")
