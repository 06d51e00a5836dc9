# SPDX-License-Identifier: MIT
# CPack pre-build script: the folders staged for the package get the permissions every system
# folder has, 755, whatever the umask of whoever builds. The package records them as they are:
# made under umask 077, it would install /usr and /usr/bin readable by root alone.
file(CHMOD_RECURSE "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
