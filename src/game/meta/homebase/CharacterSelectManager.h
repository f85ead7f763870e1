#pragma once

#include "engine/scene/Component.h"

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
    static inline Ref<CharacterSelectManager> _sInstance;
};
