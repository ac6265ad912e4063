# Makes src/<name> a library. Its include path is a folder that holds a link to that layer alone, so a file can
# include only from the layers it links: an include that points upwards does not compile.
function(add_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(headers "${PROJECT_BINARY_DIR}/layers/${name}")
    file(MAKE_DIRECTORY "${headers}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${name}" "${headers}/${name}" SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${headers}")
    target_link_libraries(${name} ${ARGN})
endfunction()
