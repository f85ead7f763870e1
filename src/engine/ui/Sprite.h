#pragma once

#include <filesystem>
#include <string>

#include "engine/content/Asset.h"
#include "engine/ui/Anchoring.h"

class Texture;

/// A picture for the UI: an SVG, which is drawn afresh at whatever size it is shown, or a texture.
class Sprite : public Asset {
public:
    static Sprite& FromTexture(Texture& texture);

    /// Reads an SVG or a PNG. Throws `ContentError`.
    void Load(const std::filesystem::path& file);

    /// In canvas units: those of the SVG, or the texture's pixels.
    Vector2 Size() const { return _size; }

    /// The rim that keeps its size when the sprite is stretched.
    const Insets& Borders() const { return _borders; }
    bool IsSliced() const { return _borders.Total() != Vector2::Zero(); }

    /// A sprite has one or the other.
    const std::string& Svg() const { return _svg; }
    Texture* SourceTexture() const { return _texture; }

    size_t MemorySize() const override { return _svg.size(); }

private:
    void ReadSvg(std::string svg);
    void Show(Texture& texture);

    std::string _svg;
    Ref<Texture> _texture;
    Vector2 _size;
    Insets _borders;
};
