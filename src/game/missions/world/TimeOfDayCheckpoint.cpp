/*
 * Applies a time of day and a zombie phase when the player enters its trigger in the right phase,
 * and remembers that it did. The flag is saved under a key made from the position in OnCreate, so
 * that has to run before loading or saving.
 */
#include "game/missions/world/TimeOfDayCheckpoint.h"

#include "engine/scene/SceneObject.h"
#include "game/characters/player/Player.h"
#include "game/meta/analytics/ProjectAnalyticFacade.h"
#include "game/missions/world/InteractionTrigger.h"
#include "game/missions/world/PlaceIds.h"
#include "game/missions/world/TimeOfDayData.h"
#include "game/missions/world/TimeOfDayManager.h"
#include "savedata/SaveDataFacade.h"

void TimeOfDayCheckpoint::Describe(TypeBuilder<TimeOfDayCheckpoint>& type) {
    type.Field("_nameForAnalytics", &TimeOfDayCheckpoint::_nameForAnalytics)
        .Field("_data", &TimeOfDayCheckpoint::_data)
        .State("_hasInteractedWithPlayer", &TimeOfDayCheckpoint::_hasInteractedWithPlayer)
        .State("_saveKey", &TimeOfDayCheckpoint::_saveKey);
}

void TimeOfDayCheckpoint::OnCreate() {
    _saveKey = PlaceIds::SaveKey("TODC_", Object().Position());
    _interactionTrigger = Object().GetComponentInChildren<InteractionTrigger>();
    if (_interactionTrigger)
        _interactionTrigger->_OnCharacterEnter.Subscribe(this, &TimeOfDayCheckpoint::OnCharacterEnter);
}

void TimeOfDayCheckpoint::OnCharacterEnter(CharacterBase* character) {
    if (!dynamic_cast<Player*>(character)) return;
    // Comes before the phase check, so each entry by the player is reported, even one that changes
    // nothing.
    if (!_nameForAnalytics.empty()) ProjectAnalyticFacade::OnCheckpointReached(_nameForAnalytics);
    if (_data) {
        // Leaving here keeps the flag unset, so a visit in the wrong phase does not use up the
        // checkpoint.
        if (!IsDue()) return;
        if (auto* manager = TimeOfDayManager::_pInstance()) manager->SetTimeOfDay(_data);
        MissionController::SetZombiePhase(_data->_changePhaseTo);
    }
    _hasInteractedWithPlayer = true;
}

bool TimeOfDayCheckpoint::IsDue() const {
    // Data that changes the lighting applies once; other data applies again whenever the phase
    // matches. The caller has already checked that there is data.
    if (_data->_changeLighting && _hasInteractedWithPlayer) return false;
    return MissionController::GetZombiePhase() == _data->_activateOnPhase;
}

void TimeOfDayCheckpoint::Load() { _hasInteractedWithPlayer = SaveDataFacade::GetBool(_saveKey); }

void TimeOfDayCheckpoint::Save() { SaveDataFacade::SetBool(_saveKey, _hasInteractedWithPlayer); }

void TimeOfDayCheckpoint::DeleteSaveData() { SaveDataFacade::DeleteKey(_saveKey); }
