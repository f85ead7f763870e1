#include "debug/gui/GuiText.h"

#include <cfloat>

#include <imgui.h>

#include "debug/gui/GuiMath.h"
#include "engine/core/Text.h"
#include "engine/ui/text/RichText.h"

namespace {

constexpr float kLineSpacing = 1.15f;

/// The next call overwrites the result.
const std::vector<StyledCharacter>& Styled(std::string_view line, float fontSize) {
    static RichText parsed;
    parsed.Parse(line, fontSize);
    return parsed.characters;
}

float AdvanceOf(const ImFont& font, float size, char32_t code) {
    return font.GetCharAdvance(static_cast<ImWchar>(code)) * size / font.FontSize;
}

}  // namespace

GuiText::GuiText(const GuiStyle& style, const ImFont& font)
    : _style(style),
      _font(font),
      _size(static_cast<float>(std::max(1, style.fontSize))),
      _lineHeight(std::ceil(_size * kLineSpacing)) {}

Vector2 GuiText::Measure(std::string_view text, float width) const {
    Vector2 size;
    while (!text.empty()) size = {std::max(size.x, WidthOf(TakeLine(text, width))), size.y + _lineHeight};
    return size;
}

void GuiText::Draw(ImDrawList& list, Rect rect, std::string_view text, Color tint) const {
    const Vector2 anchor = PointOf(_style.alignment);
    float y = rect.y;
    if (anchor.y < 1) y += (rect.height - Measure(text, rect.width).y) * (1 - anchor.y);
    for (; !text.empty() && y < list.GetClipRectMax().y; y += _lineHeight) {
        const std::string_view line = TakeLine(text, rect.width);
        if (y + _lineHeight < list.GetClipRectMin().y) continue;
        DrawLine(list, {rect.x + (rect.width - WidthOf(line)) * anchor.x, y}, line, tint);
    }
}

std::string_view GuiText::TakeLine(std::string_view& text, float width) const {
    std::string_view line = text.substr(0, text.find('\n'));
    if (!_style.wraps || HasTags(line) || WidthOf(line) <= width) {
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (text.starts_with('\r')) text.remove_prefix(1);
        return line;
    }
    const char* end =
        _font.CalcWordWrapPositionA(_size / _font.FontSize, line.data(), line.data() + line.size(), width);
    line = line.substr(0, std::max<size_t>(1, end - line.data()));
    text = Text::TrimStart(text.substr(line.size()), " ");
    return line;
}

bool GuiText::HasTags(std::string_view line) const { return _style.isRichText && Text::Contains(line, "</"); }

float GuiText::WidthOf(std::string_view line) const {
    if (!HasTags(line)) return _font.CalcTextSizeA(_size, FLT_MAX, 0, line.data(), line.data() + line.size()).x;
    float width = 0;
    for (const StyledCharacter& character : Styled(line, _size)) width += AdvanceOf(_font, _size, character.code);
    return width;
}

void GuiText::DrawLine(ImDrawList& list, Vector2 at, std::string_view line, Color tint) const {
    if (!HasTags(line)) {
        const ImU32 color = ToImGui(_style.textColor * tint);
        return list.AddText(&_font, _size, ToImGui(at), color, line.data(), line.data() + line.size());
    }
    for (const StyledCharacter& character : Styled(line, _size)) {
        const ImU32 color = ToImGui(character.color.value_or(_style.textColor) * tint);
        _font.RenderChar(&list, _size, ToImGui(at), color, static_cast<ImWchar>(character.code));
        at.x += AdvanceOf(_font, _size, character.code);
    }
}
