/*
 * Binds the fields of a dialogue and tests whether it has anything to show.
 */
#include "game/meta/dialogue/DialogueData.h"

#include <algorithm>

#include "game/meta/dialogue/DialogueEntry.h"
#include "game/meta/dialogue/GameEventListener.h"

void DialogueData::Describe(TypeBuilder<DialogueData>& type) {
    type.Field("_startAction", &DialogueData::_startAction)
        .Field("_startEventListener", &DialogueData::_startEventListener)
        .Field("_dialogue", &DialogueData::_dialogue);
}

// Each reference counts by its pointer, so a list of empty slots gives false.
bool DialogueData::HasEntries() const { return std::ranges::any_of(_dialogue, &Ref<DialogueEntry>::Get); }
