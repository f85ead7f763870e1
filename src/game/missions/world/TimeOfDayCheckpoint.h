#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/missions/MissionController.h"

class CharacterBase;
class InteractionTrigger;
class TimeOfDayData;

/// Moves the day on when the player walks through it in its asset's phase: once if the asset carries lighting, and
/// every time otherwise.
class TimeOfDayCheckpoint : public Component, public MissionController::IMissionSaveable {
public:
    static void Describe(TypeBuilder<TimeOfDayCheckpoint>& type);

    void Load() override;
    void Save() override;
    void DeleteSaveData() override;

    TimeOfDayData* _pData() const { return _data; }

private:
    void OnCreate() override;

    void OnCharacterEnter(CharacterBase* character);
    bool IsDue() const;

    std::string _nameForAnalytics;
    Ref<TimeOfDayData> _data;

    Ref<InteractionTrigger> _interactionTrigger;
    bool _hasInteractedWithPlayer = false;
    std::string _saveKey;
};
