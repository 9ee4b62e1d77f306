# A room is a folder of src/ and a library of the same name, made of every source file below it.

set(COMMON_HEADERS <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <variant> <vector>)

# Sets `result` to the C++ sources below `folder`.
function(glimmora_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# glimmora_room(<name> <the room below it>)
function(glimmora_room name below)
    glimmora_sources(sources "${PROJECT_SOURCE_DIR}/src/${name}")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${below})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${below})
    if(NOT EMSCRIPTEN)
        target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
    endif()
endfunction()

function(glimmora_add_subdirectory folder)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt")
        add_subdirectory(${folder})
    endif()
endfunction()
