#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

class DialogueHandler;
class GameEventBroadcaster;

/// One speaker's run of lines. It keeps its place among them itself, so one handler shows it at a time.
class DialogueEntry : public DataAsset {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[DialogueEntry] ";

    enum class eContinueAction { TAP, TIMER_DELAY };
    enum class eStartAction { IMMEDIATELY, PLAYER_ENTER_INTERACTION_VOLUME, WORLD_VOLUME, MANUAL };

    static void Describe(TypeBuilder<DialogueEntry>& type);

    /// The first in the scene, or null.
    static DialogueHandler* GetHandlerById(std::string_view id);

    /// `onComplete` runs after the last line, and before the answer begins.
    void Begin(DialogueHandler& handler, std::function<void(DialogueEntry&)> onComplete);
    /// Shows the lines from the current one on.
    void DisplayDialogueText(std::function<void()> onShownAllDialogue);

    void AddOnCompleteEventBroadcaster(GameEventBroadcaster* broadcaster);
    void HandleOnCompleteEvents() const;

    const std::string& _pHandlerId() const { return _handlerId; }
    const std::string& _pConversantId() const { return _conversantId; }
    eContinueAction _pContinueAction() const { return _continueAction; }
    float _PContinueDelay() const { return _continueDelay; }
    bool _pPlayAnimation() const { return _playAnimation; }
    bool _pHideHud() const { return _hideHud; }
    bool _pFocusCamera() const { return _focusCamera; }
    bool _pBlockMovement() const { return _blockMovement; }
    bool _pBlockRotation() const { return _blockRotation; }
    bool _pBlockWeaponFiring() const { return _blockWeaponFiring; }

private:
    DialogueHandler* FindAnswerer() const;
    void SetStage(DialogueHandler& speaker) const;
    void ShowCurrentLine();
    void Conclude();

    /// Who speaks this entry when it is an answer.
    std::string _handlerId;
    eContinueAction _continueAction = eContinueAction::TAP;
    float _continueDelay = 0;
    bool _playAnimation = true;
    bool _hideHud = true;
    bool _focusCamera = false;
    bool _blockMovement = false;
    bool _blockRotation = false;
    bool _blockWeaponFiring = false;
    std::string _conversantId;
    std::vector<std::string> _dialogueText;
    Ref<GameEventBroadcaster> _onCompleteEventBroadcaster;
    Ref<DialogueEntry> _otherResponse;

    Ref<DialogueHandler> _handler;
    int _currentDialogueTextIndex = 0;
    std::function<void()> _onShownAllDialogue;
    std::function<void(DialogueEntry&)> _onComplete;
};

void Describe(EnumBuilder<DialogueEntry::eContinueAction>& type);
