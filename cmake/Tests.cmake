find_package(GTest REQUIRED)
include(GoogleTest)
tolven_find(HttpLib cpp-httplib)

add_library(test_common INTERFACE)
target_include_directories(test_common INTERFACE "${PROJECT_SOURCE_DIR}/tests")
target_link_libraries(test_common INTERFACE GTest::gtest GTest::gmock)

tolven_precompiled_header(test_pch HEADERS ${TOLVEN_COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h> LINKS test_common)

# The fixtures, and the main() of every test program.
tolven_sources(support_sources tests/support)
add_library(test_support STATIC ${support_sources})
target_link_libraries(test_support PUBLIC engine test_common)
target_link_libraries(test_support PRIVATE PkgConfig::HttpLib PkgConfig::Sqlite)
target_precompile_headers(test_support REUSE_FROM test_pch)

# A player made of code. It needs no test framework, so that a benchmark can use it too.
tolven_sources(bot_sources tests/bot)
add_library(bot STATIC ${bot_sources})
target_link_libraries(bot PUBLIC wiring PRIVATE test_common)
target_include_directories(bot PUBLIC "${PROJECT_SOURCE_DIR}/tests")
target_precompile_headers(bot REUSE_FROM test_pch)

# tolven_tests(folder links...) makes <folder>_tests from tests/<folder>/.
function(tolven_tests folder)
    tolven_sources(sources tests/${folder})
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE test_support ${ARGN})
    target_precompile_headers(${folder}_tests REUSE_FROM test_pch)
    add_dependencies(${folder}_tests generated_content)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

tolven_tests(engine engine PkgConfig::Sdl PkgConfig::OpenAl PkgConfig::Sqlite PkgConfig::HttpLib)
tolven_tests(foundation foundation PkgConfig::PugiXml PkgConfig::HttpLib)
tolven_tests(savedata savedata)
tolven_tests(app app)
tolven_tests(presentation presentation)
tolven_tests(services services PkgConfig::HttpLib)
tolven_tests(debug debugging PkgConfig::ImGui)
tolven_tests(game wiring)
tolven_tests(play bot)
tolven_tests(main wiring)

# These tests start the game itself.
if(TARGET main_tests AND TARGET tolven)
    add_dependencies(main_tests tolven)
endif()
