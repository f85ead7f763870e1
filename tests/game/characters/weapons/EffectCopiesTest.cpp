/*
 * Checks how EffectCopies reuses the copies of an effect, by counting the instance ids and heap
 * allocations that a showing costs. A copy whose particles have ended, or one made ahead by
 * Prepare, is shown again without allocating, yet the id counter must move on just as if a new
 * copy had been made. Copies that overlap in time stay separate objects.
 */
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Scenes.h"
#include "game/characters/weapons/EffectCopies.h"
#include "support/EngineTest.h"
#include "support/HeapAllocations.h"

namespace {

class EffectCopiesTest : public EngineTest {
protected:
    static const SceneObject& Hit() { return Content::Load<SceneObject>("templates/effects/BulletHit"); }
    static ParticleEffect* Showing() { return Scenes::FindComponent<ParticleEffect>(); }
};

TEST_F(EffectCopiesTest, AnEndedCopyIsShownAgainWherePlacedAndNumbersWhatFollowsAsANewCopyWould) {
    const SceneObject& hit = Hit();
    // The counter's difference across the first showing gives the number of ids that one copy
    // takes, so the test need not know how the template is built.
    const int before = EngineObject::InstanceIdsGiven();
    EffectCopies::Show(hit, {1, 0, 0}, Quaternion::Identity());
    const int idsOfACopy = EngineObject::InstanceIdsGiven() - before;
    ParticleEffect* first = Showing();
    ASSERT_TRUE(first && first->IsPlaying());
    StepSeconds(first->Duration() + 0.05f);
    EXPECT_FALSE(Showing()) << "a copy ends after its particles";

    // The count is read right before the showing and compared right after it, so that nothing else
    // that allocates falls in between.
    const uint64_t allocations = HeapAllocations();
    const Quaternion turned = Quaternion::Euler(0, 90, 0);
    EffectCopies::Show(hit, {0, 0, 2}, turned);
    EXPECT_EQ(HeapAllocations() - allocations, 0u);
    ASSERT_EQ(Showing(), first);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(first->Object().Position(), (Vector3{0, 0, 2}));
    EXPECT_EQ(first->Object().Rotation(), turned);
    // The second showing has used as many ids as the first. With 10 given before and 3 for each
    // copy, the next object would get 17.
    EXPECT_EQ(SceneObject::Create("Next").InstanceId(), before + 2 * idsOfACopy + 1);
}

/// As a pool's bullets make them, before the fight.
TEST_F(EffectCopiesTest, ACopyMadeAheadTakesNoIdsUntilItsFirstShowingAndThenThoseOfANewCopy) {
    const SceneObject& hit = Hit();
    WriteContent("templates/TestDust.json", R"({"components": {"ParticleEffect": {"_recipe": "particles/Dust"}}})");
    const SceneObject& other = Content::Load<SceneObject>("templates/TestDust");
    // Two copies of another effect are shown and ended first, so the showings of the hit below
    // must not pick up one of those.
    for (float x : {1.f, 2.f}) EffectCopies::Show(other, {x, 0, 0}, Quaternion::Identity());
    StepSeconds(2);

    const int before = EngineObject::InstanceIdsGiven();
    EffectCopies::Prepare(hit, 1);
    EXPECT_EQ(EngineObject::InstanceIdsGiven(), before);
    EXPECT_FALSE(Showing()) << "it waits inactive";
    const uint64_t allocations = HeapAllocations();
    EffectCopies::Show(hit, {1, 0, 0}, Quaternion::Identity());
    EXPECT_EQ(HeapAllocations() - allocations, 0u);
    ParticleEffect* ahead = Showing();
    ASSERT_TRUE(ahead && ahead->IsPlaying());
    EXPECT_EQ(ahead->Object().Position(), (Vector3{1, 0, 0}));
    // The object is numbered before its component, in the order a new copy would have. Nothing was
    // taken while the copy waited.
    EXPECT_EQ(ahead->Object().InstanceId(), before + 1);
    EXPECT_EQ(ahead->InstanceId(), before + 2);

    // The copy made ahead is still playing, so this showing has to make another, and both must
    // have cost the same number of ids.
    const int afterAhead = EngineObject::InstanceIdsGiven();
    EffectCopies::Show(hit, {2, 0, 0}, Quaternion::Identity());
    EXPECT_EQ(EngineObject::InstanceIdsGiven() - afterAhead, afterAhead - before) << "a new copy, as it overlaps";
}

TEST_F(EffectCopiesTest, EffectsThatOverlapEachHaveACopy) {
    EffectCopies::Show(Hit(), {1, 0, 0}, Quaternion::Identity());
    Step();
    EffectCopies::Show(Hit(), {2, 0, 0}, Quaternion::Identity());
    EXPECT_EQ(Scenes::FindComponents<ParticleEffect>().size(), 2u);
    StepSeconds(1);
    EXPECT_TRUE(Scenes::FindComponents<ParticleEffect>().empty());
}

}  // namespace
