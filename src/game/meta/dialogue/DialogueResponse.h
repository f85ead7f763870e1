/*
 * Holds a line of dialogue together with the id of its handler; the handler is named by a string,
 * not a reference, so a reader of the asset has to look it up.
 */
#pragma once

#include <string>

#include "game/meta/dialogue/DialogueEntry.h"

/// An entry, paired with the handler that is to speak it.
class DialogueResponse : public DataAsset {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[DialogueResponse] ";

    static void Describe(TypeBuilder<DialogueResponse>& type) {
        type.Field("_otherHandlerId", &DialogueResponse::_otherHandlerId)
            .Field("_dialogue", &DialogueResponse::_dialogue);
    }

    const std::string& _pOtherHandlerId() const { return _otherHandlerId; }
    DialogueEntry* _pDialogue() const { return _dialogue; }

private:
    std::string _otherHandlerId;
    Ref<DialogueEntry> _dialogue;
};
