#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine in the private Wine session of a build tree: its prefix,
# and the virtual X display that wine_session.sh started there (else the caller's DISPLAY), with
# the loader of the program's own architecture. CTest runs every Windows test program through
# this (CMAKE_CROSSCOMPILING_EMULATOR).
#   wine_run.sh WINE-DIR PROGRAM.exe [ARGUMENT...]
set -euo pipefail

wine_dir="$1"
shift
source "$(dirname "${BASH_SOURCE[0]}")/wine_environment.sh" "$wine_dir"
program="$(phonatlas_wine_program "$1")"
exec "$(phonatlas_wine_loader "$program")" "$program" "${@:2}"
