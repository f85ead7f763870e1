#pragma once

#include <string>

#include "engine/scene/Component.h"

class CharacterBase;
class DialogueData;
class DialogueSpeechBubble;
class VirtualCamera;

/// Runs one character's dialogues through its speech bubble.
class DialogueHandler : public Component {
public:
    static void Describe(TypeBuilder<DialogueHandler>& type);

    static bool _pIsAnyDialogueShowing() { return _sIsAnyDialogueShowing; }
    static VirtualCamera* _pCmFocusCamera() { return _cmFocusCamera; }

    /// Starts the next of this handler's own dialogues.
    void StartDialogue();
    /// Null goes on with whatever is still queued.
    void StartDialogue(DialogueData* dialogue);
    void SetupFocusCamera();
    void ActiveFocusCamera();

    bool _pIsDialogueBlockingMovement() const { return _isDialogueBlockingMovement; }
    bool _pIsDialogueBlockingRotation() const { return _isDialogueBlockingRotation; }
    bool _pIsBlockingWeaponFiring() const { return _isBlockingWeaponFiring; }
    bool _pIsDialogueInteractToStart() const { return _isDialogueInteractToStart; }
    /// The dialogue started last, or null.
    DialogueData* _pCurrentDialogueData() const { return _currentDialogueData; }
    DialogueSpeechBubble* _pSpeechBubble() const { return _speechBubble; }
    const std::string& _pHandlerId() const { return _handlerId; }
    CharacterBase* _pOwner() const { return _owner; }

    /// Raised when the last of this handler's dialogues ends.
    Event<> _OnDialogueComplete;

private:
    static inline bool _sIsAnyDialogueShowing = false;
    static inline Ref<VirtualCamera> _cmFocusCamera;

    std::string _handlerId;
    Ref<CharacterBase> _owner;
    Ref<DialogueSpeechBubble> _speechBubble;
    Ref<DialogueData> _currentDialogueData;
    bool _isDialogueBlockingMovement = false;
    bool _isDialogueBlockingRotation = false;
    bool _isBlockingWeaponFiring = false;
    bool _isDialogueInteractToStart = false;
};
