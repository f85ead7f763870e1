#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <variant>

struct Options {
    /// The options, or the status to exit with once `--help`, `--version` or a mistake has been answered.
    static std::variant<Options, int> Parse(int argc, const char* const* argv);

    /// Empty for the user's own.
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    int width = 1280;
    int height = 720;
    bool isFullscreen = false;
    std::optional<uint64_t> seed;
    std::optional<int> frames;
    std::filesystem::path screenshot;
    bool hasDebugTools = false;
    bool checksContent = false;
};
