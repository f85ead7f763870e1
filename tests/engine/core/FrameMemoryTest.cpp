/*
 * Checks that work repeated during play stops asking the heap for memory, and that reuse doesn't
 * mix up live data. The tests read the HeapAllocations counter before and after a stretch of code
 * and expect no difference. What may allocate, such as reserving room, building strings or a first
 * run, therefore has to happen before the first reading.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <set>

#include "engine/core/BlockPool.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"
#include "support/HeapAllocations.h"

namespace {

TEST(BlockPoolTest, LiveBlocksNeverShareAndAGivenBackBlockIsLentAgain) {
    // The sizes sit on both sides of likely boundaries: 16 and 17, and the largest pooled block
    // and one byte more.
    constexpr size_t kSizes[] = {1, 16, 17, 200, BlockPool::kLargestBlock, BlockPool::kLargestBlock + 1};
    for (const size_t size : kSizes) {
        std::set<void*> live;
        for (int i = 0; i < 100; ++i) {
            void* block = BlockPool::Take(size);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % BlockPool::kAlignment, 0u) << size;
            EXPECT_TRUE(live.insert(block).second) << size;
        }
        // Blocks go back with the size they were taken with. The set is used afterwards just to
        // compare addresses.
        for (void* block : live) BlockPool::Give(block, size);
        // Beyond the largest block no reuse is expected, so that check is left out.
        if (size > BlockPool::kLargestBlock) continue;
        void* again = BlockPool::Take(size);
        EXPECT_TRUE(live.contains(again)) << size;
        BlockPool::Give(again, size);
    }
}

TEST(EventTest, AReservedOrClearedEventTakesItsSubscribersWithoutAHeapAllocationAndARaiseKeepsItsSnapshot) {
    Event<> event;
    event.Reserve(2);
    int heard = 0;
    const uint64_t before = HeapAllocations();
    // Each round adds 1 and 10, which makes 22 after two. The second round shows that Clear keeps
    // the reserved room.
    for (int round = 0; round < 2; ++round) {
        event.Subscribe([&heard] { ++heard; });
        event.Subscribe(&heard, [&heard] { heard += 10; });
        event.Raise();
        event.Clear();
    }
    EXPECT_EQ(HeapAllocations() - before, 0u);
    EXPECT_EQ(heard, 22);
    EXPECT_FALSE(event.HasSubscribers());

    event.Subscribe([&] {
        // Clears the event from inside its own raise. The running callback must stay alive, since
        // the next line still uses its captures.
        event.Clear();
        event.Subscribe([&heard] { heard += 100; });
    });
    event.Subscribe([&heard] { ++heard; });
    event.Raise();
    // The raise goes on with the subscribers it began with, so it adds 1 and leaves out the new
    // one. The next raise calls just that one, adding 100.
    EXPECT_EQ(heard, 23);
    event.Raise();
    EXPECT_EQ(heard, 123);
}

TEST(LogTest, AMessageThatNobodyHearsIsNotMadeAndAHeardOneIsWhole) {
    // Forty characters don't fit the usual in-place buffer of std::string, so building the message
    // would show up as an allocation.
    const std::string name(40, 'z');
    const uint64_t before = HeapAllocations();
    Log::Info("{} starts to walk", name);
    EXPECT_EQ(HeapAllocations() - before, 0u);

    std::string heard;
    const auto listening = Log::OnMessage().Subscribe([&](const LogMessage& message) { heard = message.text; });
    Log::Info("{} starts to walk", name);
    // The subscription refers to the local string and the log outlives this test, so it must end
    // here.
    Log::OnMessage().Unsubscribe(listening);
    EXPECT_EQ(heard, name + " starts to walk");
}

class Walker : public Component {
public:
    // Takes three frames, one step after each. The counter must outlive the routine, which Strike
    // ensures by stepping twelve frames.
    Routine Walk(int* steps) {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            ++*steps;
        }
    }
};

class FrameMemoryTest : public EngineTest {
protected:
    void Boot() override { Types::Register<Walker>(); }

    /// What a fight does to each zombie that it strikes: a slide, a lunge in two steps and a routine.
    void Strike(Walker& walker, int& steps, int& completions) {
        SceneObject* object = &walker.Object();
        Tweens::Move(object, object->Position() + Vector3{1, 0, 0}, 0.1f).OnComplete([&completions] { ++completions; });
        Tweens::Sequence()
            .Append(Tweens::Move(object, {0, 0, 1}, 0.05f))
            .Append(Tweens::Jump(object, {0, 0, 0}, 1, 1, 0.05f))
            .OnComplete([&completions] { ++completions; });
        walker.StartRoutine(walker.Walk(&steps));
        Step(12);
    }
};

TEST_F(FrameMemoryTest, TweensSequencesAndRoutinesThatComeAndGoMakeNoHeapAllocationOnceTheirLikeHasRun) {
    Walker& walker = Make<Walker>();
    int steps = 0, completions = 0;
    // The first strike may allocate while pools fill; the second, identical one may not.
    Strike(walker, steps, completions);
    const uint64_t before = HeapAllocations();
    Strike(walker, steps, completions);
    EXPECT_EQ(HeapAllocations() - before, 0u);
    EXPECT_EQ(steps, 6);
    // Each strike completes one move and one sequence. Without this count, tweens that never ran
    // would pass as free of allocations.
    EXPECT_EQ(completions, 4);
}

}  // namespace
