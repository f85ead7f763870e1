/*
 * Holds a font's parsed face, and finds the shared default font when it is first asked for.
 */
#include "engine/ui/Font.h"

#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/ui/text/FontFace.h"

Font& Font::Default() {
    static Ref<Font> font;
    // Tested at each call, so an emptied reference is loaded again.
    if (!font) font = &Content::Load<Font>("fonts/Body");
    return *font;
}

void Font::Load(const std::filesystem::path& file) { _face = std::make_shared<FontFace>(file.string()); }

const FontFace& Font::Face() const {
    if (!_face) throw InvalidOperationError("The font '" + Name() + "' has no file");
    return *_face;
}
