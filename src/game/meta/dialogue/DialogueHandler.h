#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class CharacterBase;
class DialogueData;
class DialogueEntry;
class DialogueSpeechBubble;
class VirtualCamera;

/// Runs one character's dialogues through its speech bubble.
class DialogueHandler : public Component {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[DialogueHandler] ";
    static constexpr float LOOK_AT_ROT_SPEED = 5;

    static void Describe(TypeBuilder<DialogueHandler>& type);

    static bool _pIsAnyDialogueShowing() { return _sIsAnyDialogueShowing; }
    static VirtualCamera* _pCmFocusCamera() { return _cmFocusCamera; }

    /// Starts the next of this handler's own dialogues.
    void StartDialogue();
    /// Null goes on with whatever is still queued.
    void StartDialogue(DialogueData* dialogue);
    void StartDialogueEntry(DialogueEntry& entry);

    void SetupFocusCamera();
    void ActiveFocusCamera();

    bool _pIsDialogueBlockingMovement() const { return _isDialogueBlockingMovement; }
    bool _pIsDialogueBlockingRotation() const { return _isDialogueBlockingRotation; }
    bool _pIsBlockingWeaponFiring() const { return _isBlockingWeaponFiring; }
    void _pIsDialogueBlockingMovement(bool value) { _isDialogueBlockingMovement = value; }
    void _pIsDialogueBlockingRotation(bool value) { _isDialogueBlockingRotation = value; }
    void _pIsBlockingWeaponFiring(bool value) { _isBlockingWeaponFiring = value; }
    bool _pIsDialogueInteractToStart() const { return _isDialogueInteractToStart; }
    /// The dialogue that `StartDialogue` would start, or null.
    DialogueData* _pNextDialogueData() const {
        return _dialogueDataIndex < std::ssize(_dialogueData) ? _dialogueData[_dialogueDataIndex].Get() : nullptr;
    }
    /// The dialogue started last, or null.
    DialogueData* _pCurrentDialogueData() const { return _currentDialogueData; }
    DialogueSpeechBubble* _pSpeechBubble() const { return _speechBubble; }
    const std::string& _pHandlerId() const { return _handlerId; }
    CharacterBase* _pOwner() const { return _owner; }

    /// Raised when the last of this handler's dialogues ends.
    Event<> _OnDialogueComplete;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// The character's object, under which the bubble and the trigger are looked for.
    SceneObject& Surroundings() const;
    void SetUpSpeechBubble();
    void ArmFirstDialogue();
    void StartOnEvent(const DialogueData& dialogue);
    void StartOnInteraction();
    void OnCharacterEnter(CharacterBase* character);

    void InitialiseDialogue();
    bool TryStartQueuedEntry();
    void OnDialogueEntryFinish(const DialogueEntry& entry);
    void EndDialogue();
    void MoveToNextDialogue();

    static inline bool _sIsAnyDialogueShowing = false;
    static inline Ref<VirtualCamera> _cmFocusCamera;

    std::string _handlerId;
    Vector3 _speechBubbleOffset;
    std::vector<Ref<DialogueData>> _dialogueData;

    Ref<CharacterBase> _owner;
    Ref<DialogueHandler> _conversantHandler;
    Ref<DialogueSpeechBubble> _speechBubble;
    Ref<DialogueData> _currentDialogueData;
    int _dialogueDataIndex = 0;
    /// The next one first.
    std::vector<Ref<DialogueEntry>> _queuedDialogueEntries;
    bool _isDialogueBlockingMovement = false;
    bool _isDialogueBlockingRotation = false;
    bool _isBlockingWeaponFiring = false;
    bool _isDialogueInteractToStart = false;
};
