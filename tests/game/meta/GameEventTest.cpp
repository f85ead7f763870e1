/*
 * Checks the content types behind dialogue events through the real loader: a broadcaster calling
 * its listeners, a response read from JSON, and the start-up job of DialogueManager.
 * RegisterGameTypes comes first in both tests, because the JSON names game types.
 */
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "game/GameTypes.h"
#include "game/meta/dialogue/DialogueEntry.h"
#include "game/meta/dialogue/DialogueManager.h"
#include "game/meta/dialogue/DialogueResponse.h"
#include "game/meta/dialogue/GameEventListener.h"
#include "support/EngineTest.h"

namespace {

using GameEvent = EngineTest;

TEST_F(GameEvent, ABroadcastReachesItsListenersInOrderAndSkipsMissingOnes) {
    RegisterGameTypes();
    std::vector<std::string> heard;
    for (const std::string name : {"A", "B"}) {
        WriteContent("data/test/" + name + ".json", R"({"type": "GameEventListener"})");
        // The broadcaster names its listeners by path, so the test relies on a later load giving
        // the same object that is subscribed to here.
        Content::Load<GameEventListener>("data/test/" + name)._OnInvoked.Subscribe([&heard, name] {
            heard.push_back(name);
        });
    }
    // B stands before A, the reverse of the order of subscription, so the result shows that the
    // list decides. The null between them must not stop A from hearing.
    WriteContent("data/test/Both.json",
                 R"({"type": "GameEventBroadcaster", "_listeners": ["data/test/B", null, "data/test/A"]})");

    Spawn(R"({"components": {"SceneGameEventBroadcaster": {"_broadcaster": "data/test/Both"}}})")
        .SendMessage("Broadcast");
    EXPECT_THAT(heard, testing::ElementsAre("B", "A"));
}

TEST_F(GameEvent, ContentCanHoldAResponseAndTheDialogueJobHoldsNothingUp) {
    RegisterGameTypes();
    WriteContent("data/test/Reply.json",
                 R"({"type": "DialogueResponse", "_otherHandlerId": "Ann", "_dialogue": {"_conversantId": "Bo"}})");
    const auto& reply = Content::Load<DialogueResponse>("data/test/Reply");
    EXPECT_EQ(reply._pOtherHandlerId() + reply._pDialogue()->_pConversantId(), "AnnBo");

    auto& job = *Spawn(R"({"components": {"DialogueManager": {}}})").GetComponent<DialogueManager>();
    job.OnStartInitialising();
    EXPECT_EQ(job.OnUpdateInitialising(), InitialisationState::FINISHED);
}

}  // namespace
