# SPDX-License-Identifier: MIT
# Helpers shared by the packaging test scripts (cmake -P).

# Fails unless the tool's path, found at configure time, names a program; says which Debian
# package brings it.
function(require_tool path name package)
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "${name} not found: install the Debian package ${package} "
                            "(scripts/install-deps.sh does), then configure again")
    endif()
endfunction()

# Runs a command (in WORKING_DIRECTORY, if given) and fails, showing its output, unless it
# succeeds. Stores its standard output in the variable named by OUTPUT_VARIABLE, if given.
function(run_checked)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "OUTPUT_VARIABLE;WORKING_DIRECTORY" "COMMAND")
    if(NOT arg_WORKING_DIRECTORY)
        set(arg_WORKING_DIRECTORY .)
    endif()
    execute_process(COMMAND ${arg_COMMAND} WORKING_DIRECTORY "${arg_WORKING_DIRECTORY}"
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status STREQUAL "0")
        list(JOIN arg_COMMAND " " command)
        message(FATAL_ERROR "`${command}` failed (${status}):\n${out}${err}")
    endif()
    if(arg_OUTPUT_VARIABLE)
        set(${arg_OUTPUT_VARIABLE} "${out}" PARENT_SCOPE)
    endif()
endfunction()

# Runs an install-like command (cmake --install, cpack) on the build tree in build_dir and stores
# its exit status and output in status_var and output_var. Both rewrite the tree's
# install_manifest.txt, which is what a user uninstalls by; the manifest is put back as it was,
# or removed if there was none, so that it never lists the test's files.
function(run_keeping_manifest_status build_dir work_dir status_var output_var)
    set(manifest "${build_dir}/install_manifest.txt")
    set(saved "${work_dir}/install_manifest.txt.saved")
    file(REMOVE "${saved}")
    if(EXISTS "${manifest}")
        file(COPY_FILE "${manifest}" "${saved}")
    endif()
    execute_process(COMMAND ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(EXISTS "${saved}")
        file(RENAME "${saved}" "${manifest}")
    else()
        file(REMOVE "${manifest}")
    endif()
    set(${status_var} "${status}" PARENT_SCOPE)
    set(${output_var} "${out}${err}" PARENT_SCOPE)
endfunction()

# As run_keeping_manifest_status, failing unless the command succeeds.
function(run_keeping_manifest build_dir work_dir)
    run_keeping_manifest_status("${build_dir}" "${work_dir}" status output ${ARGN})
    if(NOT status STREQUAL "0")
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "`${command}` failed (${status}):\n${output}")
    endif()
endfunction()

# Fails, listing the differences, unless two lists hold the same items in the same order.
function(expect_same_list what expected actual)
    if(NOT expected STREQUAL actual)
        set(missing ${expected})
        set(unexpected ${actual})
        if(actual)
            list(REMOVE_ITEM missing ${actual})
        endif()
        if(expected)
            list(REMOVE_ITEM unexpected ${expected})
        endif()
        list(JOIN missing ", " missing)
        list(JOIN unexpected ", " unexpected)
        list(JOIN expected "\n  " expected)
        list(JOIN actual "\n  " actual)
        message(FATAL_ERROR "${what} differ from what is expected\n"
                            "missing: ${missing}\nunexpected: ${unexpected}\n"
                            "expected:\n  ${expected}\nactual:\n  ${actual}")
    endif()
endfunction()

# What an install puts below its prefix, and the Debian package below /usr: the program, its
# launcher entry, AppStream description and icons, named after the application id, its manual
# page, copyright file and changelog. Sorted.
function(expected_installed_files out app_id)
    set(files
        bin/phonatlas
        share/applications/${app_id}.desktop
        share/doc/phonatlas/changelog.gz
        share/doc/phonatlas/copyright
        share/man/man1/phonatlas.1.gz
        share/icons/hicolor/16x16/apps/${app_id}.png
        share/icons/hicolor/32x32/apps/${app_id}.png
        share/icons/hicolor/48x48/apps/${app_id}.png
        share/icons/hicolor/scalable/apps/${app_id}.svg
        share/metainfo/${app_id}.metainfo.xml)
    list(SORT files)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Fails unless SHA256SUMS in the folder lists exactly the files named, each with its checksum, as
# `sha256sum -c` checks it.
function(expect_checksums folder)
    find_program(SHA256SUM sha256sum)
    require_tool("${SHA256SUM}" sha256sum coreutils)
    file(STRINGS "${folder}/SHA256SUMS" lines)
    set(listed "")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^[0-9a-f]+  (.+)$")
            message(FATAL_ERROR "SHA256SUMS holds a line that is not a checksum: '${line}'")
        endif()
        list(APPEND listed "${CMAKE_MATCH_1}")
    endforeach()
    expect_same_list("The files in SHA256SUMS" "${ARGN}" "${listed}")
    run_checked(COMMAND "${SHA256SUM}" --check --strict SHA256SUMS WORKING_DIRECTORY "${folder}")
endfunction()
