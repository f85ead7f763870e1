/*
 * Runs one line of speech as a chain of routines: ShowText readies the label and starts Show,
 * which awaits Reveal, then a tap or a delay, and at last calls the callback. Reveal and AwaitTap
 * share one test for a tap. Hide and a new ShowText stop the routines first, so a line cut off
 * that way does not reach its callback. Apart from this chain, the layout is brought up to date in
 * each late frame.
 */
#include "game/meta/dialogue/DialogueSpeechBubble.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/player/Player.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/overlays/ScreenOverlayFtueIntro.h"

namespace {

// A press while the intro overlay shows does not count, so it neither cuts a reveal short nor
// dismisses a line.
bool IsTapped() {
    return Input::PointerPressed() && !ScreenHelper::IsScreenShowing(ScreenOverlayFtueIntro::_pInstance());
}

}  // namespace

void DialogueSpeechBubble::Describe(TypeBuilder<DialogueSpeechBubble>& type) {
    type.Field("_dialogueText", &DialogueSpeechBubble::_dialogueText).Field("_tap", &DialogueSpeechBubble::_tap);
}

void DialogueSpeechBubble::OnCreate() {
    // Without a label under a parent the layout stays unbound, and its methods then leave
    // everything where it is.
    if (!_dialogueText || !_dialogueText->Object().Parent()) return;
    SceneObject& body = *_dialogueText->Object().Parent();
    SceneObject* tail = body.FindChild("Tail");
    _layout.Bind(body.GetComponent<RectTransform>(), tail ? tail->GetComponent<RectTransform>() : nullptr);
}

void DialogueSpeechBubble::OnEnable() {
    _isPlayers = Object().GetComponentInParent<Player>() != nullptr;
    // Also marks the layout as fresh, so that its next full Follow sets the body in place at once
    // instead of easing it there.
    _layout.Reset();
}

void DialogueSpeechBubble::OnLateFrame() { _layout.Follow(!_isPlayers); }

void DialogueSpeechBubble::Hide() {
    StopAllRoutines();
    Object().SetActive(false);
}

void DialogueSpeechBubble::ShowText(std::string_view text, DialogueEntry::eContinueAction continueAction,
                                    float continueDelay, std::function<void()> onShown) {
    StopAllRoutines();
    if (_dialogueText) Object().SetActive(true);
    // Tested after the activation above, as an inactive parent can still keep the bubble hidden.
    // The callback then runs before ShowText returns.
    if (!_dialogueText || !Object().IsActiveInHierarchy()) {
        if (onShown) onShown();
        return;
    }
    if (_tap) _tap->SetActive(false);
    Text::ToUpper(text, _shownText);
    _dialogueText->SetText(_shownText);
    _dialogueText->SetVisibleCharacters(0);
    StartRoutine(Show(continueAction, continueDelay, std::move(onShown)));
}

Routine DialogueSpeechBubble::Show(DialogueEntry::eContinueAction continueAction, float continueDelay,
                                   std::function<void()> onShown) {
    co_await EndOfFrame();
    Routine reveal = Reveal();
    co_await reveal;

    // A tap leaves the delay unused; with another action, a delay of 0 goes straight on to the end
    // of the frame.
    if (continueAction == DialogueEntry::eContinueAction::TAP) {
        Routine tap = AwaitTap();
        co_await tap;
    } else if (continueDelay > 0) {
        co_await WaitSeconds(continueDelay);
    }
    co_await EndOfFrame();
    if (onShown) onShown();
}

Routine DialogueSpeechBubble::Reveal() {
    _textTotalCharacterLength = _dialogueText->CharacterCount();
    _textCharacterCount = 0;
    while (_textCharacterCount < _textTotalCharacterLength && !IsTapped()) {
        _dialogueText->SetVisibleCharacters(++_textCharacterCount);
        // Each character takes at least one frame. At 0.004 s a frame the timer passes 0.01 after
        // three waits, at 0.016 s after one. A tap ends both loops, and the rest of the line then
        // appears at once.
        for (float timer = 0; timer < DIALOG_CHARACTER_INTERVAL && !IsTapped(); timer += Time::Delta()) {
            co_await NextFrame();
        }
    }
    _textCharacterCount = _textTotalCharacterLength;
    _dialogueText->SetVisibleCharacters(_textCharacterCount);
}

/// Listens from the next frame on, so that a tap which has cut the reveal short does not dismiss the line as well.
Routine DialogueSpeechBubble::AwaitTap() {
    if (_tap) _tap->SetActive(true);
    auto tapped = WaitUntil(IsTapped);
    co_await tapped;
}
