#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "debug/gui/GuiStyle.h"
#include "engine/core/Event.h"
#include "engine/math/Rect.h"

/// The immediate-mode GUI of the debug tools, which lies over everything else. It starts on first use, and costs
/// nothing until then. Rectangles are in pixels from the top left of the display, or of a scroll view's content.
namespace Gui {

/// Back to front.
enum class Layer { Readouts, Menu };

/// Raised once a frame, with the UI's events. Only its subscribers may draw; texts can be measured at any time.
Event<>& OnDraw(Layer layer);

/// Holds for all that is drawn next. Each layer starts from the defaults.
struct State {
    Color color = Color::White();
    Color backgroundColor{0, 0, 0, 0.5f};
    bool isEnabled = true;
    GuiSkin skin;
};
State& Current();

/// The font of this family for a style, or the default one when the content has none.
std::string FindFont(std::string_view family);

/// Unwrapped.
Vector2 TextSize(std::string_view text, const GuiStyle& style);
float TextHeight(std::string_view text, const GuiStyle& style, float width);

void Label(Rect rect, std::string_view text, const GuiStyle& style);
/// A label on the background colour.
void Box(Rect rect, std::string_view text, const GuiStyle& style = {});
/// True in the frame in which a finger that went down on it is lifted there.
bool Button(Rect rect);
/// Shows in `view` what `drawContent` draws within `content`. The address of `scroll` tells one view from another.
void ScrollView(Rect view, Vector2& scroll, Rect content, const std::function<void()>& drawContent);

}  // namespace Gui
