/*
 * Runs a character's list of dialogues in order, each as a queue of entries. A dialogue is armed
 * by its start action, InitialiseDialogue fills the queue, and each finished entry calls back into
 * OnDialogueEntryFinish, which starts the next or closes the dialogue and moves on. The index
 * marks the dialogue to start next and changes only in MoveToNextDialogue. The focus camera and
 * the flag for a showing dialogue are static, so all handlers share them.
 */
#include "game/meta/dialogue/DialogueHandler.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/VectorExtensions.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/player/Player.h"
#include "game/characters/survivors/Survivor.h"
#include "game/meta/CameraSwitch.h"
#include "game/meta/dialogue/DialogueData.h"
#include "game/meta/dialogue/DialogueEntry.h"
#include "game/meta/dialogue/DialogueSpeechBubble.h"
#include "game/meta/dialogue/GameEventListener.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/missions/world/InteractionTrigger.h"

namespace {
constexpr float kFocusBlendTime = 1;
}

void DialogueHandler::Describe(TypeBuilder<DialogueHandler>& type) {
    type.Field("_handlerId", &DialogueHandler::_handlerId)
        .Field("_speechBubbleOffset", &DialogueHandler::_speechBubbleOffset)
        .Field("_dialogueData", &DialogueHandler::_dialogueData);
}

// Arming comes last because an IMMEDIATELY dialogue starts inside that call. It needs the owner
// for the talking state and the bubble for its lines, which would otherwise be skipped as already
// shown.
void DialogueHandler::OnCreate() {
    _owner = Object().GetComponentInParent<CharacterBase>();
    SetUpSpeechBubble();
    ArmFirstDialogue();
}

void DialogueHandler::OnFrame() {
    // The conversant is set only while an entry runs, so the turning stops by itself when the
    // entry finishes.
    if (_owner && _conversantHandler && _conversantHandler->_owner) {
        const Vector3 conversant = _conversantHandler->_owner->_pPosition();
        // The target takes the owner's own height, which keeps the turn level when the two stand
        // at different heights.
        _owner->TurnTowards(Extensions::SetY(conversant, _owner->_pPosition().y), LOOK_AT_ROT_SPEED);
    }
}

void DialogueHandler::OnDestroy() {
    _cmFocusCamera = nullptr;
    _sIsAnyDialogueShowing = false;
}

SceneObject& DialogueHandler::Surroundings() const { return Object().Parent() ? *Object().Parent() : Object(); }

// Prefers a bubble already placed under the character, even an inactive one. The offset and
// Initialise apply only to a bubble created here. If the prefab cannot be loaded, the bubble stays
// null and entries finish without showing lines.
void DialogueHandler::SetUpSpeechBubble() {
    _speechBubble = Surroundings().GetComponentInChildren<DialogueSpeechBubble>(Inactive::Include);
    if (_speechBubble) return;
    const auto* original = Resources::Load<DialogueSpeechBubble>(GlobalDefines::RESOURCES_DIALOGUE_SPEECH_BUBBLE);
    if (!original) return;
    _speechBubble = &Instantiate(*original, &Object());
    _speechBubble->Object().SetLocalPosition(_speechBubbleOffset);
    _speechBubble->Initialise();
}

// Arms one dialogue and returns; those after it wait for MoveToNextDialogue.
void DialogueHandler::ArmFirstDialogue() {
    for (DialogueData* dialogue : _dialogueData) {
        if (!dialogue) continue;
        switch (dialogue->_pStartAction()) {
            case eDialogueStartAction::IMMEDIATELY: return StartDialogue(dialogue);
            case eDialogueStartAction::PLAYER_INTERACTION: return StartOnInteraction();
            case eDialogueStartAction::GAME_EVENT:
                if (dialogue->_pStartEventListener()) return StartOnEvent(*dialogue);
        }
    }
}

void DialogueHandler::StartOnEvent(const DialogueData& dialogue) {
    GameEventListener* listener = dialogue._pStartEventListener();
    if (!listener) return;
    // Several of the dialogues may wait for the same event, and one broadcast starts only one.
    listener->_OnInvoked.Unsubscribe(this);
    // The callback reads the index when the event arrives, so MoveToNextDialogue has to advance it
    // before subscribing.
    listener->_OnInvoked.Subscribe(this, [this] { StartDialogue(); });
}

void DialogueHandler::StartOnInteraction() {
    if (auto* trigger = Surroundings().GetComponentInChildren<InteractionTrigger>()) {
        trigger->_OnCharacterEnter.Subscribe(this, &DialogueHandler::OnCharacterEnter);
    } else {
        Log::Error("{}The start action is PLAYER_INTERACTION, but no InteractionTrigger was found on {}",
                   DEBUG_LOG_PREFIX, Surroundings().Path());
    }
}

void DialogueHandler::OnCharacterEnter(CharacterBase* character) {
    // A survivor who has joined would repeat their plea whenever the player brushed past.
    const auto* survivor = _owner.As<Survivor>();
    if (survivor && survivor->_pHasBeenRescuedOnMission()) return;
    // Other characters also set off the trigger, but only the player starts the dialogue.
    if (dynamic_cast<Player*>(character)) StartDialogue();
}

