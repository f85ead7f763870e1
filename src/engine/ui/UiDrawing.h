#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/UiOrder.h"
#include "engine/ui/paint/Atlas.h"

class Camera;
class Engine;
struct CanvasSurface;

/// Turns the canvases into draw lists, whenever the renderer asks for them.
class UiDrawing {
public:
    explicit UiDrawing(Engine& engine);
    ~UiDrawing();

    void DrawScreen(DrawQueue& queue);
    void DrawWorld(const Camera& camera, DrawQueue& queue);

private:
    void Paint(const UiOrder::Entry& entry, const CanvasSurface& surface);

    Atlas _atlas;
    UiOrder _order;
    DrawList _screenList;
    /// Those that the scene may hide, and those drawn over it.
    DrawList _testedList;
    DrawList _untestedList;
};
