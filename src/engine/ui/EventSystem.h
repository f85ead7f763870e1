#pragma once

#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerRoute.h"
#include "engine/ui/UiOrder.h"

class KeyThumb;

/// Sends each finger's down, drag, up and click to the UI under it, before the frame's hooks. Nothing on a canvas is
/// touched without one. Disabling it lifts every finger, with no click.
class EventSystem : public Component {
public:
    /// The oldest enabled one, which alone works; or null.
    static EventSystem* Current();

    /// What a finger at this pixel would land on, or null.
    SceneObject* HitAt(Vector2 screenPoint);

    /// The engine calls this on the current one, once a frame.
    void RouteInput();

private:
    struct Thumb {
        Ref<KeyThumb> keys;
        PointerRoute route;
        /// Half the size of the stick's base, in pixels.
        Vector2 reach;
        int appearance;
    };

    void OnEnable() override;
    void OnDisable() override;

    void ReadTouches();
    void RouteTouch(const Touch& touch);
    void PressThumb(KeyThumb& keys);
    void MoveThumb(Thumb& thumb);
    void RouteWheel();
    bool IsTaken(const PointerRoute& route) const;
    void CancelAll();

    UiOrder _order;
    std::vector<Touch> _touches;
    std::vector<PointerRoute> _fingers;
    std::vector<Thumb> _thumbs;
    bool _isRouting = false;
};
