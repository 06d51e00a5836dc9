# SPDX-License-Identifier: MIT
# CPack pre-build script, with signing on: signs the staged program before the zip or the
# installer packs it.
set(FILE "${CPACK_TEMPORARY_DIRECTORY}/Phonatlas.exe")
set(SETTINGS "${CPACK_PHONATLAS_SIGNING_SETTINGS}")
include("${CPACK_PHONATLAS_SIGN_SCRIPT}")
