#pragma once

#include <filesystem>
#include <memory>

#include "engine/content/Asset.h"

class FontFace;

/// A TrueType or OpenType file.
class Font : public Asset {
public:
    /// That of a label that names none.
    static Font& Default();

    void Load(const std::filesystem::path& file);

    /// Throws `InvalidOperationError` before a load.
    const FontFace& Face() const;

private:
    std::shared_ptr<FontFace> _face;
};
