#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

struct Patch;

/// The way in which an image grows as its fill amount rises. Both turns start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };
void Describe(EnumBuilder<FillDirection>& type);

/// A sprite, or without one a plain block of colour.
class Image : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    Sprite* GetSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }

    /// How much of it shows, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? Math::Clamp01(amount) : 0; }
    void SetFillDirection(FillDirection direction) { _fillDirection = direction; }

private:
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Paint(Painter& painter) override;

    Vector2 NaturalSize() const;
    void PaintWhole(Painter& painter, Rect area) const;
    void PaintSliced(Painter& painter, Rect area) const;
    /// Draws as much of a piece of the image as the fill lets through.
    void PaintPiece(Painter& painter, Rect piece, const Patch& patch, Rect whole) const;

    Ref<Sprite> _sprite;
    float _fillAmount = 1;
    FillDirection _fillDirection = FillDirection::Right;
    bool _keepsAspect = false;
    float _borderScale = 1;
    /// A sliced image leaves out its middle, which costs its pixels on the screen even where it is clear.
    bool _isHollow = false;
};
