# The layers of src, each a library that sees only itself and what it links.
#
# Includes are written from src ("game/core/Core.h"), but no target is given src itself. Each layer has a root of its
# own in the build tree that holds a link to its folder alone, and passes that root on to what links it. So a file
# sees the folders of its own layer and of those below it, and an include that runs upward is not found.

set(layer_roots ${PROJECT_BINARY_DIR}/layers)

# Headers of the device's libraries that stop the compiler with a reason, for the layers that must not reach them.
set(device_wall ${layer_roots}/device-wall)
function(wall_off header)
    file(CONFIGURE OUTPUT ${device_wall}/${header} CONTENT "#error \"only the platform reaches the device\"\n" @ONLY)
endfunction()
function(wall_off_folder folder prefix)
    file(GLOB headers LIST_DIRECTORIES false RELATIVE ${folder} ${folder}/*.h)
    foreach(header IN LISTS headers)
        wall_off(${prefix}${header})
    endforeach()
endfunction()
foreach(folder IN LISTS SDL2_INCLUDE_DIRS)
    if(EXISTS ${folder}/SDL.h)
        wall_off_folder(${folder} "")
        wall_off_folder(${folder} SDL2/)
    endif()
endforeach()
wall_off_folder(${OPENAL_INCLUDE_DIR} AL/)
foreach(folder IN LISTS CURL_INCLUDE_DIRS)
    wall_off_folder(${folder}/curl curl/)
endforeach()
# Files are the device's too. The C library's headers that the standard library itself needs, the include check holds.
wall_off(fstream)

# A library of every source under src/FOLDER, but main.cpp, linked to what follows (PUBLIC, PRIVATE as usual).
# WALLED keeps the device's libraries out of its reach.
function(add_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "WALLED" "" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})

    set(root ${layer_roots}/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${root})
    if(layer_WALLED)
        target_include_directories(${name} PRIVATE ${device_wall})
    endif()
    target_link_libraries(${name} ${layer_UNPARSED_ARGUMENTS})
endfunction()

# A library of every source under a folder, for the tools.
function(add_tool_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
endfunction()
