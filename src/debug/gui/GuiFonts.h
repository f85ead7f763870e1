#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

class Texture;
struct GuiStyle;
struct ImFont;

/// Bakes each font at each size that is asked for into the GUI's one texture.
class GuiFonts {
public:
    static constexpr const char* kExtension = ".ttf";

    /// The atlas cannot change during a pass, so there another font stands in for a new one until the next `Bake`.
    ImFont& Find(const GuiStyle& style, bool isInPass);
    void Bake();
    Texture* Atlas() const { return _atlas; }

private:
    struct Entry {
        std::string path;
        int size;
        ImFont* font = nullptr;
    };

    void Upload();

    /// Oldest first.
    std::vector<Entry> _entries;
    Ref<Texture> _atlas;
};
