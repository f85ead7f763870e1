#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "game/missions/Mission.h"

class Label;

/// One line of the task list. Until its step starts it keeps the colour that content gave it. While its step runs, a
/// task whose targets the HUD's pins point at shows the pin beside its words, so that a player knows which task the
/// pins serve.
class ObjectiveText : public Component {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ObjectiveText] ";

    static void Describe(TypeBuilder<ObjectiveText>& type);

    void Configure(const Mission::MissionStepObjective& objective);
    void SetAmountText(std::string_view amountText);
    void SetActive();
    /// The tick takes the place of the progress text.
    void Complete();

private:
    Color _activeColour;
    Color _completeColour;
    Ref<Label> _text;
    Ref<Label> _amountText;
    Ref<SceneObject> _tick;
    Ref<SceneObject> _pin;

    bool _isPinned = false;
    bool _isComplete = false;
};
