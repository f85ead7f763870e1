#pragma once

#include <array>
#include <optional>

#include "debug/gui/Gui.h"
#include "debug/gui/GuiFonts.h"
#include "engine/render/DrawList.h"

class Engine;
struct ImDrawData;

/// Runs Dear ImGui: feeds it the fingers, lets the subscribers draw, and hands the result to the renderer.
class GuiSystem {
public:
    /// Adds it to the engine on first use.
    static GuiSystem& Get();

    explicit GuiSystem(Engine& engine);
    ~GuiSystem();
    GuiSystem(const GuiSystem&) = delete;
    GuiSystem& operator=(const GuiSystem&) = delete;

    Event<>& OnDraw(Gui::Layer layer) { return _layers[static_cast<size_t>(layer)]; }
    Gui::State& CurrentState() { return _state; }
    ImFont& FontFor(const GuiStyle& style) { return _fonts.Find(style, _isInPass); }
    int NextControlId() { return ++_controlCount; }

    /// Where (0, 0) lies on the screen. Throws `InvalidOperationError` outside a pass.
    Vector2 Origin() const;
    void SetOrigin(Vector2 origin) { _origin = origin; }

private:
    void RunPass();
    void FeedInput();
    void DrawLayers();
    void FillList(const ImDrawData& data);

    std::array<Event<>, 2> _layers;
    GuiFonts _fonts;
    DrawList _list;
    Gui::State _state;
    Vector2 _origin;
    /// The finger that works the controls: one that went down alone.
    std::optional<int> _finger;
    int _controlCount = 0;
    bool _isInPass = false;
};
