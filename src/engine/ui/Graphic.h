#pragma once

#include "engine/ui/UiElement.h"

/// Something drawn in a rectangle.
class Graphic : public UiElement {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Keeps fingers from what lies behind it. Otherwise only objects with a pointer handler are touched.
    bool BlocksTouch() const { return _blocksTouch; }
    void SetBlocksTouch(bool blocksTouch) { _blocksTouch = blocksTouch; }

private:
    Color _color = Color::White();
    bool _blocksTouch = false;
};
