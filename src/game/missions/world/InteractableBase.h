#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/characters/GameDefines.h"
#include "game/missions/world/ObjectList.h"

class CharacterBase;
class InteractionProgressDial;
class InteractionTrigger;
class InventoryItemData;
class ParticleEffect;
class RequiredItemPrompt;
class TweenAnimation;
class VirtualCamera;

/// Something that a character works on by standing in its trigger, perhaps for a time and with an item.
class InteractableBase : public Component {
public:
    static void Describe(TypeBuilder<InteractableBase>& type);

    virtual void OnCharacterInteractStart(CharacterBase* character);
    /// A subclass extends this, and decides when an interaction without a time completes.
    virtual void DoInteraction();
    /// `playSfx` is false when an earlier run's completion is restored, which spends no item either.
    virtual void CompleteInteraction(bool playSfx);
    /// Ends the interaction, whichever character has left.
    virtual void OnCharacterInteractEnd(CharacterBase* character);
    /// Takes down all that an interaction shows.
    virtual void OnInteractionEnd();
    /// These hide and show the area effect. The trigger answers regardless, unless it lies under that object.
    virtual void DisableInteraction();
    virtual void EnableInteraction();

    bool _pIsComplete() const { return _isComplete; }
    float _pInteractionTime() const { return _interactionTime; }
    VirtualCamera* _pFocusCamera() const { return _focusCamera; }

protected:
    InteractableBase() = default;

    void OnCreate() override;
    void OnFrame() override;

    float _interactionTime = 0;
    ObjectList _removeObjsOnComplete;
    bool _isComplete = false;
    Ref<CharacterBase> _interactingCharacter;
    std::string _id;

private:
    void ConnectChildren();
    void OnZombiePhaseChanged(eZombiePhase phase);

    Ref<InventoryItemData> _requiredItem;
    Ref<ParticleEffect> _interactPfx;
    std::string _audioGroupComplete;
    Ref<VirtualCamera> _focusCamera;
    eZombiePhase _interactiveOnPhase = eZombiePhase::NOT_SET;
    Ref<SceneObject> _interactAreaPfx;

    Ref<InteractionTrigger> _interactionTrigger;
    Ref<RequiredItemPrompt> _requiredItemPrompt;
    Ref<InteractionProgressDial> _interactionProgressDial;
    std::vector<Ref<TweenAnimation>> _interactTweenAnimations;
    /// Seconds left of a timed interaction.
    float _timer = 0;
};
