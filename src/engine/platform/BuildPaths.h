#pragma once

#include <filesystem>
#include <string_view>

/// Where the tree that this program was built from lies.
namespace BuildPaths {

std::filesystem::path Source();
/// The content that is written by hand.
std::filesystem::path Content();
/// The content that the build makes or copies: sounds and fonts.
std::filesystem::path GeneratedContent();
std::string_view Version();

}  // namespace BuildPaths
