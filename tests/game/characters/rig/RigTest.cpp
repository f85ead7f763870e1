/*
 * Checks which parts of a rig a RagdollManager switches, and how the weights of an Animator's
 * layers follow the state of a character. The ragdoll tests spawn a rig from JSON and read its
 * components straight after each call, with no time passing. The layer test needs the running
 * mission of ZombieArena, as it compares the player with a survivor while time passes.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/rig/RagdollManager.h"
#include "game/characters/survivors/Survivor.h"
#include "game/characters/zombies/ZombieArena.h"

namespace {

using namespace GlobalDefines;

using RagdollManagerTest = GameTest;
using AnimatorManagerTest = ZombieArena;

TEST_F(RagdollManagerTest, AGenericRigLeavesItsRootAndItsTriggersAlone) {
    SceneObject& rig = Spawn(R"({"components": {"Animator": {}, "BoxCollider": {}, "RagdollManager": {}}, "children": [
        {"name": "Bone", "components": {"RigidBody": {}, "BoxCollider": {}, "SphereCollider": {"_isTrigger": true}}}]})");
    // The bone's colliders come in the order of the JSON: index 0 is the plain box, which the
    // ragdoll switches, and index 1 the trigger, which it leaves on.
    const auto colliders = rig.Child(0).GetComponents<Collider>();
    const RigidBody& body = *rig.GetComponentInChildren<RigidBody>();
    EXPECT_TRUE(rig.GetComponent<Collider>()->IsEnabled());
    EXPECT_FALSE(colliders[0]->IsEnabled());
    EXPECT_TRUE(colliders[1]->IsEnabled());
    EXPECT_TRUE(body.IsKinematic());

    rig.GetComponent<RagdollManager>()->EnableRagdoll();
    EXPECT_TRUE(colliders[0]->IsEnabled());
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_FALSE(rig.GetComponent<Animator>()->IsEnabled());
}

TEST_F(RagdollManagerTest, AStrippedRigHasNoPartsAndCanStillBeSwitched) {
    SceneObject& rig = Spawn(R"({"template": "templates/cast/ZombieBasic", "components": {"RagdollManager": {}}})");
    auto& ragdoll = *rig.GetComponent<RagdollManager>();
    EXPECT_EQ(ragdoll.GetRootTrans()->Name(), "Hips");

    ragdoll.ClearAll();
    EXPECT_FALSE(rig.GetComponentInChildren<Collider>());
    EXPECT_FALSE(rig.GetComponentInChildren<CharacterJoint>());
    EXPECT_FALSE(rig.GetComponentInChildren<RigidBody>());
    // No collider, joint or body is left by now, so these two calls pass if they merely return.
    ragdoll.EnableRagdoll(Vector3::Up());
    ragdoll.DisableRagdoll();
}

TEST_F(AnimatorManagerTest, LayersFollowWhatALivingCharacterDoes) {
    Enter(R"({"template": "templates/characters/Survivor", "position": [12, 0, 12]},)");
    const Animator& player = *ThePlayer()._pAnimator();
    ThePlayer()._pIsTalking(true);
    ThePlayer().TakeDamage(1, {}, eDamageCause::ZOMBIE_ATTACK, nullptr);
    // After 0.2 seconds the damage layer is already at full weight, while the talking layer is
    // still on its way at about 0.6.
    StepSeconds(0.2f);
    EXPECT_EQ(Scenes::FindComponent<Survivor>()->_pAnimator()->LayerWeight(ANIM_LAYER_ALIVE_WAVE), 1);
    EXPECT_EQ(player.LayerWeight(ANIM_LAYER_ALIVE_WAVE), 0);
    EXPECT_EQ(player.LayerWeight(ANIM_LAYER_ALIVE_UNARMED), 0);
    EXPECT_EQ(player.LayerWeight(ANIM_LAYER_ALIVE_TAKE_DAMAGE), 1);
    EXPECT_NEAR(player.LayerWeight(ANIM_LAYER_ALIVE_TALKING), 0.6f, 0.06f);

    StepSeconds(1.1f);
    EXPECT_EQ(player.LayerWeight(ANIM_LAYER_ALIVE_TAKE_DAMAGE), 0);
}

}  // namespace
