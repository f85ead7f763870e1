#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/characters/GameDefines.h"

/// Shows the body and head of one look, and hides the others.
class CharacterSkinManager : public Component {
public:
    struct SkinData {
        static void Describe(TypeBuilder<SkinData>& type);

        eCharacterType _character = eCharacterType::BIKER_MALE;
        Ref<SceneObject> _skin;
        /// Looks may share these. Only those that were shown are hidden again, so content leaves them inactive.
        std::vector<Ref<SceneObject>> _headObjs;
    };

    static void Describe(TypeBuilder<CharacterSkinManager>& type);

    void Configure(eCharacterType character);

    const std::vector<SkinData>& _pSkinData() const { return _skinData; }

private:
    void ShowHead(const SkinData& skin);

    std::vector<SkinData> _skinData;
    std::vector<Ref<SceneObject>> _shownHeadObjs;
};
