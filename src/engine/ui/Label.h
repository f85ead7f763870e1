#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Anchoring.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

class Camera;
class Font;
class FontFace;

/// Text in a rectangle, with `<color>`, `<size>` and `<link>` tags. Every query answers for the text as it is now.
class Label : public Graphic {
public:
    static constexpr int kAllCharacters = -1;

    static void Describe(TypeBuilder<Label>& type);

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text) { _text = text; }

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    /// When off, tags show as they are written.
    void SetRichText(bool isRichText) { _isRichText = isRichText; }

    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color) { _outlineColor = color; }
    void SetOutlineWidth(float width) { _outline = width; }

    /// Blanks and line breaks count; tags do not.
    int CharacterCount() const;

    /// Only the first so many are drawn, each where it stands in the whole text.
    int VisibleCharacters() const { return _visibleCharacters; }
    void SetVisibleCharacters(int count) { _visibleCharacters = count; }

    /// The index of the link under a point of the screen, or -1.
    int LinkAt(Vector2 screenPoint, const Camera* camera = nullptr) const;
    const std::string& LinkId(int link) const;

    /// The gap between characters that is nearest to a point of the screen.
    int CaretAt(Vector2 screenPoint) const;
    /// Draws a caret before the character of this index.
    void ShowCaret(std::optional<int> index) { _caret = index; }

    /// The room that the text takes, in the object's own space. It may stick out of the rectangle.
    Rect TextBounds() const;

private:
    /// All that parsing and measuring depend on, to tell when content or a clip has written a field.
    struct Source {
        std::string text;
        const FontFace* face = nullptr;
        TextLayout::Style style;
        bool isRichText = false;
    };

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Paint(Painter& painter) override;

    const Font& UsedFont() const;
    TextLayout::Style StyleFor(float width) const;
    const RichText& Parsed() const;
    const TextLayout& Placed() const;
    /// The top left corner of the text in the object's own space.
    Vector2 Origin() const;

    enum class Coat { Shadow, Outline, Face };
    Color ColorOf(const StyledCharacter& character, Coat coat) const;
    void PaintCoat(Painter& painter, Coat coat) const;
    void PaintCaret(Painter& painter) const;

    std::string _text;
    Ref<Font> _font;
    float _fontSize = 36;
    Alignment _alignment = Alignment::Center;
    Insets _padding;
    bool _wraps = true;
    /// The least fraction of the font size that it takes to fit.
    float _shrink = 0.5f;
    float _lineSpacing = 1.2f;
    float _letterSpacing = 0;
    float _outline = 0;
    Color _outlineColor = Color::Black();
    Vector2 _shadow;
    Color _shadowColor{0, 0, 0, 0.5f};
    bool _isRichText = true;
    int _visibleCharacters = kAllCharacters;
    std::optional<int> _caret;

    mutable Source _source;
    mutable RichText _parsed;
    mutable TextLayout _layout;
    /// What `_layout` was built for, and the answers last given to layouts; each is unset when the source changes.
    mutable std::optional<Vector2> _placedIn;
    mutable std::optional<float> _contentWidth;
    mutable std::optional<Vector2> _contentAtWidth;
};
