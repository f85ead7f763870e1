#include "game/meta/ui/slots/ObjectiveText.h"

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "game/meta/ui/Widgets.h"

void ObjectiveText::Describe(TypeBuilder<ObjectiveText>& type) {
    type.Field("_activeColour", &ObjectiveText::_activeColour)
        .Field("_completeColour", &ObjectiveText::_completeColour)
        .Field("_text", &ObjectiveText::_text)
        .Field("_amountText", &ObjectiveText::_amountText)
        .Field("_tick", &ObjectiveText::_tick);
}

void ObjectiveText::Configure(const Mission::MissionStepObjective& objective) {
    Widgets::SetText(_text, Text::ToUpper(objective._objectiveText));
}

void ObjectiveText::SetAmountText(std::string_view amountText) { Widgets::SetText(_amountText, amountText); }

void ObjectiveText::SetActive() { Widgets::SetColor(_text, _activeColour); }

void ObjectiveText::Complete() {
    Widgets::SetColor(_text, _completeColour);
    Widgets::Show(_tick, true);
    if (_amountText) _amountText->Object().SetActive(false);
}
