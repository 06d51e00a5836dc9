# SPDX-License-Identifier: MIT
# Checks the images in the Windows icon files, in their stored order: Windows picks an icon's
# image by size and depth, and older displays need the 4- and 8-bit ones.
#
#   cmake -DICOTOOL=<path> -DASSETS=<assets dir> -P icons_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)

require_tool("${ICOTOOL}" icotool icoutils)

# file|images, in order, as width x height x bits per pixel
set(icons
    "phonatlas.ico|48x48x4,32x32x4,16x16x4,48x48x8,32x32x8,16x16x8,48x48x32,32x32x32,16x16x32"
    "magnifier.ico|48x48x32,32x32x32,16x16x32")
foreach(icon IN LISTS icons)
    string(REGEX REPLACE "[|,]" ";" icon "${icon}")
    list(POP_FRONT icon file)
    set(expected ${icon})

    run_checked(COMMAND "${ICOTOOL}" --list "${ASSETS}/${file}" OUTPUT_VARIABLE listing)
    string(REGEX MATCHALL "[^\n]+" listing "${listing}")
    set(images "")
    foreach(line IN LISTS listing)
        if(line MATCHES "^--icon --index=[0-9]+ --width=([0-9]+) --height=([0-9]+) --bit-depth=([0-9]+)")
            list(APPEND images "${CMAKE_MATCH_1}x${CMAKE_MATCH_2}x${CMAKE_MATCH_3}")
        else()
            list(APPEND images "not an icon image: ${line}")
        endif()
    endforeach()
    expect_same_list("The images of ${file}" "${expected}" "${images}")
endforeach()
