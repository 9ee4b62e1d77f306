# glimmora_program(<name> <room> <source>...): a program on this preset's backend, whose main function calls launch().
#
# For the page it becomes <name>.wasm and <name>.program.js in the application folder. One that is named
# glimmora-<build> is mounted with the option `build: "<build>"`.
function(glimmora_program name room)
    if(NOT EMSCRIPTEN)
        add_executable(${name} ${ARGN})
        target_link_libraries(${name} PRIVATE ${room} backend)
        return()
    endif()

    add_executable(${name}-wasm ${ARGN})
    target_link_libraries(${name}-wasm PRIVATE ${room} backend)

    # Emscripten's optimiser needs Debian's copy of acorn, whichever Node runs it.
    set_target_properties(${name}-wasm PROPERTIES OUTPUT_NAME ${name}
                          CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs")

    # The services' scripts join Emscripten's as they are written, for its optimiser knows only older JavaScript.
    file(GLOB_RECURSE services CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/backends/web/*.js")
    set(built "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}")
    set(published "${SITE_DIR}/${name}")
    add_custom_command(OUTPUT "${published}.wasm" "${published}.program.js" DEPENDS ${name}-wasm ${services}
                       COMMAND "${CMAKE_COMMAND}" -E copy "${built}.wasm" "${published}.wasm"
                       COMMAND "${CMAKE_COMMAND}" -E cat ${services} "${built}.js" > "${published}.program.js"
                       COMMENT "Publishing ${name}" VERBATIM)
    add_custom_target(${name} ALL DEPENDS "${published}.wasm" "${published}.program.js")
    add_dependencies(${name} pages)
endfunction()
