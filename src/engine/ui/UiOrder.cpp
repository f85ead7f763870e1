/*
 * Flattens the trees under the root canvases into one list sorted from back to front, which serves
 * both drawing and hit tests. Collect gathers the roots, walks each tree while handing the
 * inherited state down, and then sorts; HitAt reads the same list backwards. Entries point into
 * the vector of roots, so both vectors are refilled together and a result lasts until the next
 * call.
 */
#include "engine/ui/UiOrder.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace {

bool CatchesFingers(const Component& component) {
    if (!component.IsActiveAndEnabled()) return false;
    if (dynamic_cast<const IPressHandler*>(&component) || dynamic_cast<const IClickHandler*>(&component) ||
        dynamic_cast<const IDragHandler*>(&component)) {
        return true;
    }
    const auto* graphic = dynamic_cast<const Graphic*>(&component);
    return graphic && graphic->BlocksTouch();
}

bool CatchesFingers(const SceneObject& object) {
    for (const Component* component : object.Components()) {
        if (CatchesFingers(*component)) return true;
    }
    return false;
}

bool IsHit(const UiOrder::Entry& entry, Vector2 screenPoint) {
    const RectTransform& rectangle = *entry.rectangle;
    // The test of state and components comes before the geometry, so rectangles that cannot catch
    // a touch cost no projection.
    if (!entry.state.isTouchable || !CatchesFingers(rectangle.Object())) return false;
    if (!rectangle.ContainsScreenPoint(screenPoint)) return false;
    if (!entry.state.clip) return true;
    // The value is taken without a check because the point was just found inside the rectangle.
    // The clip is measured in the root canvas's space, hence the second step.
    const Vector3 world = rectangle.ScreenToWorld(screenPoint).value();
    return entry.state.clip->Contains(entry.root->canvasFromWorld.MultiplyPoint(world).XY());
}

}  // namespace

std::span<const UiOrder::Entry> UiOrder::Collect(Space space) {
    // All roots must be in place before the first visit: entries and states keep pointers to them,
    // and a growing vector would move them.
    CollectRoots(space);
    _entries.clear();
    for (const Root& root : _roots) {
        UiState state;
        state.canvasFromWorld = &root.canvasFromWorld;
        Visit(root.canvas->Object(), root, state);
    }
    // False sorts before true, so world canvases come first. Distance is negated to put the far
    // ones behind: 10 and 3 become -10 and -3. The sequence settles ties in the order of the
    // visit, which keeps parents behind their children although the sort is not stable.
    std::ranges::sort(_entries, {}, [](const Entry& entry) {
        return std::tuple(entry.root->isDrawnOnScreen, entry.state.order, -entry.root->distance, entry.sequence);
    });
    return _entries;
}

void UiOrder::CollectRoots(Space space) {
    _roots.clear();
    for (Canvas* canvas : Engine::Get<UiRegistry>().canvases) {
        if (!canvas->IsRoot() || canvas->IsCovered()) continue;
        const SceneObject& object = canvas->Object();
        const bool isOnScreen = canvas->Mode() != CanvasMode::World;
        const bool isDrawnOnScreen = isOnScreen || canvas->IsDrawnOverScreen();
        // Skips the canvases of the space that was not asked for; Both equals neither value, so it
        // skips none.
        if (space == (isDrawnOnScreen ? Space::World : Space::Screen)) continue;
        const Camera* camera = canvas->EventCamera();
        if (!isOnScreen && !camera) continue;
        const float distance = isOnScreen ? 0 : Vector3::Distance(camera->Object().Position(), object.Position());
        _roots.push_back({canvas, object.WorldMatrix().Inverse(), isOnScreen, isDrawnOnScreen, distance});
    }
}

// The state is passed by value, so what one child changes does not reach its siblings.
void UiOrder::Visit(const SceneObject& object, const Root& root, UiState state) {
    if (auto* rectangle = object.GetComponent<RectTransform>()) {
        // Returning here leaves out everything below a disabled nested canvas too.
        if (rectangle->_canvas && !rectangle->_canvas->IsEnabled()) return;
        for (const UiElement* element : rectangle->_elements) {
            if (element && element->IsEnabled()) element->Affect(state);
        }
        _entries.push_back({rectangle, &root, state, _entries.size()});
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) Visit(*child, root, state);
    }
}

RectTransform* UiOrder::HitAt(Vector2 screenPoint) {
    for (const Entry& entry : Collect(Space::Both) | std::views::reverse) {
        if (IsHit(entry, screenPoint)) return entry.rectangle;
    }
    return nullptr;
}
