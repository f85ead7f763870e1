#pragma once

#include <string>
#include <vector>

#include "foundation/misc/ScriptableObjectWithId.h"
#include "game/characters/GameDefines.h"

class Sprite;

/// What the player must do in one mission scene. Steps and objectives are told apart by their addresses, which last as
/// long as the asset: pass them by reference, never as copies.
class Mission : public ScriptableObjectWithId {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[Mission] ";

    struct MissionResourceData {
        static void Describe(TypeBuilder<MissionResourceData>& type);

        eResourceType _resourceType = eResourceType::WOOD;
        int _amount = 0;
    };

    /// `_type` decides which of the last four fields counts. Rescues and resources count over the whole mission.
    struct MissionStepObjective {
        static void Describe(TypeBuilder<MissionStepObjective>& type);

        std::string _objectiveText;
        eMissionType _type = eMissionType::RESCUE;
        int _numSurvivors = 0;
        MissionResourceData _resources;
        eLocation _location = eLocation::HOME_BASE;
        std::string _spawnerId;
    };

    /// Complete once all its objectives are, in any order.
    struct MissionStep {
        static void Describe(TypeBuilder<MissionStep>& type);

        std::vector<MissionStepObjective> _objectives;
        /// Applied when the step completes.
        eZombiePhase _changeZombiePhaseTo = eZombiePhase::NOT_SET;
    };

    static void Describe(TypeBuilder<Mission>& type);

    eMissionCateogry _pCategory() const { return _category; }
    bool _pIsFtue() const { return _isFtue; }
    bool _pIsLocked() const { return _isLocked; }
    const std::string& _pName() const { return _name; }
    const std::string& _pDescription() const { return _description; }
    const std::string& _pScene() const { return _scene; }
    Sprite* _pMissionSprite() const { return _missionSprite; }
    int _pXpCompleteBonus() const { return _xpCompleteBonus; }
    const std::vector<MissionStep>& _pMissionSteps() const { return _missionSteps; }

private:
    eMissionCateogry _category = eMissionCateogry::RESOURCES;
    bool _isFtue = false;
    bool _isLocked = false;
    std::string _name;
    std::string _description;
    std::string _scene;
    Ref<Sprite> _missionSprite;
    int _xpCompleteBonus = 0;
    std::vector<MissionStep> _missionSteps;
};
