foreach(package Threads PkgConfig glm fmt spdlog nlohmann_json CLI11 GTest)
    find_package(${package} REQUIRED)
endforeach()

foreach(module sdl2 glesv2 bullet openal freetype2 stb sqlite3 libcurl cpp-httplib)
    pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET ${module})
endforeach()

# Recast and Detour ship no pkg-config file.
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(recast INTERFACE IMPORTED)
target_include_directories(recast INTERFACE ${RECAST_HEADERS})
target_link_libraries(recast INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
