# Each source in tests/engine/refused breaks one rule that the compiler holds, and is compiled only by a test of its
# name, which passes when the build refuses it with the words of its first line: "// Refused: WORDS".
file(GLOB refused_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/engine/refused/*.cpp)
foreach(source IN LISTS refused_sources)
    cmake_path(GET source STEM name)
    file(STRINGS ${source} reason LIMIT_COUNT 1 REGEX "^// Refused: ")
    string(REPLACE "// Refused: " "" reason "${reason}")
    add_library(refused-${name} OBJECT EXCLUDE_FROM_ALL ${source})
    target_link_libraries(refused-${name} PRIVATE engine)
    add_test(NAME Refused.${name} COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target refused-${name})
    # The builds share the tree's lock.
    set_tests_properties(Refused.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${reason}" RESOURCE_LOCK build-tree)
endforeach()
