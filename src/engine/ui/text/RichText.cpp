/*
 * Turns markup into characters that carry their own scale, colour and link. Parse works from the
 * front of the text: at each step either TagReader takes a whole tag, which changes the style that
 * later characters receive, or one character is taken and stamped with the style now in force.
 * Both steps shorten the same view, and the loop ends when it is empty. A tag that cannot be read
 * is left in place, so it comes out as ordinary characters.
 */
#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <utf8.h>

#include "engine/core/Text.h"

namespace {

/// The values of the open tags of one kind, above the one that holds outside them all.
template <class T>
class TagStack {
public:
    // Slot 0 belongs to the text outside the tags. Pop stops at depth 0, so a stray closing tag
    // cannot remove it.
    explicit TagStack(T outside) { _values[0] = outside; }

    const T& Top() const { return _values[std::min(_depth, _values.size() - 1)]; }

    // Depth counts on past the 16 slots while the last slot is overwritten, so closing tags still
    // pair with opening ones: after 20 pushes it takes 20 pops to get back to the outside value.
    void Push(T value) { _values[std::min(++_depth, _values.size() - 1)] = value; }
    void Pop() { _depth -= _depth > 0 ? 1 : 0; }

private:
    std::array<T, 16> _values{};
    size_t _depth = 0;
};

std::string_view Unquote(std::string_view value) {
    // The size check keeps a lone quote mark from serving as both ends. Quotes that do not match
    // stay in the value.
    const bool isQuoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ReadColor(std::string_view value) {
    constexpr std::pair<std::string_view, Color> kNamed[] = {
        {"white", Color::White()}, {"black", Color::Black()}, {"grey", Color::Gray()},     {"red", Color::Red()},
        {"green", Color::Green()}, {"blue", Color::Blue()},   {"yellow", Color::Yellow()}, {"orange", {1, 0.5f, 0}}};
    for (const auto& [name, color] : kNamed) {
        if (Text::EqualsIgnoreCase(name, value)) return color;
    }
    return Color::Parse(value);
}

/// "50%" of the font size, or "24" canvas units.
std::optional<float> ReadScale(std::string_view value, float fontSize) {
    const bool isPercent = value.ends_with('%');
    if (isPercent) value.remove_suffix(1);
    float number = 0;
    const char* end = value.data() + value.size();
    // The number must use up the whole value, so "12px" is refused. An empty value gets past this
    // line with `number` still 0 and fails the test for a positive scale.
    if (std::from_chars(value.data(), end, number).ptr != end) return std::nullopt;
    // At a font size of 48, "24" and "50%" both give 0.5. A font size of 0 makes the quotient
    // infinite or NaN, which the next line refuses.
    const float scale = number / (isPercent ? 100 : fontSize);
    return scale > 0 && std::isfinite(scale) ? std::optional(scale) : std::nullopt;
}

class TagReader {
public:
    TagReader(float fontSize, std::vector<std::string>& links) : _fontSize(fontSize), _links(links) {}

    StyledCharacter Styled(char32_t code) const { return {code, _scales.Top(), _colors.Top(), _link}; }

    /// Takes a tag off the front of the markup, if one stands there.
    bool TakeTag(std::string_view& markup) {
        if (!markup.starts_with('<')) return false;
        // A second '<' before any '>' means that the first one is text: in "<<size=50%>" one
        // bracket is shown and the tag after it still works.
        const size_t end = markup.find_first_of("<>", 1);
        if (end == std::string_view::npos || markup[end] != '>') return false;
        const std::string_view tag = markup.substr(1, end - 1);
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) return false;
        // Only an accepted tag is cut off. After a refusal the view must be untouched, because the
        // caller then reads its '<' as a character.
        markup.remove_prefix(end + 1);
        return true;
    }

private:
    bool Open(std::string_view tag) {
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = Unquote(tag.substr(equals + 1));
        if (Text::EqualsIgnoreCase(name, "color")) return Push(_colors, ReadColor(value));
        if (Text::EqualsIgnoreCase(name, "size")) return Push(_scales, ReadScale(value, _fontSize));
        if (!Text::EqualsIgnoreCase(name, "link")) return false;
        // The index of the entry added on the next line. Links do not nest: a new one replaces the
        // one that is open, and any closing tag ends it.
        _link = static_cast<int>(_links.size());
        _links.emplace_back(value);
        return true;
    }

    bool Close(std::string_view name) {
        if (Text::EqualsIgnoreCase(name, "color")) {
            _colors.Pop();
        } else if (Text::EqualsIgnoreCase(name, "size")) {
            _scales.Pop();
        } else if (Text::EqualsIgnoreCase(name, "link")) {
            _link = -1;
        } else {
            return false;
        }
        return true;
    }

    template <class T, class Value>
    static bool Push(TagStack<T>& stack, const std::optional<Value>& value) {
        if (value) stack.Push(*value);
        // False for an unreadable value makes the whole tag show as text. Its closing tag is still
        // swallowed.
        return value.has_value();
    }

    float _fontSize;
    std::vector<std::string>& _links;
    TagStack<float> _scales{1};
    TagStack<std::optional<Color>> _colors{std::nullopt};
    int _link = -1;
};

char32_t TakeEscapedCharacter(std::string_view& markup) {
    // This runs after TakeTag has declined, so the '<' from an entity cannot open a tag:
    // "&lt;size=50%>" shows as "<size=50%>".
    for (const auto& [entity, code] : {std::pair<std::string_view, char32_t>{"&lt;", '<'}, {"&gt;", '>'}}) {
        if (!markup.starts_with(entity)) continue;
        markup.remove_prefix(entity.size());
        return code;
    }
    return TakeCharacter(markup);
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const char* next = text.data();
    try {
        const char32_t code = utf8::next(next, text.data() + text.size());
        text.remove_prefix(static_cast<size_t>(next - text.data()));
        return code;
    } catch (const utf8::exception&) {
        // Skipping one byte guarantees progress, which the loops over the text need in order to
        // end. A three-byte sequence cut off after two bytes gives two replacement characters.
        text.remove_prefix(1);
        return U'\uFFFD';
    }
}

// Sizes in canvas units are stored as multiples of this `fontSize`, so a layout at another size
// scales those characters along with the rest.
void RichText::Parse(std::string_view markup, float fontSize) {
    characters.clear();
    links.clear();
    TagReader tags(fontSize, links);
    while (!markup.empty()) {
        if (!tags.TakeTag(markup)) characters.push_back(tags.Styled(TakeEscapedCharacter(markup)));
    }
}

void RichText::SetPlain(std::string_view text) {
    characters.clear();
    links.clear();
    while (!text.empty()) characters.emplace_back().code = TakeCharacter(text);
}
