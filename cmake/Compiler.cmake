set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The rules round in single precision and must agree on every processor.
add_compile_options(-ffp-contract=off)

# Designated initialisers leave fields out on purpose.
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wshadow=local)
    # GCC 12 raises these falsely inside std::optional and std::string.
    add_compile_options(-Wno-maybe-uninitialized -Wno-restrict)
endif()

# Errors name their file from the project's root, whether the compiler is given a full path or ccache's relative one.
file(RELATIVE_PATH root_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${root_from_build}=)

find_program(CCACHE ccache)
if(CCACHE)
    # With no full path in the hash, all clones on a machine share their objects.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
