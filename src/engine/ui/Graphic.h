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

    /// Whether world canvases that keep apart keep clear of it while it shows, as of a panel of the HUD: for what comes
    /// over the view for a moment, as blood on the lens does.
    bool IsKeptClear() const { return _isKeptClear; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color = Color::White();
    bool _blocksTouch = false;
    bool _isKeptClear = false;
};
