# Bakes assets/ into the packaged folder beside the programs. The target `packaged` makes all of it.
set(packaged ${PROJECT_BINARY_DIR}/assets)
set(scripts ${PROJECT_SOURCE_DIR}/tools/scripts)
set(packaged_files)

function(package_copy source name)
    add_custom_command(OUTPUT ${packaged}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${packaged}/${name}
        DEPENDS ${source} COMMENT "Copying ${name}" VERBATIM)
    set(packaged_files ${packaged_files} ${packaged}/${name} PARENT_SCOPE)
endfunction()

file(GLOB sheets CONFIGURE_DEPENDS assets/art/*.svg)
set(sheet_indexes)
foreach(source IN LISTS sheets)
    cmake_path(GET source STEM name)
    set(depfile ${PROJECT_BINARY_DIR}/CMakeFiles/art-${name}.d)
    add_custom_command(OUTPUT ${packaged}/art/${name}.sprites
        COMMAND ${scripts}/bake-art ${source} ${packaged}/art ${depfile}
        DEPENDS ${source} ${scripts}/bake-art DEPFILE ${depfile} COMMENT "Baking art/${name}" VERBATIM)
    list(APPEND sheet_indexes ${packaged}/art/${name}.sprites)
endforeach()
add_custom_command(OUTPUT ${packaged}/art/index.txt
    COMMAND cat ${sheet_indexes} > ${packaged}/art/index.txt
    DEPENDS ${sheet_indexes} COMMENT "Listing the sprites" VERBATIM)
list(APPEND packaged_files ${packaged}/art/index.txt)

file(GLOB rigs CONFIGURE_DEPENDS assets/rigs/*.json)
foreach(source IN LISTS rigs)
    cmake_path(GET source FILENAME name)
    package_copy(${source} rigs/${name})
endforeach()

file(GLOB sounds CONFIGURE_DEPENDS assets/sounds/*.sox assets/sounds/*.abc)
foreach(source IN LISTS sounds)
    cmake_path(GET source STEM name)
    add_custom_command(OUTPUT ${packaged}/sounds/${name}.wav
        COMMAND ${scripts}/bake-sound ${source} ${packaged}/sounds/${name}.wav
        DEPENDS ${source} ${scripts}/bake-sound COMMENT "Baking sounds/${name}" VERBATIM)
    list(APPEND packaged_files ${packaged}/sounds/${name}.wav)
endforeach()

file(GLOB tables CONFIGURE_DEPENDS assets/tables/*.sql)
add_custom_command(OUTPUT ${packaged}/KT9.db
    COMMAND ${scripts}/bake-tables ${packaged}/KT9.db ${tables}
    DEPENDS ${tables} ${scripts}/bake-tables COMMENT "Baking the tables" VERBATIM)
list(APPEND packaged_files ${packaged}/KT9.db)

find_file(FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand NO_DEFAULT_PATH REQUIRED)
find_file(FONT_LICENCE copyright PATHS /usr/share/doc/fonts-quicksand NO_DEFAULT_PATH REQUIRED)
package_copy(${FONT} fonts/Quicksand-Bold.ttf)
package_copy(${FONT_LICENCE} fonts/Quicksand-licence.txt)

add_custom_target(packaged ALL DEPENDS ${packaged_files})
