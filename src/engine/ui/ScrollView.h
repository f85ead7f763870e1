#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiElement.h"

/// Lets a finger move a content rectangle behind a viewport, its parent. The content coasts when let go and springs
/// back from beyond its ends, on unscaled time. A `Mask` on the viewport hides what sticks out.
class ScrollView : public UiElement, public IPressHandler, public IDragHandler, public IWheelHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    /// Unless set, its own rectangle.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport);

    /// Unless set, the viewport's first child.
    RectTransform* ContentRect() const;
    void SetContentRect(RectTransform* content);

    bool IsHorizontal() const { return _isHorizontal; }
    bool IsVertical() const { return _isVertical; }
    void SetAxes(bool isHorizontal, bool isVertical);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override {}
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { _isDragged = false; }
    void OnWheel(float notches) override;

private:
    void OnDisable() override;
    void OnLateFrame() override;

    bool Scrolls(int axis) const { return axis == 0 ? _isHorizontal : _isVertical; }
    /// How far past its ends the content would be at an anchored position.
    Vector2 Overshoot(const RectTransform& content, Vector2 position) const;
    void Coast(RectTransform& content, float seconds);

    Ref<RectTransform> _viewport;
    Ref<RectTransform> _content;
    bool _isHorizontal = false;
    bool _isVertical = true;

    bool _isDragged = false;
    /// From the finger to the content's anchored position, in the viewport's space.
    Vector2 _grip;
    Vector2 _lastPosition;
    Vector2 _velocity;
};
