set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 sees overlaps and overflows that are not there in optimised std::string and std::variant code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
endif()

option(FERNQUILL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(FERNQUILL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

option(FERNQUILL_FUZZ "Record coverage for libFuzzer, and build the fuzzer" OFF)
if(FERNQUILL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(PYTHON python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)

find_program(CCACHE ccache NO_CMAKE_FIND_ROOT_PATH)
if(CCACHE)
    # With relative paths, several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

if(EMSCRIPTEN)
    # The engine is a side module, so all code is position independent.
    add_compile_options(-fwasm-exceptions -fPIC)
    add_link_options(-fwasm-exceptions)
    # Otherwise every little template is a call from one module to the other, by way of JavaScript.
    add_compile_options(-finline-functions -fvisibility=default -fvisibility-inlines-hidden)
else()
    find_package(PkgConfig REQUIRED)
    find_program(MOLD mold)
    if(MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()

# Header-only libraries are reached through a folder of links: /usr/include as a whole would hide the
# browser toolchain's own C library.
add_library(header_libraries INTERFACE)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/headers)
foreach(library nlohmann fmt fast_float)
    find_path(${library}_INCLUDE ${library} PATHS /usr/include REQUIRED NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    file(CREATE_LINK ${${library}_INCLUDE}/${library} ${PROJECT_BINARY_DIR}/headers/${library} SYMBOLIC)
endforeach()
target_include_directories(header_libraries SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/headers)
target_compile_definitions(header_libraries INTERFACE FMT_HEADER_ONLY)
