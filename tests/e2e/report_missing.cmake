# SPDX-License-Identifier: MIT
# Stands in for the window test when a tool it needs was not found at configure time.
#   cmake "-DMISSING=what is missing" -P report_missing.cmake
message(FATAL_ERROR "the window test cannot run, missing: ${MISSING}. "
                    "Install them (the project's install script does), then re-run cmake.")
