#include "debug/gui/GuiSystem.h"

#include <cfloat>

#include <imgui.h>

#include "debug/gui/GuiMath.h"
#include "engine/core/Display.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace {

/// Over the game's UI.
constexpr int kDrawOrder = 1000;
/// ImGui refuses a frame that takes no time.
constexpr float kMinDelta = 1e-4f;

/// Between the display's pixels, which count from the bottom, and the GUI's.
Vector2 Flipped(Vector2 point) { return {point.x, Display::Size().y - point.y}; }

DrawVertex ToDrawVertex(const ImDrawVert& vertex) {
    return {Vector3::FromXY(Flipped(FromImGui(vertex.pos))), FromImGui(vertex.uv), FromImGui(vertex.col)};
}

}  // namespace

GuiSystem& GuiSystem::Get() {
    GuiSystem* system = Engine::Find<GuiSystem>();
    return system ? *system : Engine::Current().Add<GuiSystem>(Engine::Current());
}

GuiSystem::GuiSystem(Engine& engine) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    ImGui::GetStyle().WindowPadding = {0, 0};
    ImGui::GetStyle().WindowBorderSize = 0;
    engine.On(FramePhase::UiEvents).Subscribe(this, &GuiSystem::RunPass);
    Graphics::OnDrawScreen().Subscribe(this, [this](DrawQueue& queue) {
        if (!_list.IsEmpty()) queue.Submit(_list, kDrawOrder);
    });
}

GuiSystem::~GuiSystem() {
    Graphics::OnDrawScreen().Unsubscribe(this);
    ImGui::DestroyContext();
}

Vector2 GuiSystem::Origin() const {
    if (!_isInPass) throw InvalidOperationError("The debug GUI can be drawn only from Gui::OnDraw");
    return _origin;
}

void GuiSystem::RunPass() {
    _fonts.Bake();
    FeedInput();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ToImGui(Display::Size()));
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse);
    DrawLayers();
    ImGui::End();
    ImGui::Render();
    FillList(*ImGui::GetDrawData());
}

void GuiSystem::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ToImGui(Display::Size());
    io.DeltaTime = std::max(Time::UnscaledDelta(), kMinDelta);
    io.MouseWheel = Input::Wheel().notches;
    io.MousePos = io.MouseWheel != 0 ? ToImGui(Flipped(Input::Wheel().position)) : ImVec2(-FLT_MAX, -FLT_MAX);
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && Input::TouchCount() == 1) _finger = touch.fingerId;
        if (touch.fingerId != _finger) continue;
        if (touch.phase != TouchPhase::Cancelled) io.MousePos = ToImGui(Flipped(touch.position));
        if (touch.IsOver()) _finger.reset();
    }
    io.MouseDown[0] = _finger.has_value();
}

void GuiSystem::DrawLayers() {
    _isInPass = true;
    _controlCount = 0;
    for (const Event<>& layer : _layers) {
        _state = {};
        Log::Guard(nullptr, [&] { layer.Raise(); });
    }
    _isInPass = false;
}

void GuiSystem::FillList(const ImDrawData& data) {
    _list.Clear();
    _list.SetTexture(_fonts.Atlas());
    for (const ImDrawList* source : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : source->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            _list.SetScissor(Rect::FromMinMax(Flipped({clip.x, clip.w}), Flipped({clip.z, clip.y})));
            const auto corner = [&](unsigned index) {
                return ToDrawVertex(
                    source->VtxBuffer[command.VtxOffset + source->IdxBuffer[command.IdxOffset + index]]);
            };
            for (unsigned i = 0; i < command.ElemCount; i += 3)
                _list.AddTriangle(corner(i), corner(i + 1), corner(i + 2));
        }
    }
}
