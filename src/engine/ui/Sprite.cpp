/*
 * Loads a UI picture from SVG text or a texture and works out its size. For an SVG it keeps the
 * whole text and reads only the opening tag, for the size and the borders that stay unstretched.
 * Unusable numbers are reported as ContentError.
 */
#include "engine/ui/Sprite.h"

#include <charconv>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/render/Texture.h"

namespace {

/// The numbers in an attribute of a tag; none when it is missing.
std::vector<float> NumbersOf(std::string_view tag, const std::string& attribute) {
    size_t at = 0;
    do {
        at = tag.find(attribute + '=', at + 1);
        if (at == std::string_view::npos) return {};
    } while (!Text::IsWhiteSpace(tag[at - 1]));

    std::string_view value = Text::TrimStart(tag.substr(at + attribute.size() + 1), "\"'");
    value = value.substr(0, value.find_first_of("\"'"));
    std::vector<float> numbers;
    for (const std::string& word : Text::SplitAny(value, " ,\t\n", Text::Empties::Skip)) {
        const char* end = word.data() + word.size() - (word.ends_with("px") ? 2 : 0);
        // Parsing must reach the end of the word: "24px" passes as 24, while "50%" stops at the
        // sign and throws.
        if (std::from_chars(word.data(), end, numbers.emplace_back()).ptr != end) {
            throw ContentError("'" + attribute + "' of <svg> must be given in plain numbers");
        }
    }
    return numbers;
}

// Falls back to the viewBox unless width and height each hold one number. A percentage throws in
// NumbersOf before that fallback is reached.
Vector2 ReadSize(std::string_view tag) {
    const std::vector<float> width = NumbersOf(tag, "width");
    const std::vector<float> height = NumbersOf(tag, "height");
    if (width.size() == 1 && height.size() == 1) return {width[0], height[0]};
    const std::vector<float> box = NumbersOf(tag, "viewBox");
    return box.size() == 4 ? Vector2{box[2], box[3]} : Vector2::Zero();
}

Insets ReadBorders(std::string_view tag) {
    const std::vector<float> n = NumbersOf(tag, "data-slice");
    switch (n.size()) {
        case 0: return {};
        case 1: return {n[0], n[0], n[0], n[0]};
        // Two numbers repeat in turn: "4 8" becomes 4, 8, 4, 8. Three are refused.
        case 2: return {n[0], n[1], n[0], n[1]};
        case 4: return {n[0], n[1], n[2], n[3]};
        default: throw ContentError("'data-slice' takes one, two or four numbers");
    }
}

}  // namespace

Sprite& Sprite::FromTexture(Texture& texture) {
    return Content::Create<Sprite>(texture.Name(), [&](Sprite& sprite) { sprite.Show(texture); });
}

void Sprite::Load(const std::filesystem::path& file) {
    // The comparison is exact, and a file with another extension is loaded as a texture.
    if (file.extension() == ".svg") return ReadSvg(Content::ReadFile(file));
    Show(Content::Create<Texture>(file.stem().string(), [&](Texture& texture) { texture.Load(file); }));
}

void Sprite::ReadSvg(std::string svg) {
    _svg = std::move(svg);
    const size_t start = _svg.find("<svg");
    if (start == std::string::npos) throw ContentError("There is no <svg> element");
    // The view points into _svg, so it must be taken after the text has moved there.
    const std::string_view tag = std::string_view(_svg).substr(start, _svg.find('>', start) - start);

    _size = ReadSize(tag);
    _borders = ReadBorders(tag);
    // Written as a negation so that NaN, which fails each comparison, is refused too.
    if (!(_size.x >= 1 && _size.y >= 1)) throw ContentError("<svg> needs a width and a height, or a viewBox");
    if (_borders.Total().x > _size.x || _borders.Total().y > _size.y) {
        throw ContentError("'data-slice' is larger than the picture");
    }
}

void Sprite::Show(Texture& texture) {
    _texture = &texture;
    _size = {static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}
