/*
 * Shows a mission's time of day by blending one directional light and the global ambient and fog
 * colours towards an asset's values, either at once or over several frames. Once the mission scene
 * is ready, the default asset fills in unless a moment is already in place, such as one that Load
 * has restored by its id. Later changes come through SetTimeOfDay, whose routine also hands the
 * asset to the rain and the clock and ends by saving. `_lightIntensity` holds the light's resting
 * strength, so whatever changes the light for good must set it too.
 */
#include "game/missions/world/TimeOfDayManager.h"

#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "game/meta/ui/layers/ScreenLayerTimeOfDay.h"
#include "game/missions/MissionSceneManager.h"
#include "game/missions/world/TimeOfDayData.h"
#include "savedata/SaveDataFacade.h"

namespace {

constexpr char kResourceFolder[] = "TimeOfDay";

Light* FindDirectionalLight() {
    for (Light* light : Scenes::FindComponents<Light>()) {
        if (light->Kind() == LightType::Directional) return light;
    }
    return nullptr;
}

}  // namespace

void TimeOfDayManager::Describe(TypeBuilder<TimeOfDayManager>& type) {
    type.Field("_timeOfDayDataDefault", &TimeOfDayManager::_timeOfDayDataDefault)
        .Field("_mainLight", &TimeOfDayManager::_mainLight)
        .State("_savedLightingData", &TimeOfDayManager::_savedLightingData)
        .State("_currentTimeOfDayData", &TimeOfDayManager::_currentTimeOfDayData);
}

void TimeOfDayManager::OnCreate() {
    if (!_sInstance) _sInstance = this;
    if (!_mainLight) _mainLight = FindDirectionalLight();
    // Until an asset with lighting is shown, flashes and the end of rain fall back on the scene's
    // own strength instead of 0.
    if (_mainLight) _lightIntensity = _mainLight->Intensity();
    // With its initial 0 the flash time would lie in the past, and rain would begin with a flash.
    ScheduleLightning();
    if (MissionSceneManager::_pIsInitialised()) {
        Initialise();
    } else {
        MissionSceneManager::_OnInitialised.Subscribe(this, &TimeOfDayManager::Initialise);
    }
}

void TimeOfDayManager::Initialise() {
    MissionSceneManager::_OnInitialised.Unsubscribe(this);
    // If a moment is already in place, the default's rain is skipped along with its light, and the
    // next line brings back the rain on record.
    if (!_currentTimeOfDayData) SetDefaultLighting(_timeOfDayDataDefault);
    if (MissionController::IsRaining()) StartRain();
}

void TimeOfDayManager::SetTimeOfDay(TimeOfDayData* data) {
    if (!data) return;
    if (!data->_changeLighting) {
        StartRoutine(DoTimeOfDayTransitsion(data));
        return;
    }
    // First, as a transition that takes no time stores the id within its first step.
    _savedLightingData = data->_pId();
    // A slower one that is still running would have the last word.
    _lightingTransition.Stop();
    _lightingTransition = StartRoutine(DoTimeOfDayTransitsion(data));
}

void TimeOfDayManager::SetDefaultLighting(TimeOfDayData* data) {
    if (!data) return;
    ShowAtOnce(*data);
    HandleRain(data);
}

void TimeOfDayManager::ShowAtOnce(TimeOfDayData& data) {
    if (data._changeLighting) {
        BlendLightingTowards(data, 1);
        _savedLightingData = data._pId();
        _lightIntensity = data._mainLightIntensity;
    }
    SetTimeOnUI(&data, true);
    _currentTimeOfDayData = &data;
}

Routine TimeOfDayManager::DoTimeOfDayTransitsion(Ref<TimeOfDayData> data) {
    if (!_mainLight || !data) co_return;
    // A running flash would write its own strength over the blend. OnFrame starts no new one while
    // the flag below is set.
    _lightningFlashRoutine.Stop();
    // Comes before `_lightIntensity` changes, because StopRain sets the light to that value at
    // once: a light at 1 bound for 1.5 would jump there instead of blending.
    HandleRain(data);
    SetTimeOnUI(data, false);
    _currentTimeOfDayData = data;
    if (data->_changeLighting) {
        _isTransitioningLightData = true;
        _lightIntensity = data->_mainLightIntensity;
        for (float elapsed = 0; elapsed < data->_transitionTime;) {
            // The share is of the gap that is left, not of the first one: steps at 0, 0.25, 0.5
            // and 0.75 leave 1, 0.75, 0.375 and about 0.09 of it.
            BlendLightingTowards(*data, elapsed / data->_transitionTime);
            elapsed += Time::Delta();
            co_await NextFrame();
        }
        _isTransitioningLightData = false;
    }
    Save();
}

void TimeOfDayManager::BlendLightingTowards(const TimeOfDayData& data, float fraction) {
    if (_mainLight) {
        _mainLight->SetColor(Color::Lerp(_mainLight->LightColor(), data._mainLightColour, fraction));
        _mainLight->SetIntensity(Math::Lerp(_mainLight->Intensity(), data._mainLightIntensity, fraction));
    }
    Atmosphere& air = RenderSettings::Current();
    air.skyColor = Color::Lerp(air.skyColor, data._skyColour, fraction);
    air.equatorColor = Color::Lerp(air.equatorColor, data._equatorColour, fraction);
    air.groundColor = Color::Lerp(air.groundColor, data._groundColour, fraction);
    air.fogColor = Color::Lerp(air.fogColor, data._fogColour, fraction);
}

void TimeOfDayManager::SetTimeOnUI(const TimeOfDayData* data, bool isInitial) const {
    if (!data || !data->_updateTime || !MissionController::_pIsMissionActive()) return;
    if (auto* clock = ScreenLayerTimeOfDay::_pInstance()) clock->SetTime(data->_hour, data->_minute, isInitial);
}

void TimeOfDayManager::Load() {
    if (!SaveDataFacade::HasKey(SAVE_KEY)) return;
    const std::string id = SaveDataFacade::GetString(SAVE_KEY);
    // An id that no asset in the folder has changes nothing, which leaves the scene to the
    // default.
    for (TimeOfDayData* data : Resources::LoadAll<TimeOfDayData>(kResourceFolder)) {
        if (data->_pId() == id) return ShowAtOnce(*data);
    }
}

void TimeOfDayManager::Save() {
    if (!_savedLightingData.empty()) SaveDataFacade::SetString(SAVE_KEY, _savedLightingData);
}

void TimeOfDayManager::DeleteSaveData() {
    // Forgotten too, or a transition that outlasts the mission would store it again.
    _savedLightingData.clear();
    SaveDataFacade::DeleteKey(SAVE_KEY);
}
