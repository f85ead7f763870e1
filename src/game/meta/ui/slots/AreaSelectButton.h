/*
 * Declares the button for one home-base area, with an on and an off look.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

class HomeBaseArea;
class Label;

/// One area's button on the upgrade info screen.
class AreaSelectButton : public Component {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[AreaSelectButton] ";

    static void Describe(TypeBuilder<AreaSelectButton>& type);

    // Has to come before a press, which hands on the area stored here.
    void Configure(HomeBaseArea* area);
    void ToggleOn(bool isOn);
    void OnBtnPressed();

private:
    Ref<Label> _areaNameText;
    Ref<SceneObject> _bg;
    Color _textColourOn;
    Color _textColourOff;

    // Set by Configure at run time, so Describe does not list it.
    Ref<HomeBaseArea> _area;
};
