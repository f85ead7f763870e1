/*
 * Ties a button to a home-base area, shows the area's name in capitals, and hands the area to the
 * upgrade info screen on a press. A press does not change the button's own look; that takes a call
 * to ToggleOn.
 */
#include "game/meta/ui/slots/AreaSelectButton.h"

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "game/meta/homebase/HomeBaseArea.h"
#include "game/meta/ui/Widgets.h"
#include "game/meta/ui/screens/ScreenBaseUpgradeInfo.h"

void AreaSelectButton::Describe(TypeBuilder<AreaSelectButton>& type) {
    type.Field("_areaNameText", &AreaSelectButton::_areaNameText)
        .Field("_bg", &AreaSelectButton::_bg)
        .Field("_textColourOn", &AreaSelectButton::_textColourOn)
        .Field("_textColourOff", &AreaSelectButton::_textColourOff)
        .Method("OnBtnPressed", &AreaSelectButton::OnBtnPressed);
}

// A null area replaces the stored one, but the label keeps its earlier words.
void AreaSelectButton::Configure(HomeBaseArea* area) {
    _area = area;
    if (area) Widgets::SetText(_areaNameText, Text::ToUpper(area->_pName()));
}

void AreaSelectButton::ToggleOn(bool isOn) {
    Widgets::Show(_bg, isOn);
    Widgets::SetColor(_areaNameText, isOn ? _textColourOn : _textColourOff);
}

void AreaSelectButton::OnBtnPressed() {
    if (auto* screen = ScreenBaseUpgradeInfo::_pInstance()) screen->OnAreaButtonPressed(_area);
}
