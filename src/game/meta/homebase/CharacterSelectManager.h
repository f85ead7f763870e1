#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/characters/GameDefines.h"

class Player;

/// Shows the player on a stand, and steps through the looks that no survivor wears.
class CharacterSelectManager : public Component {
public:
    static void Describe(TypeBuilder<CharacterSelectManager>& type);

    static CharacterSelectManager* _pInstance() { return _sInstance; }

    void OnCharacterSelectRightPressed();
    void OnCharacterSelectLeftPressed();
    void OnCharacterSelected();
    void LoadFrontEnd();

private:
    void OnCreate() override;

    void FillCharacterPool();
    void SpawnPlayer();
    void ShowLook(int poolIndex);

    static inline Ref<CharacterSelectManager> _sInstance;

    Ref<SceneObject> _playerSpawnPoint;
    Ref<Player> _player;
    std::vector<eCharacterType> _characterPool;
    eCharacterType _playerCharacter = eCharacterType::BIKER_MALE;
    /// -1 while the look that shows is not one of the pool.
    int _characterPoolIndex = -1;
};
