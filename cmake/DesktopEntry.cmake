# Run while installing: the menu entry names the program where it was installed, so that it starts from any prefix,
# on the PATH or not.
function(write_desktop_entry template output program)
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
    cmake_path(APPEND prefix "${program}" OUTPUT_VARIABLE path)
    # In quotes on the entry's command line, \ " ` and $ take a backslash; then, as in any of its values, each
    # backslash is doubled. A % would start one of the menu's own codes.
    string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" quoted "${path}")
    string(REPLACE "\\" "\\\\" quoted "${quoted}")
    string(REPLACE "%" "%%" quoted "${quoted}")
    set(program "\"${quoted}\"")
    configure_file("${template}" "${output}" @ONLY)
endfunction()
