# Embeds every folder of assets/graphics/skins/ as a library, and lists them in embedded/skin_bundles.h.

function(embed_skin folder)
    string(MAKE_C_IDENTIFIER "skins/${folder}" identifier)
    string(REGEX REPLACE "_$" "" identifier ${identifier})
    fernquill_embed(engine ${identifier} BUNDLE ${ARGN})
    set(skin_includes "${skin_includes}#include \"embedded/${identifier}.h\"\n" PARENT_SCOPE)
    set(skin_rows "${skin_rows}    {\"${folder}\", ${identifier}},\n" PARENT_SCOPE)
endfunction()

# What the skins share with the facade and the game counts as lying in the top folder.
set(borrowed_art api customized/game/cast.svg customized/game/woodland.svg customized/screens/title.svg)
list(TRANSFORM borrowed_art PREPEND assets/graphics/)

set(skins ${PROJECT_SOURCE_DIR}/assets/graphics/skins)
file(GLOB_RECURSE art CONFIGURE_DEPENDS ${skins}/*)
set(skin_folders)
foreach(file IN LISTS art)
    cmake_path(GET file PARENT_PATH folder)
    list(APPEND skin_folders ${folder})
endforeach()
list(REMOVE_DUPLICATES skin_folders)
foreach(folder IN LISTS skin_folders)
    file(RELATIVE_PATH name ${skins} ${folder})
    if(name STREQUAL "")
        list(APPEND folder ${borrowed_art})
    endif()
    embed_skin("${name}" ${folder})
endforeach()

# A flag's class name is its country's code in upper case.
find_path(COUNTRY_FLAGS ua.png PATHS /usr/share/flags/countries/16x11 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
file(GLOB flags ${COUNTRY_FLAGS}/??.png)
set(flag_links ${CMAKE_CURRENT_BINARY_DIR}/flags)
file(MAKE_DIRECTORY ${flag_links})
foreach(flag IN LISTS flags)
    cmake_path(GET flag STEM country)
    string(TOUPPER ${country} country)
    file(CREATE_LINK ${flag} ${flag_links}/${country}.png SYMBOLIC)
endforeach()
embed_skin(flags ${flag_links})

configure_file(${CMAKE_CURRENT_LIST_DIR}/skin_bundles.h.in
               ${PROJECT_BINARY_DIR}/generated/embedded/skin_bundles.h @ONLY)
