#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/meta/dialogue/DialogueEntry.h"

class Label;

/// Types one line out in capitals above a character.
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
};
