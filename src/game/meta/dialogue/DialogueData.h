#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "game/characters/GameDefines.h"

class DialogueEntry;
class GameEventListener;

/// What one character says in one go, and what sets it off.
class DialogueData : public DataAsset {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[DialogueData] ";

    static void Describe(TypeBuilder<DialogueData>& type);

    /// A dialogue without any never starts, and so never completes.
    bool HasEntries() const;

    eDialogueStartAction _pStartAction() const { return _startAction; }
    GameEventListener* _pStartEventListener() const { return _startEventListener; }
    const std::vector<Ref<DialogueEntry>>& _pDialogue() const { return _dialogue; }

private:
    eDialogueStartAction _startAction = eDialogueStartAction::IMMEDIATELY;
    Ref<GameEventListener> _startEventListener;
    std::vector<Ref<DialogueEntry>> _dialogue;
};
