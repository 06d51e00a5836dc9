# SPDX-License-Identifier: MIT
# Signs one Windows program in place (Authenticode, SHA-256) with the certificate the build's
# signing settings name, then verifies the signature against that certificate. The signing time
# is SOURCE_DATE_EPOCH, so that one commit signed with one certificate gives one file. The
# password is read from its file by osslsigncode (-readpass) and openssl (-passin file:) alone.
#
#   cmake -DFILE=<.exe> -DSETTINGS=<signing_settings.cmake of the build> -P sign.cmake
include("${SETTINGS}")

foreach(setting IN ITEMS PHONATLAS_SIGNING_CERTIFICATE PHONATLAS_SIGNING_PASSWORD_FILE)
    if(NOT EXISTS "${${setting}}" OR IS_DIRECTORY "${${setting}}")
        message(FATAL_ERROR "${setting}: there is no file ${${setting}}; nothing is signed")
    endif()
endforeach()
if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not set: the package step sets it before signing")
endif()

# The certificates of the .pfx, to verify the signature with; public, so they may be written.
# OpenSSL 3 reads the older encryption of some .pfx files only with its legacy provider.
set(certificates "${FILE}.certificates.pem")
foreach(legacy IN ITEMS "" -legacy)
    execute_process(COMMAND "${PHONATLAS_OPENSSL}" pkcs12 ${legacy}
        -in "${PHONATLAS_SIGNING_CERTIFICATE}" -passin "file:${PHONATLAS_SIGNING_PASSWORD_FILE}"
        -nokeys -out "${certificates}"
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(status STREQUAL "0")
        break()
    endif()
endforeach()
if(NOT status STREQUAL "0")
    file(REMOVE "${certificates}")
    message(FATAL_ERROR "PHONATLAS_SIGNING_PASSWORD_FILE: the password in "
        "${PHONATLAS_SIGNING_PASSWORD_FILE} does not open PHONATLAS_SIGNING_CERTIFICATE "
        "${PHONATLAS_SIGNING_CERTIFICATE}, or that is not a .pfx file; nothing is signed.\n"
        "openssl says: ${err}")
endif()

set(timestamp "")
if(PHONATLAS_SIGNING_TIMESTAMP_URL)
    set(timestamp -ts "${PHONATLAS_SIGNING_TIMESTAMP_URL}")
endif()
set(signed "${FILE}.signed")
file(REMOVE "${signed}")
execute_process(COMMAND "${PHONATLAS_OSSLSIGNCODE}" sign
    -pkcs12 "${PHONATLAS_SIGNING_CERTIFICATE}" -readpass "${PHONATLAS_SIGNING_PASSWORD_FILE}"
    -h sha256 -n Phonatlas -i "${PHONATLAS_ABOUT_PAGE}" -time "$ENV{SOURCE_DATE_EPOCH}"
    ${timestamp} -in "${FILE}" -out "${signed}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "0")
    file(REMOVE "${certificates}" "${signed}")
    set(server "")
    if(PHONATLAS_SIGNING_TIMESTAMP_URL)
        set(server " and the time-stamp server PHONATLAS_SIGNING_TIMESTAMP_URL "
                   "${PHONATLAS_SIGNING_TIMESTAMP_URL}")
    endif()
    message(FATAL_ERROR "${FILE} could not be signed with PHONATLAS_SIGNING_CERTIFICATE "
        "${PHONATLAS_SIGNING_CERTIFICATE}${server}:\n${out}${err}")
endif()
file(RENAME "${signed}" "${FILE}")

# Checked against the .pfx's own certificates, and the system's, where a CA issued it.
set(trusted "${FILE}.trusted.pem")
file(READ "${certificates}" anchors)
if(EXISTS /etc/ssl/certs/ca-certificates.crt)
    file(READ /etc/ssl/certs/ca-certificates.crt system_anchors)
    string(APPEND anchors "${system_anchors}")
endif()
file(WRITE "${trusted}" "${anchors}")
execute_process(COMMAND "${PHONATLAS_OSSLSIGNCODE}" verify -in "${FILE}" -CAfile "${trusted}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE "${certificates}" "${trusted}")
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "The signature of ${FILE} does not verify:\n${out}${err}")
endif()
message(STATUS "Signed and verified: ${FILE}")