void DialogueHandler::StartDialogue() {
    // The index never passes the last dialogue, so a call after the end plays the last one again.
    // With two dialogues it goes from 0 to 1 and stays there.
    if (!_dialogueData.empty()) StartDialogue(_dialogueData[_dialogueDataIndex]);
}

void DialogueHandler::StartDialogue(DialogueData* dialogue) {
    if (dialogue) {
        _currentDialogueData = dialogue;
        InitialiseDialogue();
    }
    TryStartQueuedEntry();
}

void DialogueHandler::InitialiseDialogue() {
    if (_currentDialogueData->_pDialogue().empty()) return;
    _queuedDialogueEntries.clear();
    for (DialogueEntry* entry : _currentDialogueData->_pDialogue()) {
        if (!entry) continue;
        // Creates the camera before the first entry shows, so it is ready when that entry or a
        // later one asks for focus.
        if (entry->_pFocusCamera()) SetupFocusCamera();
        _queuedDialogueEntries.emplace_back(entry);
    }
}

bool DialogueHandler::TryStartQueuedEntry() {
    if (_queuedDialogueEntries.empty()) return false;
    DialogueEntry& entry = *_queuedDialogueEntries.front();
    // Removed before it starts, because an entry without lines finishes inside the call and comes
    // straight back here; it would otherwise be started again. The reference is to the entry, not
    // to the list slot, so erasing does not affect it.
    _queuedDialogueEntries.erase(_queuedDialogueEntries.begin());
    StartDialogueEntry(entry);
    // True even if the entry has already finished inside the call, which keeps the caller from
    // ending the same dialogue a second time.
    return true;
}

void DialogueHandler::StartDialogueEntry(DialogueEntry& entry) {
    _sIsAnyDialogueShowing = true;
    const std::string& conversantId = entry._pConversantId();
    _conversantHandler = conversantId.empty() ? nullptr : DialogueEntry::GetHandlerById(conversantId);
    // An answerer has been marked as talking by the question, whatever its own entry says.
    if (_owner) _owner->_pIsTalking(entry._pPlayAnimation());
    // The entry keeps this callback until its lines are done, and the handler may be destroyed
    // before that, so it is held by a reference that is checked first.
    entry.Begin(*this, [self = Ref(this)](const DialogueEntry& shown) {
        if (self) self->OnDialogueEntryFinish(shown);
    });
}

void DialogueHandler::OnDialogueEntryFinish(const DialogueEntry& entry) {
    _conversantHandler = nullptr;
    _sIsAnyDialogueShowing = false;
    if (_owner && entry._pPlayAnimation()) _owner->_pIsTalking(false);
    if (TryStartQueuedEntry()) return;
    // Ending comes before moving on, since the next dialogue may start at once and its camera and
    // blocks would be reset by a later EndDialogue.
    EndDialogue();
    MoveToNextDialogue();
}

void DialogueHandler::EndDialogue() {
    if (auto* homeBase = HomeBaseManager::_pInstance()) homeBase->CheckForUpgradableAreas();
    if (_speechBubble) _speechBubble->Hide();
    CameraSwitch::ReturnToPlayer();
    _isDialogueBlockingMovement = false;
    _isDialogueBlockingRotation = false;
    _isBlockingWeaponFiring = false;
}

void DialogueHandler::MoveToNextDialogue() {
    const bool hasNext = _dialogueDataIndex + 1 < std::ssize(_dialogueData);
    DialogueData* next = hasNext ? _dialogueData[++_dialogueDataIndex].Get() : nullptr;
    if (!next) {
        _OnDialogueComplete.Raise();
    } else if (next->_pStartAction() == eDialogueStartAction::IMMEDIATELY) {
        // Starts within the finish of the previous dialogue, so no input or event is needed
        // between them. A PLAYER_INTERACTION dialogue gets no step here: only the index has moved,
        // and the next StartDialogue call picks it up.
        StartDialogue(next);
    } else if (next->_pStartAction() == eDialogueStartAction::GAME_EVENT) {
        StartOnEvent(*next);
    }
}

// Does nothing once a camera exists, so repeated calls are cheap and one camera serves every
// handler. It is created at priority 0 and put on view by ActiveFocusCamera.
void DialogueHandler::SetupFocusCamera() {
    if (_cmFocusCamera) return;
    const auto* original = Resources::Load<SceneObject>(GlobalDefines::RESOURCES_DIALOGUE_CAMERA);
    if (!original) return;
    _cmFocusCamera = Instantiate(*original).GetComponent<VirtualCamera>();
    if (_cmFocusCamera) _cmFocusCamera->SetPriority(0);
}

void DialogueHandler::ActiveFocusCamera() {
    if (!_cmFocusCamera) return;
    // The camera is shared, so it must be aimed at this handler each time before it is shown.
    _cmFocusCamera->SetLookAt(&Object());
    _cmFocusCamera->SetFollow(&Object());
    CameraSwitch::Show(_cmFocusCamera, kFocusBlendTime);
}
