/*
 * Gives the engine's type description the name of each of the asset's fields, on top of what the
 * base with the id describes. The manager reads the members themselves, so these strings serve
 * only lookups by name.
 */
#include "game/missions/world/TimeOfDayData.h"

// A string changed here no longer matches content that was written with the old one.
void TimeOfDayData::Describe(TypeBuilder<TimeOfDayData>& type) {
    type.Base<ScriptableObjectWithId>()
        .Field("_updateTime", &TimeOfDayData::_updateTime)
        .Field("_hour", &TimeOfDayData::_hour)
        .Field("_minute", &TimeOfDayData::_minute)
        .Field("_startRain", &TimeOfDayData::_startRain)
        .Field("_stopRain", &TimeOfDayData::_stopRain)
        .Field("_activateOnPhase", &TimeOfDayData::_activateOnPhase)
        .Field("_changePhaseTo", &TimeOfDayData::_changePhaseTo)
        .Field("_changeLighting", &TimeOfDayData::_changeLighting)
        .Field("_transitionTime", &TimeOfDayData::_transitionTime)
        .Field("_mainLightIntensity", &TimeOfDayData::_mainLightIntensity)
        .Field("_mainLightColour", &TimeOfDayData::_mainLightColour)
        .Field("_fogColour", &TimeOfDayData::_fogColour)
        .Field("_skyColour", &TimeOfDayData::_skyColour)
        .Field("_equatorColour", &TimeOfDayData::_equatorColour)
        .Field("_groundColour", &TimeOfDayData::_groundColour);
}
