# Checks the images in the Windows icon files, in their stored order: Windows picks an icon's
# image by size and depth, older displays need the 4- and 8-bit ones, and the large icon views
# the 256-pixel one, which is stored as a PNG image to stay small.
#
#   cmake -DICOTOOL=<path> -DIDENTIFY=<path> -DASSETS=<assets dir> -P icons_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)

require_tool("${ICOTOOL}" icotool icoutils)
require_tool("${IDENTIFY}" identify imagemagick)

# file|images, in order, as width x height x bits per pixel, with " png" after an image stored
# as a PNG image rather than as a bitmap
set(icons
    "phonatlas.ico|48x48x4,32x32x4,16x16x4,48x48x8,32x32x8,16x16x8,\
48x48x32,32x32x32,16x16x32,256x256x32 png"
    "magnifier.ico|48x48x32,32x32x32,16x16x32")
foreach(icon IN LISTS icons)
    string(REGEX REPLACE "[|,]" ";" icon "${icon}")
    list(POP_FRONT icon file)
    set(expected ${icon})

    run_checked(COMMAND "${ICOTOOL}" --list "${ASSETS}/${file}" OUTPUT_VARIABLE listing)
    string(REGEX MATCHALL "[^\n]+" listing "${listing}")
    # ImageMagick names each image's format: ICO for a bitmap, PNG for a PNG image.
    run_checked(COMMAND "${IDENTIFY}" -format "%m\n" "${ASSETS}/${file}" OUTPUT_VARIABLE formats)
    string(REGEX MATCHALL "[^\n]+" formats "${formats}")
    set(images "")
    foreach(line format IN ZIP_LISTS listing formats)
        if(line MATCHES "^--icon --index=[0-9]+ --width=([0-9]+) --height=([0-9]+) --bit-depth=([0-9]+)")
            set(image "${CMAKE_MATCH_1}x${CMAKE_MATCH_2}x${CMAKE_MATCH_3}")
            if(format STREQUAL "PNG")
                string(APPEND image " png")
            endif()
            list(APPEND images "${image}")
        else()
            list(APPEND images "not an icon image: ${line}")
        endif()
    endforeach()
    expect_same_list("The images of ${file}" "${expected}" "${images}")
endforeach()
