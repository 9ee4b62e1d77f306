# Language level, warnings and code generation for every preset.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -flto -DNDEBUG")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

if(EMSCRIPTEN)
    add_compile_options(-fwasm-exceptions)
    add_link_options(-fwasm-exceptions)
else()
    add_link_options(-fuse-ld=mold)
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        # GCC 12 reports overlapping copies in ordinary string concatenation, and takes a source file that is compiled
        # with the rest of its folder for a header.
        add_compile_options(-Wno-restrict -Wno-subobject-linkage)
    else()
        # A precompiled header that holds the time of its making differs every time, and the compiler cache then misses
        # every file that uses it.
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()

if(GLIMMORA_THREADS)
    # AddressSanitizer cannot be combined with this one, which has a preset of its own. That preset builds with Clang,
    # for GCC 12 does not check a structure that is read to be passed by value, such as a sound's transform.
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=thread)
elseif(GLIMMORA_TESTS OR GLIMMORA_FUZZ)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(GLIMMORA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # The cache is left to refuse a result whose headers changed while it was compiled: it would keep that result under
    # the new headers, and hand every later build an object of the old layout.
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND}" -E env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1 "${CCACHE}")
endif()
