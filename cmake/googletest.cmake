# SPDX-License-Identifier: MIT
# GoogleTest for the Windows build, compiled from the sources of Debian's googletest package,
# since Debian ships it built for Linux only. Its build defines the targets that find_package(GTest)
# gives (GTest::gtest_main, GTest::gmock, ...).
set(PHONATLAS_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${PHONATLAS_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest's sources are missing: install Debian's googletest package")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
# GoogleTest is not ours to hold to our warning flags; it compiles without optimisation, as the
# tests' own code does.
get_directory_property(phonatlas_compile_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS -O0)
add_subdirectory(${PHONATLAS_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${phonatlas_compile_options}")
