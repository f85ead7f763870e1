/*
 * Names the mission categories and picks a look at random that nobody else has, by striking those
 * of the player, the home base's survivors and the characters in the scene from the looks on
 * offer.
 */
#include "game/characters/GlobalDefines.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "game/characters/CharacterBase.h"
#include "game/meta/session/PlayerSession.h"

namespace GameDefines::GlobalDefines {

const std::map<eMissionCateogry, std::string_view> MISSION_CAT_TO_NAME_LOOKUP{
    {eMissionCateogry::RESOURCES, "Resource Mission"},
    {eMissionCateogry::STORY, "Story Mission"},
};

eCharacterType GetUniqueRandomCharacterType(const CharacterBase* targ) {
    std::vector<eCharacterType> looks;
    for (int look = 0; look < kNumOfferedLooks; ++look) looks.push_back(static_cast<eCharacterType>(look));

    std::erase(looks, PlayerSession::GetPlayerCharacter());
    for (const CharacterInfoPtr& survivor : PlayerSession::GetCharacterInfosForHomebase()) {
        std::erase(looks, survivor->_character);
    }
    for (const CharacterBase* character : Scenes::FindComponents<CharacterBase>()) {
        // The present look of targ is not struck out on its account; a null targ exempts nobody.
        if (character != targ) std::erase(looks, character->_pCharacterType());
    }
    // With no look left, BIKER_MALE is given even if someone has it.
    return looks.empty() ? eCharacterType::BIKER_MALE : looks[Random::Range(0, static_cast<int>(looks.size()))];
}

}  // namespace GameDefines::GlobalDefines
