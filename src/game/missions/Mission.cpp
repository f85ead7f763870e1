/*
 * Registers the fields of a mission with the type builder, level by level: resource amounts sit in
 * objectives, objectives in steps and steps in the mission. It holds no rules for playing one.
 */
#include "game/missions/Mission.h"

#include "engine/ui/Sprite.h"

void Mission::MissionResourceData::Describe(TypeBuilder<MissionResourceData>& type) {
    type.Field("_resourceType", &MissionResourceData::_resourceType).Field("_amount", &MissionResourceData::_amount);
}

// The fields of every kind of objective are registered, whatever `_type` says.
void Mission::MissionStepObjective::Describe(TypeBuilder<MissionStepObjective>& type) {
    type.Field("_objectiveText", &MissionStepObjective::_objectiveText)
        .Field("_type", &MissionStepObjective::_type)
        .Field("_numSurvivors", &MissionStepObjective::_numSurvivors)
        .Field("_resources", &MissionStepObjective::_resources)
        .Field("_location", &MissionStepObjective::_location)
        .Field("_spawnerId", &MissionStepObjective::_spawnerId);
}

void Mission::MissionStep::Describe(TypeBuilder<MissionStep>& type) {
    type.Field("_objectives", &MissionStep::_objectives)
        .Field("_changeZombiePhaseTo", &MissionStep::_changeZombiePhaseTo);
}

// The base is included so that a mission also carries what ScriptableObjectWithId describes. The
// order of `_missionSteps` matters: a progress record names its step by index, so reordering them
// changes where a stored run resumes.
void Mission::Describe(TypeBuilder<Mission>& type) {
    type.Base<ScriptableObjectWithId>()
        .Field("_category", &Mission::_category)
        .Field("_isFtue", &Mission::_isFtue)
        .Field("_isLocked", &Mission::_isLocked)
        .Field("_name", &Mission::_name)
        .Field("_description", &Mission::_description)
        .Field("_scene", &Mission::_scene)
        .Field("_missionSprite", &Mission::_missionSprite)
        .Field("_xpCompleteBonus", &Mission::_xpCompleteBonus)
        .Field("_missionSteps", &Mission::_missionSteps);
}
