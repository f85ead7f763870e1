#pragma once

#include <string_view>

#include "debug/gui/GuiStyle.h"
#include "engine/math/Rect.h"

struct ImDrawList;
struct ImFont;

/// Breaks, measures and draws texts in one style. Good for one call: the font does not outlive the next bake.
class GuiText {
public:
    GuiText(const GuiStyle& style, const ImFont& font);

    Vector2 Measure(std::string_view text, float width) const;
    void Draw(ImDrawList& list, Rect rect, std::string_view text, Color tint) const;

private:
    std::string_view TakeLine(std::string_view& text, float width) const;
    bool HasTags(std::string_view line) const;
    float WidthOf(std::string_view line) const;
    void DrawLine(ImDrawList& list, Vector2 at, std::string_view line, Color tint) const;

    const GuiStyle& _style;
    const ImFont& _font;
    float _size;
    float _lineHeight;
};
