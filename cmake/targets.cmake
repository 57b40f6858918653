# fernquill_library(<name> [FOLDERS <folder>...] [EXCLUDE <regex>] [LINKS <target>...])
# A static library of every source under the current folder, or under the named ones.
function(fernquill_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCLUDE "FOLDERS;LINKS")
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS .)
    endif()
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
endfunction()

# fernquill_embed(<target> <identifier> FILE <file> | BUNDLE <folder or file>...)
# Gives the target `rt::ByteView embedded::<identifier>()`, declared in "embedded/<identifier>.h". A bundle
# holds files by their bare names, for `rt::Library` or `rt::readBundle`. Paths start at the project's root.
function(fernquill_embed target identifier kind)
    set(files)
    foreach(path IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        if(IS_DIRECTORY ${path})
            file(GLOB found CONFIGURE_DEPENDS LIST_DIRECTORIES false ${path}/*)
            list(APPEND files ${found})
        else()
            list(APPEND files ${path})
        endif()
    endforeach()
    set(stem ${PROJECT_BINARY_DIR}/generated/embedded/${identifier})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded.h.in ${stem}.h @ONLY)
    add_custom_command(
        OUTPUT ${stem}.cpp
        COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/embed.py ${stem}.cpp ${kind} ${files}
        DEPENDS ${PROJECT_SOURCE_DIR}/tools/embed.py ${files}
        COMMENT "Embedding ${identifier}"
        VERBATIM)
    set_source_files_properties(${stem}.cpp PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
    target_sources(${target} PRIVATE ${stem}.cpp)
endfunction()

# fernquill_tests(<label> <target>...)
# The program <label>_tests, of every source under the current folder. ctest gives each test its own process.
function(fernquill_tests label)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${label}_tests ${sources})
    target_link_libraries(${label}_tests PRIVATE ${ARGN} GTest::gmock_main)
    gtest_discover_tests(${label}_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                         PROPERTIES LABELS ${label} TIMEOUT 600)
endfunction()
