/*
 * Writes a task's words in capitals and takes the line from waiting to active to complete.
 * Configure decides whether the line may have a pin, SetActive shows it, and Complete puts the
 * tick in its place.
 */
#include "game/meta/ui/slots/ObjectiveText.h"

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "game/meta/ui/Widgets.h"

void ObjectiveText::Describe(TypeBuilder<ObjectiveText>& type) {
    type.Field("_activeColour", &ObjectiveText::_activeColour)
        .Field("_completeColour", &ObjectiveText::_completeColour)
        .Field("_text", &ObjectiveText::_text)
        .Field("_amountText", &ObjectiveText::_amountText)
        .Field("_tick", &ObjectiveText::_tick)
        .Field("_pin", &ObjectiveText::_pin);
}

void ObjectiveText::Configure(const Mission::MissionStepObjective& objective) {
    Widgets::SetText(_text, Text::ToUpper(objective._objectiveText));
    // The kinds whose targets the mission controller gives markers.
    _isPinned = objective._type == eMissionType::RESCUE || objective._type == eMissionType::GATHER_RESOURCES ||
                objective._type == eMissionType::REACH_LOCATION;
    // Even a line that may have a pin waits for SetActive to show it.
    Widgets::Show(_pin, false);
}

void ObjectiveText::SetAmountText(std::string_view amountText) { Widgets::SetText(_amountText, amountText); }

void ObjectiveText::SetActive() {
    Widgets::SetColor(_text, _activeColour);
    // If the task was completed before its step became active, the pin stays off.
    Widgets::Show(_pin, _isPinned && !_isComplete);
}

void ObjectiveText::Complete() {
    // Configure does not set this back, so a line serves one objective.
    _isComplete = true;
    Widgets::SetColor(_text, _completeColour);
    Widgets::Show(_pin, false);
    Widgets::Show(_tick, true);
    if (_amountText) _amountText->Object().SetActive(false);
}
