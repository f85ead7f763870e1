#include "debug/gui/Gui.h"

#include <imgui.h>

#include "debug/gui/GuiMath.h"
#include "debug/gui/GuiSystem.h"
#include "debug/gui/GuiText.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Gui {
namespace {

constexpr float kButtonRounding = 4;
constexpr Color kHandleColor{0.55f, 0.6f, 0.68f};

Rect OnScreen(Rect rect) {
    const Vector2 min = rect.Min() + GuiSystem::Get().Origin();
    return {min.x, min.y, rect.width, rect.height};
}

void Fill(Rect onScreen, Color color, float rounding = 0) {
    ImGui::GetWindowDrawList()->AddRectFilled(ToImGui(onScreen.Min()), ToImGui(onScreen.Max()),
                                              ToImGui(color * Current().color), rounding);
}

GuiText TextIn(const GuiStyle& style) { return {style, GuiSystem::Get().FontFor(style)}; }

void ApplySkin(const GuiSkin& skin) {
    ImGuiStyle& style = ImGui::GetStyle();
    style.ScrollbarSize = std::max(1.f, skin.scrollBarThickness);
    style.GrabMinSize = std::max(1.f, skin.sliderThickness);
    style.Colors[ImGuiCol_ScrollbarGrab] = ImGui::ColorConvertU32ToFloat4(ToImGui(kHandleColor));
}

/// The open view follows the caller's position when that was changed, and leads it otherwise.
void ExchangeScroll(Vector2& scroll) {
    ImGuiStorage& storage = *ImGui::GetStateStorage();
    const ImGuiID x = ImGui::GetID("x");
    const ImGuiID y = ImGui::GetID("y");
    if (scroll == Vector2{storage.GetFloat(x), storage.GetFloat(y)}) {
        scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    } else {
        ImGui::SetScrollX(scroll.x);
        ImGui::SetScrollY(scroll.y);
    }
    storage.SetFloat(x, scroll.x);
    storage.SetFloat(y, scroll.y);
}

}  // namespace

Event<>& OnDraw(Layer layer) { return GuiSystem::Get().OnDraw(layer); }

State& Current() { return GuiSystem::Get().CurrentState(); }

std::string FindFont(std::string_view family) {
    const std::string path = "fonts/" + Text::Replace(family, " ", "");
    return Content::FindFile(path, GuiFonts::kExtension) ? path : GuiStyle().font;
}

Vector2 TextSize(std::string_view text, const GuiStyle& style) { return TextIn(style).Measure(text, Math::kInfinity); }

float TextHeight(std::string_view text, const GuiStyle& style, float width) {
    return TextIn(style).Measure(text, width).y;
}

void Label(Rect rect, std::string_view text, const GuiStyle& style) {
    const Rect onScreen = OnScreen(rect);
    TextIn(style).Draw(*ImGui::GetWindowDrawList(), onScreen, text, Current().color);
}

void Box(Rect rect, std::string_view text, const GuiStyle& style) {
    Fill(OnScreen(rect), Current().backgroundColor);
    Label(rect, text, style);
}

bool Button(Rect rect) {
    const Rect onScreen = OnScreen(rect);
    if (rect.width <= 0 || rect.height <= 0) return false;
    bool isPressed = false;
    bool isHeld = false;
    if (Current().isEnabled) {
        ImGui::SetCursorScreenPos(ToImGui(onScreen.Min()));
        ImGui::PushID(GuiSystem::Get().NextControlId());
        isPressed = ImGui::InvisibleButton("button", ToImGui(rect.Size()));
        isHeld = ImGui::IsItemActive();
        ImGui::PopID();
    }
    Fill(onScreen, isHeld ? Current().skin.pressedColor : Current().skin.buttonColor, kButtonRounding);
    return isPressed;
}

void ScrollView(Rect view, Vector2& scroll, Rect content, const std::function<void()>& drawContent) {
    GuiSystem& system = GuiSystem::Get();
    const Vector2 outerOrigin = system.Origin();
    ApplySkin(Current().skin);
    ImGui::SetCursorScreenPos(ToImGui(view.Min() + outerOrigin));
    ImGui::SetNextWindowContentSize(ToImGui(Vector2::Max(content.Size(), Vector2::One())));
    ImGui::BeginChild(ImGui::GetID(&scroll), ToImGui(view.Size()), false, ImGuiWindowFlags_HorizontalScrollbar);
    ExchangeScroll(scroll);
    system.SetOrigin(FromImGui(ImGui::GetCursorScreenPos()) - content.Min());
    Log::Guard(nullptr, drawContent);
    system.SetOrigin(outerOrigin);
    ImGui::EndChild();
}

}  // namespace Gui
