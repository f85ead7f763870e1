set(TOLVEN_COMMON_HEADERS
    <algorithm> <any> <array> <charconv> <chrono> <cmath> <concepts> <coroutine> <cstddef> <cstdint> <cstring> <deque>
    <filesystem> <fstream> <functional> <limits> <map> <memory> <numbers> <numeric> <optional> <ranges> <set>
    <source_location> <span> <sstream> <stdexcept> <string> <string_view> <tuple> <type_traits> <typeindex>
    <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/format.h>)

add_library(common INTERFACE)
target_include_directories(common INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)

# A target that exists only to own a precompiled header, so that its users need not wait for one another.
function(tolven_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    set(source "${PROJECT_BINARY_DIR}/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "")
    add_library(${name} OBJECT "${source}")
    target_link_libraries(${name} PRIVATE common ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

tolven_precompiled_header(common_pch HEADERS ${TOLVEN_COMMON_HEADERS})

function(tolven_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tolven_layer(name folder [ABOVE lower layer] [WRAPS libraries...])
function(tolven_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "ABOVE" "WRAPS")
    tolven_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE common ${arg_ABOVE})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC common ${arg_ABOVE})
    target_link_libraries(${name} PRIVATE ${arg_WRAPS})
    target_precompile_headers(${name} REUSE_FROM common_pch)
endfunction()

# tolven_executable(name SOURCES files... LINKS targets...)
function(tolven_executable name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE common ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM common_pch)
endfunction()

# Each folder of tools/ is a program on the engine, unless it brings a CMakeLists.txt of its own.
function(tolven_tools)
    file(GLOB files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/tools" tools/*/*.cpp tools/*/CMakeLists.txt)
    list(TRANSFORM files REPLACE "/.*" "" OUTPUT_VARIABLE tools)
    list(REMOVE_DUPLICATES tools)
    foreach(tool IN LISTS tools)
        if("${tool}/CMakeLists.txt" IN_LIST files)
            add_subdirectory(tools/${tool})
        else()
            tolven_sources(sources tools/${tool})
            tolven_executable(${tool} SOURCES ${sources} LINKS engine)
        endif()
    endforeach()
endfunction()
