/*
 * Makes the barracks load character select when a character enters its trigger, and registers the
 * mission station's dialogue handler beside the fields of the base area.
 */
#include "game/meta/homebase/HomeBaseAreas.h"

#include "game/characters/GlobalDefines.h"
#include "game/meta/dialogue/DialogueHandler.h"
#include "game/meta/homebase/FrontEndController.h"

void HomeBaseBarracks::OnCharacterInteract(CharacterBase* /*character*/) {
    FrontEndController::LoadScene(GlobalDefines::SCENE_NAME_CHARACTER_SELECT);
}

void HomeBaseMissionStation::Describe(TypeBuilder<HomeBaseMissionStation>& type) {
    type.Base<HomeBaseArea>().Field("_missionGiverDialogueHandler",
                                    &HomeBaseMissionStation::_missionGiverDialogueHandler);
}
