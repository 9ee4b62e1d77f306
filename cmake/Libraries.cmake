# The header-only libraries, which serve the window and the page alike.

add_library(header_libraries INTERFACE)
target_compile_definitions(header_libraries INTERFACE FMT_HEADER_ONLY)

if(EMSCRIPTEN)
    # The system's whole include folder would shadow Emscripten's own, so the page sees a folder of links.
    set(links "${PROJECT_BINARY_DIR}/libraries")
    file(MAKE_DIRECTORY "${links}")
    foreach(library boost fast_float fmt glm nlohmann rapidxml stb utf8cpp)
        file(CREATE_LINK "/usr/include/${library}" "${links}/${library}" SYMBOLIC)
    endforeach()
    target_include_directories(header_libraries SYSTEM INTERFACE "${links}")
else()
    find_package(PkgConfig REQUIRED)
    find_package(Threads REQUIRED)
    # libjpeg-turbo itself, beside SDL2_image, because only it decodes a photo at a reduced size.
    pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
endif()
