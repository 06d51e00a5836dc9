#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that the jobs named need, and only those. Safe to run again: it
# asks apt only for what is missing. Runs apt-get as root, or through sudo.
#   install-deps.sh JOB...   window, screenshot, test, fuzz, windows, reproducibility, fresh, or
#                            all
set -euo pipefail

# The packages of each job.
declare -A job_packages=(
    # Building and opening the Linux window, with Debian's build flags (dpkg-buildflags) and a
    # sans-serif font where Tahoma is absent.
    [window]="cmake ninja-build g++ pkg-config libxcb1-dev libxcb-xkb-dev qt6-base-dev
              qt6-base-dev-tools dpkg-dev fonts-dejavu-core"
    # Showing the window where there is no display: a virtual X server and a screenshot of it.
    [screenshot]="xvfb xauth xdotool imagemagick"
    # The Linux tests: GoogleTest and Google Benchmark; the end-to-end tests' virtual X server,
    # input, clipboard, session bus and screen reader's view; a real window manager; Wayland (a
    # compositor and Qt's Wayland platform); Qt's own translations; a real screen reader (Orca,
    # about 65 packages);
    # the install and package checks (desktop entry, AppStream, the .deb made as the downloads
    # are and held to lintian, Windows icons and resources).
    [test]="libgtest-dev libgmock-dev libbenchmark-dev
            xvfb xdotool xclip x11-xserver-utils x11-utils dbus at-spi2-core python3-pyatspi locales
            imagemagick openbox weston qt6-wayland qt6-translations-l10n orca
            desktop-file-utils appstream dpkg-dev file strip-nondeterminism lintian icoutils
            binutils-mingw-w64-x86-64"
    # Fuzzing the search with libFuzzer under the sanitizers.
    [fuzz]="cmake ninja-build clang libclang-rt-14-dev"
    # The Windows program: MinGW-w64 cross compilers and binutils for x86-64 and 32-bit x86,
    # GoogleTest's sources to build it for Windows; Wine's 64-bit loader with its own Tahoma
    # (the 32-bit loader follows below, where the kernel runs 32-bit programs), a virtual X
    # server, input, a clipboard tool, screenshots and locale data for the end-to-end tests;
    # the installer (NSIS) and 7-Zip, which reads what it holds; normalised archives, signing and
    # checking signatures (Authenticode), and a throwaway certificate to test it with.
    [windows]="cmake ninja-build python3 binutils g++-mingw-w64-x86-64 g++-mingw-w64-i686
               binutils-mingw-w64-x86-64 binutils-mingw-w64-i686 googletest icoutils
               wine wine64 fonts-wine xvfb xdotool xclip x11-utils x11-xserver-utils imagemagick
               locales nsis p7zip-full strip-nondeterminism osslsigncode openssl"
    # The downloads built twice and compared: the Linux and Windows builds' packages, and what
    # tells how two files differ.
    [reproducibility]="dpkg-dev file strip-nondeterminism diffoscope-minimal"
    # A fresh Debian 12 made in a folder, where test-fresh-debian.sh runs the README's commands.
    [fresh]="debootstrap"
)
jobs=("$@")
if [ ${#jobs[@]} -eq 0 ] || [ "${jobs[0]}" = all ]; then
    jobs=(window screenshot test fuzz windows reproducibility fresh)
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

# Installs the packages named that are not installed yet.
install_missing() { # PACKAGE...
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    if [ ${#as_root[@]} -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
        echo "install-deps: these packages are missing and neither root nor sudo is available:" >&2
        echo "  ${missing[*]}" >&2
        exit 1
    fi
    echo "install-deps: installing ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Whether this machine's kernel runs 32-bit x86 programs: a real one, assembled and linked here,
# is tried, since only running one tells (a kernel may be built without 32-bit support, or a
# container may forbid it).
kernel_runs_32_bit() {
    local scratch status
    scratch="$(mktemp -d)"
    printf '.globl _start\n_start:\n movl $1, %%eax\n movl $0, %%ebx\n int $0x80\n' \
        >"$scratch/exit.s"
    as --32 "$scratch/exit.s" -o "$scratch/exit.o" && ld -m elf_i386 "$scratch/exit.o" -o "$scratch/exit" &&
        "$scratch/exit" 2>/dev/null
    status=$?
    rm -rf "$scratch"
    return $status
}

packages=()
for job in "${jobs[@]}"; do
    if [ -z "${job_packages[$job]+set}" ]; then
        echo "install-deps: no such job: $job (jobs: ${!job_packages[*]}, all)" >&2
        exit 2
    fi
    # shellcheck disable=SC2206 # the lists are words
    packages+=(${job_packages[$job]})
done
install_missing "${packages[@]}"

# 64-bit Windows runs 32-bit programs beside 64-bit ones (WoW64: two Program Files folders, two
# registry views). With Wine's 32-bit loader installed from the i386 architecture, every Wine
# prefix is made that way, and the 32-bit Phonatlas.exe runs under it. Where the kernel refuses
# 32-bit programs, wine32 stays out: the `wine` wrapper would pick its loader and fail.
if [[ " ${jobs[*]} " == *" windows "* ]] &&
    ! dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed'; then
    if kernel_runs_32_bit; then
        if ! dpkg --print-foreign-architectures | grep -qx i386; then
            "${as_root[@]}" dpkg --add-architecture i386
        fi
        install_missing wine32:i386
    else
        echo "install-deps: this machine's kernel does not run 32-bit programs, so Wine's" \
            "32-bit loader (wine32) is not installed and the tests of the 32-bit Windows" \
            "program will be skipped"
    fi
fi
