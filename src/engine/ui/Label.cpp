/*
 * Answers questions about a label's text through caches that are filled on demand. `Parsed`
 * compares the fields with a copy of what it last parsed, and `Placed` then lays the characters
 * out for the rectangle's present room. One `_layout` serves both placing and measuring, so a
 * measurement unsets `_placedIn` and the next `Placed` builds again. Cells and parsed characters
 * share their indices.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

void Label::Describe(TypeBuilder<Label>& type) {
    type.Base<Graphic>()
        .Field("text", &Label::_text)
        .Field("font", &Label::_font)
        .Field("size", &Label::_fontSize)
        .Field("align", &Label::_alignment)
        .Field("padding", &Label::_padding)
        .Field("wrap", &Label::_wraps)
        .Field("shrink", &Label::_shrink)
        .Field("lineSpacing", &Label::_lineSpacing)
        .Field("letterSpacing", &Label::_letterSpacing)
        .Field("outline", &Label::_outline)
        .Field("outlineColor", &Label::_outlineColor)
        .Field("shadow", &Label::_shadow)
        .Field("shadowColor", &Label::_shadowColor)
        .Field("richText", &Label::_isRichText)
        .Field("visibleCharacters", &Label::_visibleCharacters)
        .Method("SetText", &Label::SetText);
}

const Font& Label::UsedFont() const { return _font ? *_font : Font::Default(); }

TextLayout::Style Label::StyleFor(float width) const {
    return {_fontSize, _lineSpacing, _letterSpacing, _wraps ? width : TextLayout::kUnlimited, PointOf(_alignment).x};
}

// The style is taken at width 0, because the caches below remember their own widths; a change of
// `_wraps` still shows, as it swaps that 0 for `kUnlimited`. Call this before reading
// `_source.face` or `_parsed`.
const RichText& Label::Parsed() const {
    const FontFace* face = &UsedFont().Face();
    const TextLayout::Style style = StyleFor(0);
    if (_source.text == _text && _source.face == face && _source.style == style && _source.isRichText == _isRichText) {
        return _parsed;
    }

    _source.text = _text;
    _source.face = face;
    _source.style = style;
    _source.isRichText = _isRichText;
    _placedIn.reset();
    _contentWidth.reset();
    _contentAtWidth.reset();
    if (_isRichText) {
        _parsed.Parse(_text, _fontSize);
    } else {
        _parsed.SetPlain(_text);
    }
    return _parsed;
}

const TextLayout& Label::Placed() const {
    const RichText& text = Parsed();
    const Vector2 room = Rectangle().Size() - _padding.Total();
    if (_placedIn != room) {
        // A size of 36 with a shrink of 0.5 may go down to 18, but nothing goes below 1.
        const float smallest = std::max(_fontSize * _shrink, 1.0f);
        _layout.BuildToFit(text.characters, *_source.face, StyleFor(room.x), room, smallest);
        _placedIn = room;
    }
    return _layout;
}

float Label::ContentWidth() const {
    const RichText& text = Parsed();
    if (!_contentWidth) {
        _layout.Build(text.characters, *_source.face, StyleFor(TextLayout::kUnlimited));
        _placedIn.reset();
        _contentWidth = _layout.Size().x;
    }
    return *_contentWidth + _padding.Total().x;
}

// Remembers one width only, so asking for two widths in turn builds the layout each time.
float Label::ContentHeight(float width) const {
    const RichText& text = Parsed();
    width -= _padding.Total().x;
    if (!_contentAtWidth || _contentAtWidth->x != width) {
        _layout.Build(text.characters, *_source.face, StyleFor(width));
        _placedIn.reset();
        _contentAtWidth = {width, _layout.Size().y};
    }
    return _contentAtWidth->y + _padding.Total().y;
}

Rect Label::TextBounds() const {
    const Vector2 size = Placed().Size();
    const Rect room = _padding.Shrink(Rectangle().LocalRect());
    // Text larger than the room makes the difference negative: 140 wide in a room of 100, aligned
    // at 0.5, starts 20 to the left of it.
    const Vector2 min = room.Min() + Vector2::Scale(room.Size() - size, PointOf(_alignment));
    return Rect::FromMinMax(min, min + size);
}

Vector2 Label::Origin() const {
    const Rect bounds = TextBounds();
    return {bounds.x, bounds.YMax()};
}

int Label::CharacterCount() const { return static_cast<int>(Parsed().characters.size()); }

int Label::LinkAt(Vector2 screenPoint, const Camera* camera) const {
    const std::optional<Vector2> local = Rectangle().ScreenToLocal(screenPoint, camera);
    if (!local) return -1;
    const Vector2 point = *local - Origin();
    const auto cells = Placed().Cells();
    for (size_t i = 0; i < cells.size(); ++i) {
        // `_parsed` is up to date here, since `Origin` and `Placed` have both gone through
        // `Parsed`.
        if (cells[i].Area().Contains(point)) return _parsed.characters[i].link;
    }
    return -1;
}

// Throws on the -1 that `LinkAt` gives for no link, so callers have to test for it first.
const std::string& Label::LinkId(int link) const {
    const auto& links = Parsed().links;
    if (link < 0 || link >= std::ssize(links)) throw IndexError("The label has no link " + std::to_string(link));
    return links[link];
}

int Label::CaretAt(Vector2 screenPoint) const {
    const Vector2 point = Rectangle().ScreenToLocal(screenPoint).value_or(Vector2::Zero()) - Origin();
    const auto cells = Placed().Cells();
    // Finds the first character that is on a line below the point, or on its line with its middle
    // to the right. A point below all the text finds none, which gives the gap after the last
    // character.
    const auto after = std::ranges::find_if(cells, [point](const TextLayout::Cell& cell) {
        return point.y > cell.top || (point.y >= cell.bottom && point.x < cell.Area().Center().x);
    });
    // The character found starts a later line, so the caret steps back to stay on the line pointed
    // at. In "ab", a break and "cd", a point far right of "b" finds "c" at 3 and gives 2, before
    // the break.
    const bool isPastLineEnd = after != cells.begin() && after != cells.end() && point.y > after->top;
    return static_cast<int>(after - cells.begin()) - (isPastLineEnd ? 1 : 0);
}
