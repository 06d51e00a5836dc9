#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Phonatlas need. Safe to run
# again: it asks apt only for what is missing. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config libxcb1-dev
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
    # GoogleTest's sources to build it for Windows; Wine (64-bit only: with wine32 present the
    # wine wrapper picks a loader this kernel may not run) with its own Tahoma, a clipboard tool
    # and locale data for the end-to-end tests
    g++-mingw-w64-x86-64 g++-mingw-w64-i686 binutils-mingw-w64-i686 googletest
    wine wine64 fonts-wine xclip locales
    # the Windows installer (NSIS's makensis), and 7-Zip, which reads the files it holds
    nsis p7zip-full
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "install-deps: these packages are missing and neither root nor sudo is available:" >&2
        echo "  ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
