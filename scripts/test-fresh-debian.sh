#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the README's Quick start on a fresh Debian 12, as a new user would: makes one with
# debootstrap (the minimal variant, git added) in build-fresh/, clones the checked-out commit
# into it and runs there, as root, `bash scripts/run.sh` and then `bash scripts/test.sh`; fails
# when either fails. The system gets the Debian repositories apt uses here, so it installs from
# the same mirror. It lives in memory (tmpfs, about 4 GB), in a mount and process namespace of its
# own: the system, its mounts and whatever it left running end with it. Uncommitted changes are
# not part of the clone. Installs debootstrap first; needs root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [ "$(id -u)" -ne 0 ]; then
    echo "test-fresh-debian: making a Debian system and entering it needs root" >&2
    exit 1
fi
scripts/install-deps.sh fresh

work="$PWD/build-fresh"
# The Debian repositories apt reads here (the release, its updates and security), one line each.
debian_repositories() {
    apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
        'Created-By: Packages' 'Origin: Debian' | sort -u
}
mapfile -t repositories < <(debian_repositories)
if [ ${#repositories[@]} -eq 0 ]; then # apt has not read its lists yet
    apt-get update -qq
    mapfile -t repositories < <(debian_repositories)
fi
main_mirror=""
for repository in "${repositories[@]}"; do
    read -r uri release _ <<<"$repository"
    if [ "$release" = bookworm ]; then
        main_mirror="$uri"
    fi
done
if [ -z "$main_mirror" ]; then
    echo "test-fresh-debian: apt here reads no Debian 12 (bookworm) repository to install from" >&2
    exit 1
fi

# The package files come from this machine's apt cache where they are there, as from a mirror
# nearer by: debootstrap and apt check each against the mirror's signed index, as they check a
# download, and install it as they would one. What they download goes to a layer of its own over
# the cache (overlayfs), which this machine never sees.
#
# In the namespace, this makes the system and then makes it the namespace's root (pivot_root), as
# on a machine of its own, and runs the command given there. Not a chroot: inside one the kernel
# refuses user namespaces, which the screen reader's test makes.
fresh_system='
    work="$1" mirror="$2" commit="$3"
    shift 3
    root="$work/root"
    mount -t tmpfs -o mode=755 tmpfs "$work"
    mkdir -p "$work/packages" "$work/packages-new" "$work/packages-work" "$root"
    package_cache="lowerdir=/var/cache/apt/archives,upperdir=$work/packages-new"
    package_cache+=",workdir=$work/packages-work"
    mount -t overlay overlay -o "$package_cache" "$work/packages"
    echo "test-fresh-debian: making Debian 12 from $mirror"
    debootstrap --variant=minbase --include=git --cache-dir="$work/packages" bookworm "$root" \
        "$mirror" >"$work/debootstrap.log" 2>&1 || {
        tail -n 20 "$work/debootstrap.log" >&2
        echo "test-fresh-debian: debootstrap failed" >&2
        exit 1
    }
    cat >"$root/etc/apt/sources.list"
    git clone --quiet --no-checkout "$PWD" "$root/root/phonatlas"
    git -C "$root/root/phonatlas" checkout --quiet --detach "$commit"
    echo "test-fresh-debian: made in $SECONDS s; the Quick start at $commit"

    mount --bind "$root" "$root"
    mount --move "$work/packages" "$root/var/cache/apt/archives"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    cd "$root"
    mkdir -p .host
    pivot_root . .host
    umount --lazy /.host
    rmdir /.host
    cd /
    exec "$@"
'
quick_start='cd /root/phonatlas && bash scripts/run.sh &&
    echo "test-fresh-debian: scripts/run.sh passed at $SECONDS s" && bash scripts/test.sh'
rm -rf "$work"
mkdir -p "$work"
status=0
printf 'deb %s\n' "${repositories[@]}" |
    unshare --mount --pid --fork --propagation private bash -euo pipefail -c "$fresh_system" sh \
        "$work" "$main_mirror" "$(git rev-parse HEAD)" \
        /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
        bash -c "$quick_start" || status=$?
rmdir "$work"

if [ "$status" -ne 0 ]; then
    echo "test-fresh-debian: FAILED on the fresh system (status $status)" >&2
    exit "$status"
fi
echo "test-fresh-debian: both commands passed on the fresh Debian 12, in $SECONDS s in all"
