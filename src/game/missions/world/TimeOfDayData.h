#pragma once

#include "engine/math/Color.h"
#include "foundation/misc/ScriptableObjectWithId.h"
#include "game/characters/GameDefines.h"

/// A moment of the day: its clock time, its light, and what it does to the rain and the zombie phase. One that carries
/// lighting must lie in the resource folder "TimeOfDay", where a resumed mission looks for it.
class TimeOfDayData : public ScriptableObjectWithId {
public:
    static void Describe(TypeBuilder<TimeOfDayData>& type);

    bool _updateTime = true;
    int _hour = 0;
    int _minute = 0;
    bool _startRain = false;
    bool _stopRain = false;
    /// A checkpoint applies the asset in this phase only, and so never while it is `NOT_SET`.
    eZombiePhase _activateOnPhase = eZombiePhase::NOT_SET;
    eZombiePhase _changePhaseTo = eZombiePhase::NOT_SET;

    bool _changeLighting = true;
    float _transitionTime = 4;
    float _mainLightIntensity = 1.5f;
    Color _mainLightColour = FromBytes(224, 169, 141);
    Color _fogColour = FromBytes(128, 128, 128);
    Color _skyColour = FromBytes(99, 99, 99);
    Color _equatorColour = FromBytes(70, 33, 22);
    Color _groundColour = FromBytes(67, 60, 53);

private:
    static constexpr Color FromBytes(float r, float g, float b) { return {r / 255, g / 255, b / 255}; }
};
