#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "game/missions/Mission.h"

class Image;
class Label;
class RectTransform;
class Sprite;

/// A pointer on the screen's edge, drawn pointing up. The marker layer places and turns it.
class PositionMarker : public Component {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[PositionMarker] ";

    static void Describe(TypeBuilder<PositionMarker>& type);

    void Configure(const Mission::MissionStepObjective& objective);
    /// Draws the pin that far from where the marker stands, in its parent's units, so that it keeps off others.
    void ShowPinAt(Vector2 slide);
    /// Draws the pin for so many targets that lie one way: its icon for one, the number for more, and nothing for none,
    /// when another pin counts this one's target.
    void ShowCount(int targets);

    RectTransform* _pRect() const { return _rect; }
    RectTransform* _pPointerRect() const { return _pointerRect; }

private:
    Ref<RectTransform> _rect;
    Ref<RectTransform> _pointerRect;
    Ref<Image> _pointerImg;
    Ref<Image> _icon;
    Color _explosiveColour;
    Color _clockColour;
    Color _cashColour;
    Ref<Sprite> _explosiveIcon;
    Ref<Sprite> _clockIcon;
    Ref<Sprite> _cashIcon;
    Ref<Label> _countText;
    int _shownCount = 1;
    bool _showsIcon = true;
};
