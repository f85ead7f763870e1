#pragma once

#include <string_view>

#include "app/pools/PrefabPool.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "game/missions/Mission.h"

class Image;
class Label;
class ObjectiveText;
class RectTransform;
class Sprite;

/// One step of the task list, with a line for each of its objectives.
class TaskListSlot : public Component, public PrefabPool::IPoolCallbacks {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[TaskListSlot] ";

    static void Describe(TypeBuilder<TaskListSlot>& type);

    void Configure(const Mission::MissionStep& missionStep, bool isLast);
    void OnMissionStepStart();
    /// Both ignore the objectives of other steps.
    void OnStepObjectiveComplete(const Mission::MissionStepObjective& objective);
    void OnObjectiveAmountChanged(const Mission::MissionStepObjective& objective, std::string_view amountText);
    /// Sets a text for the step as a whole.
    void UpdateAmountText(std::string_view amountText);

    /// A step has no mark of its own: its lines show what is done.
    void OnCompleteMissionStep(const Mission::MissionStep& /*missionStep*/) {}
    void ShowTick(bool /*isShown*/) {}

    void OnInstantiated(PrefabPool* pool) override;
    void OnAllocatedFromPool() override {}
    void OnReturnToPool() override;

private:
    void AddLine(const Mission::MissionStepObjective& objective);

    Ref<Label> _amountText;
    Ref<ObjectiveText> _textTemplate;
    Ref<RectTransform> _objectiveRoot;
    Ref<Image> _bgImg;
    Ref<Sprite> _midBg;
    Ref<Sprite> _bottomBg;

    OrderedMap<const Mission::MissionStepObjective*, Ref<ObjectiveText>> _objectiveToTextLookup;
};
