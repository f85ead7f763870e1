#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/missions/MissionController.h"

class Light;
class TimeOfDayData;

/// Owns a mission scene's main light, ambient and fog colours, rain and lightning.
class TimeOfDayManager : public Component, public MissionController::IMissionSaveable {
public:
    static constexpr char SAVE_KEY[] = "ToDm";

    static void Describe(TypeBuilder<TimeOfDayManager>& type);

    static TimeOfDayManager* _pInstance() { return _sInstance; }

    /// Starts a transition, whose lighting is from now on the one that a resume shows.
    void SetTimeOfDay(TimeOfDayData* data);
    /// Applies an asset at once.
    void SetDefaultLighting(TimeOfDayData* data);
    Routine DoTimeOfDayTransitsion(Ref<TimeOfDayData> data);
    void HandleRain(const TimeOfDayData* data);
    void SetTimeOnUI(const TimeOfDayData* data, bool isInitial) const;
    Routine FlashLightning();

    /// Leaves the rain alone, which is the progress record's to restore.
    void Load() override;
    void Save() override;
    void DeleteSaveData() override;

    TimeOfDayData* _pCurrentTimeOfDayData() const { return _currentTimeOfDayData; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Initialise();
    void ShowAtOnce(TimeOfDayData& data);
    /// Moves the light, the ambient and the fog this share of the way to the asset's.
    void BlendLightingTowards(const TimeOfDayData& data, float fraction);
    void SetMainLightIntensity(float intensity);
    void StartRain();
    void StopRain();
    void ScheduleLightning();

    static inline Ref<TimeOfDayManager> _sInstance;

    Ref<TimeOfDayData> _timeOfDayDataDefault;
    Ref<Light> _mainLight;

    Ref<TimeOfDayData> _currentTimeOfDayData;
    /// The id of the last asset with lighting.
    std::string _savedLightingData;
    bool _isTransitioningLightData = false;
    /// What the light returns to after a flash.
    float _lightIntensity = 0;
    float _nextLightningFlashTime = 0;
    RoutineHandle _lightningFlashRoutine;
    RoutineHandle _lightingTransition;
    bool _isPlayingRainAudio = false;
};
