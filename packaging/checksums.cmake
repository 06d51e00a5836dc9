# SPDX-License-Identifier: MIT
# CPack post-build script: records the SHA-256 of each package just made in SHA256SUMS beside the
# downloads, in the format `sha256sum -c SHA256SUMS` checks. Each generator adds its own packages;
# the entries of files that are gone from the folder are dropped.
set(sums_file "${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS")

set(names "")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name "${package}" NAME)
    file(SHA256 "${package}" hash_of_${name})
    list(APPEND names "${name}")
endforeach()

if(EXISTS "${sums_file}")
    file(STRINGS "${sums_file}" lines)
    foreach(line IN LISTS lines)
        if(line MATCHES "^([0-9a-f]+) [ *](.+)$")
            set(name "${CMAKE_MATCH_2}")
            if(NOT DEFINED hash_of_${name} AND EXISTS "${CPACK_PACKAGE_DIRECTORY}/${name}")
                set(hash_of_${name} "${CMAKE_MATCH_1}")
                list(APPEND names "${name}")
            endif()
        endif()
    endforeach()
endif()

list(SORT names)
set(sums "")
foreach(name IN LISTS names)
    string(APPEND sums "${hash_of_${name}}  ${name}\n")
endforeach()
file(WRITE "${sums_file}" "${sums}")
