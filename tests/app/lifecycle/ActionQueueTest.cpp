/*
 * Drives an `ActionQueue` by hand and reads the order of the actions from `_ran`, to which each
 * action adds its letter. Async actions stay active until they are completed or cancelled, which
 * lets the tests look at limits, groups and cancelling midway.
 */
#include "app/lifecycle/ActionQueue.h"

#include "support/EngineTest.h"

namespace {

using enum ActionQueue::EActionStart;
using enum ActionQueue::EActionRemovePolicy;

class ActionQueueTest : public testing::Test {
protected:
    int Add(char name, bool isAsync = false, ActionQueue::EActionStart start = LAST, ActionQueue::GroupId group = {}) {
        return _queue.AddAction([this, name] { _ran += name; }, nullptr, isAsync, {name}, group, start);
    }

    // Declared before the queue, so it is destroyed after it.
    LogRecorder _log;
    ActionQueue _queue{"Q"};
    std::string _ran;
};

TEST_F(ActionQueueTest, RunsInOrderWithinTheLimitOfActiveActions) {
    Add('a');
    Add('b', false, NEXT);
    Add('c', false, NEXT);
    const int now = Add('!', true, NOW);
    // The unfinished '!' holds one of the three places, so only c and b still fit and a keeps
    // waiting.
    _queue.DoActions(3);
    EXPECT_EQ(_ran, "!cb");

    _queue.OnActionComplete(now);
    _queue.OnActionComplete(now);
    EXPECT_TRUE(_log.TakeError("[ActionQueue:Q] Unexpected action state: COMPLETE"));
    float seconds = 0;
    // The fake clock gains a second per reading, so the time limit is exercised without waiting.
    _queue.DoActions(2.0f, [&] { return seconds++; });
    EXPECT_EQ(_ran, "!cba");
    EXPECT_EQ(_queue._pTotalCount(), 0);
}

TEST_F(ActionQueueTest, AGroupIsCancelledWholeUnderEveryPolicy) {
    // `UNMANAGED` comes last because it leaves its three ended actions in the shared queue, which
    // would upset the counts of a later round.
    for (const auto policy : {ON_ALL_ENDED, ON_ONE_ENDED, UNMANAGED}) {
        _queue.SetActionRemovePolicy(policy);
        Add('a', true, NOW, "group");
        Add('x', false, LAST, "group");
        Add('b');
        EXPECT_FALSE(_queue.IsAllActionsEnded("group"));
        _queue.CancelActions("group");
        EXPECT_TRUE(_queue.IsAllActionsEnded("group"));
        _queue.DoActions();
        EXPECT_EQ(std::exchange(_ran, ""), "ab");
        EXPECT_EQ(_queue._pTotalCount(), policy == UNMANAGED ? 3 : 0);
    }
}

TEST_F(ActionQueueTest, KeepsWhatAnAllEndedSubscriberAdds) {
    _queue._pOnAllActionsEnded().Subscribe([&] {
        // The condition holds only after a, so the end of b adds nothing more.
        if (_ran == "a") Add('b');
    });
    Add('a');
    _queue.DoActions();
    EXPECT_EQ(_ran, "ab");
}

TEST_F(ActionQueueTest, CallbacksThatCancelOrResetRunNoDeadAction) {
    // Cancels on the start event, before the action's body can add its x.
    const SubscriptionId canceller = _queue._pOnActionStarted().Subscribe([&](int id) { _queue.CancelAction(id); });
    Add('x', false, NOW);
    _queue._pOnActionStarted().Unsubscribe(canceller);

    _queue.AddAction([&] { _queue.Reset(); });
    Add('y');
    _queue.DoActions();
    EXPECT_EQ(_queue._pActiveCount(), 0);

    _queue.SetActionRemovePolicy(ON_ONE_ENDED);
    Add('z');
    _queue.AddAction([&] { _ran += 'x'; }, [&](int id) { _queue.CancelAction(id); }, false, "cancelled", {}, NOW);
    EXPECT_EQ(_ran, "");
    // The one action left is z, which was queued but not run.
    EXPECT_EQ(_queue._pTotalCount(), 1);
}

}  // namespace
