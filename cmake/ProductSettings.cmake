# The product's settings, defined once: the code of both windows, the Windows version record, the
# desktop files and the tests all take them from here.
set(PHONATLAS_MAKER_NAME "Example Maker" CACHE STRING "The maker's name, shown in the credit link")
set(PHONATLAS_MAKER_HOST "example.com" CACHE STRING
    "The maker's web host: the credit link shows it and opens http://HOST/about.html, the contact link http://HOST/contact.html")
set(PHONATLAS_MAKER_EMAIL "me@example.com" CACHE STRING "First e-mail address in the contact link")
set(PHONATLAS_MAKER_EMAIL2 "us@example.com" CACHE STRING "Second e-mail address in the contact link")
set(PHONATLAS_APPLICATION_ID "com.example.Phonatlas" CACHE STRING
    "Reverse-domain name of the application: desktop entry, AppStream and icon file names")

# `value` as the body of a C++ string literal.
function(phonatlas_cxx_string out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
