#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

class Painter;
class RectTransform;
struct UiState;

/// A component that takes part in laying out or drawing its object's rectangle.
class UiElement : public Component {
public:
    /// Added, filling its parent, where the object has none.
    RectTransform& Rectangle() const;

protected:
    void OnCreate() override;
    void OnEnable() override {}
    void OnDisable() override {}
    void OnDestroy() override {}

private:
    friend class RectTransform;
    friend class UiOrder;
    friend class UiDrawing;

    /// The room that what it shows would like; asked only where the rectangle has no size of its own.
    virtual float ContentWidth() const { return 0; }
    virtual float ContentHeight(float /*width*/) const { return 0; }

    /// Once a frame, after its own rectangle is placed and before those below it are.
    virtual void Arrange() {}

    /// Changes what its object and all below it inherit.
    virtual void Affect(UiState&) const {}

    virtual void Paint(Painter&) {}

    mutable Ref<RectTransform> _rectangle;
};
