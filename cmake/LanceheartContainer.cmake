# lh_pack_container(OUTPUT <file> STREAMS <name>=<path>... [COMPRESS] [ENCRYPT])
#
# A build rule that packs files into one of the game's container files with vnstreams.
# Relative paths are taken from the calling folder's source directory. Use the OUTPUT in a
# target of the same folder (for example add_custom_target(... DEPENDS <file>)).
#
# Enciphered containers use the key in LH_CONTAINER_KEY_FILE when it is set, else the tool's
# own default (VN_CONTAINER_KEY in the build's environment, else the game's default key).
include_guard(GLOBAL)

set(LH_CONTAINER_KEY_FILE "" CACHE FILEPATH
    "File holding the key the data build enciphers containers with (empty: the default key)")

function(lh_pack_container)
    cmake_parse_arguments(ARG "COMPRESS;ENCRYPT" "OUTPUT" "STREAMS" ${ARGN})
    if(NOT ARG_OUTPUT OR NOT ARG_STREAMS OR ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "lh_pack_container(OUTPUT <file> STREAMS <name>=<path>... [COMPRESS] [ENCRYPT])")
    endif()
    set(pairs)
    set(inputs)
    foreach(stream IN LISTS ARG_STREAMS)
        string(FIND "${stream}" "=" equals)
        if(equals LESS 1)
            message(FATAL_ERROR "lh_pack_container: expected <name>=<path>, got '${stream}'")
        endif()
        string(SUBSTRING "${stream}" 0 ${equals} name)
        math(EXPR pathStart "${equals} + 1")
        string(SUBSTRING "${stream}" ${pathStart} -1 path)
        get_filename_component(path "${path}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        list(APPEND pairs "${name}=${path}")
        list(APPEND inputs "${path}")
    endforeach()
    set(options)
    if(ARG_COMPRESS)
        list(APPEND options --compress)
    endif()
    if(ARG_ENCRYPT)
        list(APPEND options --encrypt)
        if(LH_CONTAINER_KEY_FILE)
            list(APPEND options --key-file "${LH_CONTAINER_KEY_FILE}")
            list(APPEND inputs "${LH_CONTAINER_KEY_FILE}")
        endif()
    endif()
    get_filename_component(outputFolder "${ARG_OUTPUT}" DIRECTORY)
    get_filename_component(outputName "${ARG_OUTPUT}" NAME)
    add_custom_command(OUTPUT "${ARG_OUTPUT}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${outputFolder}"
        COMMAND vnstreams pack "${ARG_OUTPUT}" ${pairs} ${options}
        DEPENDS vnstreams ${inputs}
        COMMENT "Packing ${outputName}"
        VERBATIM)
endfunction()
