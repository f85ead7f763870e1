#pragma once

#include "engine/scene/Component.h"

class CharacterBase;
class VirtualCamera;

/// Something that a character works on by standing in its trigger, perhaps for a time and with an item.
class InteractableBase : public Component {
public:
    static void Describe(TypeBuilder<InteractableBase>& type);

    virtual void OnCharacterInteractStart(CharacterBase* character);
    virtual void DoInteraction();
    virtual void CompleteInteraction(bool playSfx);
    virtual void OnCharacterInteractEnd(CharacterBase* character);
    virtual void OnInteractionEnd();
    virtual void DisableInteraction();
    virtual void EnableInteraction();

    bool _pIsComplete() const { return _isComplete; }
    float _pInteractionTime() const { return _interactionTime; }
    VirtualCamera* _pFocusCamera() const { return _focusCamera; }

protected:
    float _interactionTime = 0;
    Ref<VirtualCamera> _focusCamera;
    bool _isComplete = false;
};
