#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/meta/dialogue/DialogueEntry.h"
#include "game/meta/dialogue/SpeechBubbleLayout.h"

class Label;

/// Types one line out in capitals above a character. The label's parent is the bubble's body, and the body's child
/// "Tail" points at the one who speaks; the body stands aside from the player's figure, but for the player's own lines.
class DialogueSpeechBubble : public Component {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[DialogueSpeechBubble] ";
    /// The least time between two characters, in seconds.
    static constexpr float DIALOG_CHARACTER_INTERVAL = 0.01f;

    static void Describe(TypeBuilder<DialogueSpeechBubble>& type);

    void Initialise() { Hide(); }
    void Hide();

    /// Replaces the line that shows, whose callback is then never called. `onShown` runs once the line has been
    /// tapped away or its delay is over; at once when there is nowhere to show it.
    void ShowText(std::string_view text, DialogueEntry::eContinueAction continueAction, float continueDelay,
                  std::function<void()> onShown);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _layout.Reset(); }
    void OnLateFrame() override;

    Routine Show(DialogueEntry::eContinueAction continueAction, float continueDelay, std::function<void()> onShown);
    Routine Reveal();
    Routine AwaitTap();

    Ref<Label> _dialogueText;
    /// The sign that a tap is awaited.
    Ref<SceneObject> _tap;
    /// The line as it shows, kept for its storage.
    std::string _shownText;
    int _textTotalCharacterLength = 0;
    int _textCharacterCount = 0;
    SpeechBubbleLayout _layout;
    bool _isPlayers = false;
};
