#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Json.h"

/// A temporary content root with copies of the scenes and templates that keep only what is drawn, so that they load
/// without the game and none of its behaviour runs.
class SceneryContent {
public:
    explicit SceneryContent(std::vector<std::string> alsoKept);
    ~SceneryContent();

    const std::filesystem::path& Root() const { return _root; }

    /// Of two roots with the same file, the first copied wins.
    void CopyFrom(const std::filesystem::path& root);
    void Write(const std::filesystem::path& path, Json json);

private:
    void Strip(Json& json) const;

    std::filesystem::path _root;
    std::vector<std::string> _kept;
};
