# Helpers that keep each area's CMake short: sources are found by pattern, so adding a unit
# to a folder needs no edit here.

add_library(lh_build_flags INTERFACE)
target_compile_options(lh_build_flags INTERFACE -Wall -Wextra)

# Tests, tools, benchmarks and the program entry see every area from the source root.
add_library(lh_source_root INTERFACE)
target_include_directories(lh_source_root INTERFACE ${PROJECT_SOURCE_DIR})
# Test code only drives the game: it is never optimised, in any configuration, as it compiles
# nearly three times faster that way.
set(lh_test_code $<BOOL:$<TARGET_PROPERTY:LH_TEST_CODE>>)
target_compile_options(lh_build_flags INTERFACE $<${lh_test_code}:-O0>)
if(LH_SANITIZE)
    # The game's own code is optimised a little so whole-game tests keep a fair pace. Line
    # tables (-g1) are all the sanitizers' reports need for file and line, and compile a fifth
    # to a third faster than full debug information.
    set(lh_game_code $<NOT:${lh_test_code}>)
    target_compile_options(lh_build_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined
                                                    $<${lh_game_code}:-O1> $<${lh_game_code}:-g1>)
    # Test code is watched by AddressSanitizer alone and has no line tables: the undefined
    # behaviour checks of its assertion macros were two fifths of its compile time, and its
    # failures name their own file and line.
    target_compile_options(lh_build_flags INTERFACE $<${lh_test_code}:-fno-sanitize=undefined>
                                                    $<${lh_test_code}:-g0>)
    target_link_options(lh_build_flags INTERFACE -fsanitize=address,undefined)
endif()
if(LH_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Coverage for libFuzzer in every library the fuzz targets link.
    target_compile_options(lh_build_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()

# A small unit spends most of its compile time parsing the game's headers again: compiled eight
# to a unit, a library or a test suite builds in about half the time. A name a file keeps to
# itself (in an anonymous namespace) must therefore differ from those of its target's other files.
function(lh_compile_in_batches target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# The standard headers nearly every unit of the game includes: parsing them is most of the time a
# small unit takes to compile, so each library and tool parses them once.
function(lh_precompile_common_headers target)
    target_precompile_headers(${target} PRIVATE ${ARGN} <algorithm> <array> <cmath> <cstdint> <functional>
                                                <memory> <optional> <string> <string_view> <vector>)
endfunction()

function(lh_glob_sources out_var dirs pattern)
    set(found)
    foreach(dir IN LISTS dirs)
        file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/${pattern})
        list(APPEND found ${srcs})
    endforeach()
    set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# One static library per area of the game, lh_<area>, from every .cpp of its folder. An area sees
# its own folder and the areas it is built on (named in USES, and whatever those see), and
# nothing above them: its include path is a folder of links to just those areas, so an include
# that climbs a layer fails to compile, and a call that climbs one fails to link.
function(lh_area area)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    set(visible ${area})
    foreach(below IN LISTS ARG_USES)
        get_property(below_visible GLOBAL PROPERTY LH_VISIBLE_${below})
        list(APPEND visible ${below_visible})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_property(GLOBAL PROPERTY LH_VISIBLE_${area} ${visible})

    set(view ${PROJECT_BINARY_DIR}/area-views/${area})
    file(REMOVE_RECURSE ${view})
    file(MAKE_DIRECTORY ${view})
    foreach(seen IN LISTS visible)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${seen} ${view}/${seen} SYMBOLIC)
    endforeach()

    lh_glob_sources(srcs ${area} "*.cpp")
    add_library(lh_${area} STATIC ${srcs} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    target_include_directories(lh_${area} PRIVATE ${view})
    lh_precompile_common_headers(lh_${area})
    lh_compile_in_batches(lh_${area})
    target_link_libraries(lh_${area} PUBLIC lh_build_flags)
    foreach(below IN LISTS ARG_USES)
        target_link_libraries(lh_${area} PUBLIC lh_${below})
    endforeach()
endfunction()

# Adds every direct sub-folder of `dir` that has a CMakeLists.txt.
function(lh_add_subdirectories dir)
    file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(sub ${list} DIRECTORY)
        add_subdirectory(${sub})
    endforeach()
endfunction()

# One GoogleTest executable per area: tests/<area>/*.cpp. Tests run headless and find the
# built data through LH_BUILD_DIR and the sources through LH_SOURCE_DIR.
#
# An area runs as one CTest test: a process start costs more than most unit tests, and GoogleTest
# names every failing case in the output. Areas of long whole-game runs pass EACH_CASE to get a
# CTest test per case instead, so they spread over the cores and can be picked with `ctest -R`.
# COST is about how many seconds the suite (or each of its cases) takes in the sanitizer build:
# CTest starts the longest first, so that no long run is left going alone at the end.
function(lh_add_test_suite area)
    cmake_parse_arguments(ARG "EACH_CASE" "COST" "LIBS;DATA" ${ARGN})
    if(NOT ARG_COST)
        set(ARG_COST 1)
    endif()
    lh_glob_sources(srcs tests/${area} "*.cpp")
    if(NOT srcs)
        return()
    endif()
    add_executable(test_${area} ${srcs})
    target_link_libraries(test_${area} PRIVATE ${ARG_LIBS} lh_test_support lh_source_root GTest::gtest GTest::gmock)
    target_compile_definitions(test_${area} PRIVATE LH_BUILD_DIR="${PROJECT_BINARY_DIR}"
                                                    LH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    set_target_properties(test_${area} PROPERTIES LH_TEST_CODE ON)
    # GoogleTest's headers are most of what a small test file compiles; parse them once a suite.
    lh_precompile_common_headers(test_${area} <gtest/gtest.h>)
    lh_compile_in_batches(test_${area})
    if(ARG_DATA)
        add_dependencies(test_${area} ${ARG_DATA})
    endif()
    # No desktop language either: a first start speaks the configured one, as the tests expect.
    set(headless SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software LANGUAGE= LC_ALL=
                 LC_MESSAGES= LANG=)
    if(ARG_EACH_CASE)
        # The discovered tests keep only the first entry of an ENVIRONMENT list, so the headless
        # drivers are set by running every test binary through `cmake -E env` instead.
        list(JOIN headless ";" headless_args)
        set_target_properties(test_${area} PROPERTIES CROSSCOMPILING_EMULATOR
            "${CMAKE_COMMAND};-E;env;${headless_args}")
        gtest_discover_tests(test_${area} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
                             PROPERTIES COST ${ARG_COST})
    else()
        add_test(NAME ${area} COMMAND test_${area} WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
        set_tests_properties(${area} PROPERTIES ENVIRONMENT "${headless}" COST ${ARG_COST})
    endif()
endfunction()

# A parser fuzz target. The libFuzzer binary is built only with LH_FUZZ under clang; every
# build gets a replay binary and a CTest that feeds it the seed corpus, so the corpus stays green.
function(lh_add_fuzz_target name)
    cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
    add_executable(fuzz_${name}_replay ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
    target_link_libraries(fuzz_${name}_replay PRIVATE ${ARG_LIBS} lh_source_root)
    add_test(NAME fuzz_${name}_corpus COMMAND fuzz_${name}_replay ${ARG_CORPUS})
    if(LH_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_executable(fuzz_${name} ${ARG_SOURCES})
        target_link_libraries(fuzz_${name} PRIVATE ${ARG_LIBS} lh_source_root)
        target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    endif()
endfunction()
