#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Phonatlas need. Safe to run
# again: it asks apt only for what is missing. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config libxcb1-dev libxcb-xkb-dev
    qt6-base-dev qt6-base-dev-tools
    libgtest-dev libgmock-dev libbenchmark-dev
    # run: a sans-serif font for the window's text where Tahoma is absent
    fonts-dejavu-core
    # end-to-end test and screenshots: a virtual X server, input, a screen reader's view
    xvfb xauth xdotool xclip x11-xserver-utils x11-utils dbus at-spi2-core python3-pyatspi imagemagick
    # a real window manager for the window's frame and hints; Wayland: a compositor and Qt's
    # Wayland platform
    openbox weston qt6-wayland
    # a real screen reader (about 65 packages, 120 MB installed)
    orca
    # fuzzing the search with libFuzzer under the sanitizers
    clang libclang-rt-14-dev
    # install and package checks: desktop entry, AppStream, .deb, Windows icons and resources
    desktop-file-utils appstream dpkg-dev file icoutils binutils-mingw-w64-x86-64
    # the Windows program: MinGW-w64 cross compilers and binutils for x86-64 and 32-bit x86,
    # GoogleTest's sources to build it for Windows; Wine's 64-bit loader with its own Tahoma
    # (the 32-bit loader follows below, where the kernel runs 32-bit programs), a clipboard tool
    # and locale data for the end-to-end tests
    g++-mingw-w64-x86-64 g++-mingw-w64-i686 binutils-mingw-w64-i686 googletest
    wine wine64 fonts-wine xclip locales
    # the Windows installer (NSIS's makensis), and 7-Zip, which reads the files it holds
    nsis p7zip-full
    # downloads that every build of a commit gives byte for byte: archives normalised, and what
    # differs explained when they are not; signing and checking Windows programs (Authenticode)
    # and making a throwaway certificate to test it with
    strip-nondeterminism diffoscope-minimal osslsigncode openssl
)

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

install_missing "${packages[@]}"

# 64-bit Windows runs 32-bit programs beside 64-bit ones (WoW64: two Program Files folders, two
# registry views). With Wine's 32-bit loader installed from the i386 architecture, every Wine
# prefix is made that way, and the 32-bit Phonatlas.exe runs under it. Where the kernel refuses
# 32-bit programs, wine32 stays out: the `wine` wrapper would pick its loader and fail.
if ! dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed'; then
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
