#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"
#include "support/HeapAllocations.h"
#include "support/TestRagdoll.h"

namespace {

class RagdollTest : public EngineTest {
protected:
    void Boot() override {
        Spawn(
            R"({"layer": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"_size": [200, 1, 200]}}})");
    }

    SceneObject& Rig(Vector3 position, float yaw) {
        SceneObject& rig = Spawn(R"({"children": [)" + RagdollHipsJson() + "]}");
        rig.SetPose(position, Quaternion::Euler(0, yaw, 0));
        return rig;
    }

    static bool IsAwake(const SceneObject& rig) { return rig.GetComponentInChildren<RigidBody>()->IsAwake(); }
};

TEST_F(RagdollTest, ThrownRagdollsHoldTogetherAndComeToRest) {
    std::vector<SceneObject*> rigs;
    for (int i = 0; i < 20; ++i) {
        SceneObject& rig = *rigs.emplace_back(&Rig({i * 3.f - 30, 0, 40}, i * 37.f));
        rig.FindDescendant("LeftArm")->SetLocalEulerAngles({-8.f * i, 0, 0});
        rig.FindDescendant("RightThigh")->SetLocalEulerAngles({2.f * i, 0, 0});
        DropRagdoll(rig, Vector3::Up() * (i % 2 ? 200 : 75) - rig.Forward() * 100);
    }
    for (int frame = 0; frame < 360; ++frame) {
        Step();
        for (const SceneObject* rig : rigs) {
            const SceneObject& shin = *rig->FindDescendant("LeftShin");
            const Vector3 down = shin.LocalRotation() * Vector3::Down();
            ASSERT_NEAR(Vector3::SignedAngle(Vector3::Down(), down, Vector3::Right()), 60, 85) << frame;
            ASSERT_EQ(shin.LocalPosition(), (Vector3{0, -0.45f, 0}));
        }
    }
    for (const SceneObject* rig : rigs) {
        EXPECT_FALSE(IsAwake(*rig));
        EXPECT_NEAR(Vector3::Dot(rig->Position() - rig->Child(0).Position(), rig->Forward()), 4, 3);
        for (const Collider* bone : rig->GetComponentsInChildren<Collider>()) {
            EXPECT_NEAR(bone->WorldShape().center.y, 0.3f, 0.3f) << bone->Name();
        }
    }
}

TEST_F(RagdollTest, ARagdollsFirstFallMakesNoHeapAllocationOnceAnotherHasFallenAndRisen) {
    SceneObject& first = Rig({}, 0);
    SceneObject& second = Rig({20, 0, 0}, 0);
    DropRagdoll(first, {0, 75, -100});
    StepSeconds(1);
    for (RigidBody* body : first.GetComponentsInChildren<RigidBody>()) body->SetKinematic(true);
    Step();
    DropRagdoll(second, {0, 75, -100});
    const uint64_t before = HeapAllocations();
    Step(2);
    EXPECT_EQ(HeapAllocations() - before, 0u);
    EXPECT_TRUE(IsAwake(second));
}

TEST_F(RagdollTest, ACorpseWithoutCollidersSinksWithItsRigAndCanFallAgain) {
    SceneObject& rig = Rig({}, 0);
    SceneObject& hips = rig.Child(0);
    DropRagdoll(rig, {0, 75, -100});
    StepSeconds(2);
    for (Collider* collider : rig.GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
    const Vector3 lying = hips.Position();
    rig.SetPosition({0, -1, 0});
    StepSeconds(1);
    EXPECT_LT(Vector3::Distance(hips.Position(), lying + Vector3::Down()), 1e-3f);

    for (RigidBody* body : rig.GetComponentsInChildren<RigidBody>()) {
        body->SetKinematic(true);
        body->Object().SetLocalRotation({});
    }
    hips.SetLocalPosition({0, 0.9f, 0});
    rig.SetPosition({20, 0, 0});
    DropRagdoll(rig, {10, 0, 0});
    StepSeconds(2);
    EXPECT_LT(Vector3::Distance(hips.Position(), {20, 0, 0}), 1.5f);
    DestroyNow(&rig);
    Step(2);
}

}  // namespace
