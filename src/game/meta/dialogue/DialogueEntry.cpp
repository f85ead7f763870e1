/*
 * Plays one entry: prepares the scene, shows its lines one after another, then closes and hands
 * over to an answering handler. Begin calls SetStage and starts ShowCurrentLine, which the speech
 * bubble's callback calls again for each further line until Conclude runs. The handler, line index
 * and pending callbacks live in the entry itself, so a second Begin during a run overwrites them.
 */
#include "game/meta/dialogue/DialogueEntry.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/GlobalDefines.h"
#include "game/meta/dialogue/DialogueHandler.h"
#include "game/meta/dialogue/DialogueSpeechBubble.h"
#include "game/meta/dialogue/GameEventBroadcaster.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/screens/ScreenHomeBase.h"
#include "game/meta/ui/screens/ScreenMission.h"

namespace {

// Gives the screen only while it is showing, so the HUD calls below leave a hidden screen alone.
template <class Screen>
Screen* IfShowing() {
    return ScreenHelper::IsScreenShowing(Screen::_pInstance()) ? Screen::_pInstance() : nullptr;
}

void HideHud() {
    if (auto* mission = IfShowing<ScreenMission>()) mission->OnDialogueStart();
    if (auto* home = IfShowing<ScreenHomeBase>()) home->OnDialogueStart();
}

void RestoreHud() {
    if (auto* mission = IfShowing<ScreenMission>()) mission->OnDialogueEnd();
    if (auto* home = IfShowing<ScreenHomeBase>()) home->OnDialogueEnd();
}

void SetTalkingToConversant(const DialogueHandler& handler, bool isTalking) {
    Animator* animator = handler._pOwner() ? handler._pOwner()->_pAnimator() : nullptr;
    if (animator) animator->SetBool(GlobalDefines::ANIM_IS_TALKING_TO_CONVERSANT_b, isTalking);
}

}  // namespace

// The names carry no values, so they must stay in the order in which the enum declares them.
void Describe(EnumBuilder<DialogueEntry::eContinueAction>& type) { type.Values({"TAP", "TIMER_DELAY"}); }

void DialogueEntry::Describe(TypeBuilder<DialogueEntry>& type) {
    type.Field("_handlerId", &DialogueEntry::_handlerId)
        .Field("_continueAction", &DialogueEntry::_continueAction)
        .Field("_continueDelay", &DialogueEntry::_continueDelay)
        .Field("_playAnimation", &DialogueEntry::_playAnimation)
        .Field("_hideHud", &DialogueEntry::_hideHud)
        .Field("_focusCamera", &DialogueEntry::_focusCamera)
        .Field("_blockMovement", &DialogueEntry::_blockMovement)
        .Field("_blockRotation", &DialogueEntry::_blockRotation)
        .Field("_blockWeaponFiring", &DialogueEntry::_blockWeaponFiring)
        .Field("_conversantId", &DialogueEntry::_conversantId)
        .Field("_dialogueText", &DialogueEntry::_dialogueText)
        .Field("_onCompleteEventBroadcaster", &DialogueEntry::_onCompleteEventBroadcaster)
        .Field("_otherResponse", &DialogueEntry::_otherResponse);
}

DialogueHandler* DialogueEntry::GetHandlerById(std::string_view id) {
    return Scenes::FindComponent<DialogueHandler>(
        [id](const DialogueHandler& handler) { return handler._pHandlerId() == id; });
}

// The answerer is whoever the response entry names, not _conversantId, which only tells the
// handler whom to face. Null means that no answer will follow, either because there is no response
// or because its handler is not in the scene.
DialogueHandler* DialogueEntry::FindAnswerer() const {
    return _otherResponse ? GetHandlerById(_otherResponse->_handlerId) : nullptr;
}

void DialogueEntry::Begin(DialogueHandler& handler, std::function<void(DialogueEntry&)> onComplete) {
    _handler = &handler;
    _currentDialogueTextIndex = 0;
    // Without lines the entry completes inside this call: the stage is not set, no event is
    // broadcast and no answer starts.
    if (_dialogueText.empty()) {
        if (onComplete) onComplete(*this);
        return;
    }
    SetStage(handler);
    // Kept here rather than in the callback, which then stays small enough to be stored without an allocation.
    _onComplete = std::move(onComplete);
    DisplayDialogueText([this] { Conclude(); });
}

void DialogueEntry::SetStage(DialogueHandler& speaker) const {
    if (_hideHud) HideHud();
    if (_focusCamera) {
        speaker.SetupFocusCamera();
        speaker.ActiveFocusCamera();
    }
    // The flags are written even when false, so each entry replaces the blocks left by the one
    // before it.
    speaker._pIsDialogueBlockingMovement(_blockMovement);
    speaker._pIsDialogueBlockingRotation(_blockRotation);
    speaker._pIsBlockingWeaponFiring(_blockWeaponFiring);

    DialogueHandler* answerer = FindAnswerer();
    SetTalkingToConversant(speaker, answerer != nullptr);
    if (!answerer) return;
    answerer->_pIsBlockingWeaponFiring(_blockWeaponFiring);
    // The answerer is marked as talking while the question is still being shown, before its own
    // entry begins.
    if (answerer->_pOwner()) answerer->_pOwner()->_pIsTalking(true);
    SetTalkingToConversant(*answerer, false);
}

void DialogueEntry::DisplayDialogueText(std::function<void()> onShownAllDialogue) {
    _onShownAllDialogue = std::move(onShownAllDialogue);
    ShowCurrentLine();
}

void DialogueEntry::ShowCurrentLine() {
    DialogueSpeechBubble* bubble = _handler ? _handler->_pSpeechBubble() : nullptr;
    // Without a bubble all lines count as shown, so the dialogue moves on instead of hanging. With
    // two lines, the index goes 0, 1, 2, and at 2 the callback runs.
    if (!bubble || _currentDialogueTextIndex >= std::ssize(_dialogueText)) {
        // The member is emptied before the call, so the callback may start another run and store a
        // new one without it being wiped afterwards.
        if (const auto onShownAll = std::exchange(_onShownAllDialogue, nullptr)) onShownAll();
        return;
    }
    bubble->ShowText(_dialogueText[_currentDialogueTextIndex], _continueAction, _continueDelay, [this] {
        ++_currentDialogueTextIndex;
        ShowCurrentLine();
    });
}

// The order matters: events go out first, then the speaker's handler finishes, which may end its
// dialogue and return the camera. Only then does the answer start, so that this cleanup cannot
// undo what the answer sets up.
void DialogueEntry::Conclude() {
    // Both are taken into locals because the broadcast and the callback run outside code, which
    // may begin this entry again or change the scene.
    const auto onComplete = std::exchange(_onComplete, nullptr);
    const Ref<DialogueHandler> answerer = FindAnswerer();
    // Otherwise the HUD returns when the answer ends.
    if (_hideHud && !answerer) RestoreHud();
    HandleOnCompleteEvents();
    if (onComplete) onComplete(*this);
    if (answerer) answerer->StartDialogueEntry(*_otherResponse);
}

// Holds a single broadcaster, so a call replaces the one set before, including one from the
// content.
void DialogueEntry::AddOnCompleteEventBroadcaster(GameEventBroadcaster* broadcaster) {
    _onCompleteEventBroadcaster = broadcaster;
}

void DialogueEntry::HandleOnCompleteEvents() const {
    if (_onCompleteEventBroadcaster) _onCompleteEventBroadcaster->Broadcast();
}
