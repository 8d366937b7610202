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

# The other libraries lie in the system's folders, where every layer would find them. A walled layer finds, in place of
# those that it does not reach, headers that stop the compiler.
set(library_walls ${layer_roots}/library-walls)
set(walled_libraries)
function(wall_off_library library header)
    find_path(root ${header} NO_CACHE REQUIRED)
    cmake_path(GET header PARENT_PATH folder)
    if(folder)
        file(GLOB_RECURSE headers LIST_DIRECTORIES false RELATIVE ${root} ${root}/${folder}/*)
    else()
        set(headers ${header})
    endif()
    foreach(walled IN LISTS headers)
        file(CONFIGURE OUTPUT ${library_walls}/${library}/${walled}
             CONTENT "#error \"this layer does not reach ${library}\"\n" @ONLY)
    endforeach()
    set(walled_libraries ${walled_libraries} ${library} PARENT_SCOPE)
endfunction()
wall_off_library(box2d box2d/box2d.h)
wall_off_library(json nlohmann/json.hpp)
wall_off_library(openssl openssl/sha.h)
wall_off_library(spdlog spdlog/spdlog.h)
wall_off_library(sqlite SQLiteCpp/SQLiteCpp.h)
wall_off_library(sqlite sqlite3.h)
list(REMOVE_DUPLICATES walled_libraries)

# A library of every source under src/FOLDER, but main.cpp, linked to the PUBLIC and PRIVATE libraries that follow.
# WALLED keeps the device's libraries out of its reach, and the other libraries but those that REACHES names.
function(add_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "WALLED" "" "REACHES;PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})

    set(root ${layer_roots}/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${root})
    set(walls)
    if(layer_WALLED)
        set(walls ${device_wall})
        foreach(library IN LISTS walled_libraries)
            if(NOT library IN_LIST layer_REACHES)
                list(APPEND walls ${library_walls}/${library})
            endif()
        endforeach()
    endif()
    target_include_directories(${name} PRIVATE ${walls})
    target_link_libraries(${name} PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})

    # A header with a source of its name is compiled there first. Each of the others is compiled by itself, within
    # the layer's walls, so that one which reaches upward fails here and not only in the layers above that read it.
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS src/${folder}/*.h)
    set(alone)
    foreach(header IN LISTS headers)
        cmake_path(REPLACE_EXTENSION header LAST_ONLY .cpp OUTPUT_VARIABLE source)
        if(NOT EXISTS ${source})
            cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src OUTPUT_VARIABLE included)
            set(check ${PROJECT_BINARY_DIR}/headers/${included}.cpp)
            file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${included}\"\n" @ONLY)
            list(APPEND alone ${check})
        endif()
    endforeach()
    if(alone)
        add_library(${name}-headers OBJECT ${alone})
        target_link_libraries(${name}-headers PRIVATE ${name})
        target_include_directories(${name}-headers PRIVATE ${walls})
    endif()
endfunction()

# A library of every source under a folder, for the tools.
function(add_tool_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
endfunction()
