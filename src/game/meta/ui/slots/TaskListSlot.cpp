/*
 * Builds a line for each objective of a step by cloning a template, and keeps a lookup from the
 * objective's address to its line so that later events can find it. Configure adds lines without
 * removing earlier ones, so OnReturnToPool has to run before the slot is filled again.
 */
#include "game/meta/ui/slots/TaskListSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/meta/ui/Widgets.h"
#include "game/meta/ui/slots/ObjectiveText.h"

void TaskListSlot::Describe(TypeBuilder<TaskListSlot>& type) {
    type.Field("_amountText", &TaskListSlot::_amountText)
        .Field("_textTemplate", &TaskListSlot::_textTemplate)
        .Field("_objectiveRoot", &TaskListSlot::_objectiveRoot)
        .Field("_bgImg", &TaskListSlot::_bgImg)
        .Field("_midBg", &TaskListSlot::_midBg)
        .Field("_bottomBg", &TaskListSlot::_bottomBg);
}

void TaskListSlot::Configure(const Mission::MissionStep& missionStep, bool isLast) {
    for (const auto& objective : missionStep._objectives) AddLine(objective);
    Widgets::SetSprite(_bgImg, isLast ? _bottomBg : _midBg);
}

void TaskListSlot::AddLine(const Mission::MissionStepObjective& objective) {
    // Without a template or a root no line is made, and later events for the objective find
    // nothing to change.
    if (!_textTemplate || !_objectiveRoot) return;
    ObjectiveText& line = Instantiate(*_textTemplate, &_objectiveRoot->Object());
    // OnInstantiated switches the template off, so its clone is switched on here.
    line.Object().SetActive(true);
    line.Configure(objective);
    // The key is an address, so Configure needs the mission's own step: the objectives of a copy
    // would not match those in later events.
    _objectiveToTextLookup.Set(&objective, &line);
}

void TaskListSlot::OnMissionStepStart() {
    for (const auto& [objective, line] : _objectiveToTextLookup) line->SetActive();
}

void TaskListSlot::OnStepObjectiveComplete(const Mission::MissionStepObjective& objective) {
    if (const auto* line = _objectiveToTextLookup.Find(&objective)) (*line)->Complete();
}

void TaskListSlot::OnObjectiveAmountChanged(const Mission::MissionStepObjective& objective,
                                            std::string_view amountText) {
    if (const auto* line = _objectiveToTextLookup.Find(&objective)) (*line)->SetAmountText(amountText);
}

void TaskListSlot::UpdateAmountText(std::string_view amountText) { Widgets::SetText(_amountText, amountText); }

void TaskListSlot::OnInstantiated(PrefabPool* /*pool*/) {
    if (_textTemplate) _textTemplate->Object().SetActive(false);
}

/// At once, as the slot may be filled again within this frame.
void TaskListSlot::OnReturnToPool() {
    // The lines go before the lookup is cleared, as it is the slot's own record of what to
    // destroy.
    for (const auto& [objective, line] : _objectiveToTextLookup) DestroyNow(&line->Object());
    _objectiveToTextLookup.Clear();
}
