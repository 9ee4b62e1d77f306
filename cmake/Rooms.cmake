# A room is a folder of src/ and a library of the same name, made of every source file below it.

option(GLIMMORA_UNITY "Compile the source files of each folder as one, which makes a first build much shorter" ON)

# Sets `result` to the C++ sources below `folder`.
function(glimmora_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# glimmora_compile_by_folder(<target> [<header to precompile>...])
#
# Most of a small file's time goes on the same headers and templates as its neighbours', so a folder is compiled as one
# file. Its files' private names must therefore differ.
function(glimmora_compile_by_folder target)
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
        string(MAKE_C_IDENTIFIER "${folder}" group)
        set_source_files_properties("${source}" PROPERTIES UNITY_GROUP ${group})
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${GLIMMORA_UNITY} UNITY_BUILD_MODE GROUP)

    if(NOT EMSCRIPTEN)
        target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory>
                                  <optional> <span> <string> <string_view> <unordered_map> <variant> <vector> ${ARGN})
    endif()
endfunction()

# glimmora_room(<name> <the room below it>)
function(glimmora_room name below)
    glimmora_sources(sources "${PROJECT_SOURCE_DIR}/src/${name}")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${below})
    glimmora_compile_by_folder(${name})
endfunction()
