#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes each contact as "what other", a run of equal ones once.
class ContactLog : public Component {
public:
    std::vector<std::string> _entries;
    bool _vanishesOnContact = false;

private:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override { Note("bump", collision.collider); }
    void OnCollisionExit(const Collision& collision) override { Note("part", collision.collider); }
    void OnControllerHit(const ControllerHit& hit) override { Note("hit", hit.collider); }

    void Note(const std::string& what, const Collider& other) {
        const std::string entry = what + " " + other.Name();
        if (_entries.empty() || _entries.back() != entry) _entries.push_back(entry);
        if (_vanishesOnContact) Object().SetActive(false);
    }
};

class PhysicsTest : public EngineTest {
protected:
    void Boot() override { Box("Floor", "Ground", {0, -0.5f, 0}, {240, 1, 240}); }

    SceneObject& Box(std::string_view name, std::string_view layer, Vector3 at, Vector3 size, bool isTrigger = false) {
        return Spawn(fmt::format(R"({{"name": "{}", "layer": "{}", "position": [{}, {}, {}], "components":
                                     {{"BoxCollider": {{"_size": [{}, {}, {}], "_isTrigger": {}}}}}}})",
                                 name, layer, at.x, at.y, at.z, size.x, size.y, size.z, isTrigger));
    }

    SceneObject& Zombie(Vector3 at) {
        SceneObject& zombie = Spawn(R"({"name": "Zombie", "layer": "Zombie", "components": {"CapsuleCollider":
                                        {"_isTrigger": true, "_radius": 0.3, "_center": [0, 1, 0]}}})");
        zombie.SetPosition(at);
        return zombie;
    }

    CharacterController& Player(Vector3 at = {}) {
        SceneObject& player =
            Spawn(R"({"name": "Player", "layer": "Player", "components": {"CharacterController": {}}})");
        player.SetPosition(at);
        return *player.GetComponent<CharacterController>();
    }

    void Walk(CharacterController& player, Vector3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            if (!player.IsGrounded()) player.Move(Vector3::Down() * (25 * Time::Delta()));
            player.Move(velocity * Time::Delta());
        }
    }

    RigidBody& Crate() {
        return *Spawn(R"({"name": "Crate", "layer": "Pushable", "position": [0, 0, 3], "components": {
            "RigidBody": {"_mass": 6, "_drag": 0.99, "_constraints": "FreezeRotation"},
            "BoxCollider": {"_size": [1.5, 1.5, 1.5], "_center": [0, 0.75, 0], "_friction": 0.3}},
            "children": [{"name": "Reach", "layer": "Trigger", "components":
                {"BoxCollider": {"_size": [2, 2, 2], "_center": [0, 1, 0], "_isTrigger": true}}}]})")
                    .GetComponent<RigidBody>();
    }
};

TEST_F(PhysicsTest, CastsFindTheNearestColliderThatTheyAskFor) {
    Zombie({0, 0, 5});
    Box("Wall", "Default", {0, 1, 10}, {4, 2, 0.2f});
    Step();
    const Ray ahead({0, 1, 0}, Vector3::Forward());
    const Ray beside({0.5f, 1, 0}, Vector3::Forward());
    const LayerMask all = LayerMask::Everything();
    const auto found = [](const std::optional<RaycastHit>& hit) {
        return hit ? fmt::format("{} {:.1f}", hit->collider->Name(), hit->distance) : "nothing";
    };

    EXPECT_EQ(found(Physics::Raycast(ahead, Math::kInfinity, all)), "Zombie 4.7");
    EXPECT_EQ(found(Physics::Raycast(ahead, 20, all, Physics::Triggers::Ignore)), "Wall 9.9");
    EXPECT_EQ(found(Physics::Raycast(ahead, 20, LayerMask::Of({"Default"}))), "Wall 9.9");
    EXPECT_EQ(found(Physics::Raycast(ahead, 4.6f, all)), "nothing");
    EXPECT_EQ(found(Physics::Raycast(beside, 20, all)), "Wall 9.9");
    EXPECT_EQ(found(Physics::SphereCast(beside, 0.25f, 20, all)), "Zombie 4.8");
    EXPECT_EQ(found(Physics::SphereCast({{0, 1, 4.6f}, Vector3::Forward()}, 0.25f, 20, all)), "Zombie 0.0");
    EXPECT_EQ(found(Physics::SphereCast({{0, 1, 5.4f}, Vector3::Forward()}, 0.2f, 20, all)), "Wall 4.3");
    EXPECT_EQ(found(Physics::Raycast({{0, 1, 5}, Vector3::Forward()}, 20, all)), "Wall 4.9");
    EXPECT_EQ(found(Physics::Raycast({{70, 30, -90}, Vector3::Down()}, 3000, all)), "Floor 30.0");
    EXPECT_NEAR(Physics::Raycast(beside, 20, all)->normal.z, -1, 0.01f);
}

TEST_F(PhysicsTest, TriggersReportControllersAndMovedCollidersThatTheirLayerMeets) {
    auto& gate = Box("Gate", "Trigger", {0, 1, 2}, {2, 2, 1}, true).AddComponent<ContactLog>();
    CharacterController& player = Player();
    Walk(player, {0, 0, 4}, 60);
    EXPECT_THAT(gate._entries, ElementsAre("enter Player", "stay Player", "exit Player"));

    gate._entries.clear();
    SceneObject& zombie = Zombie({0, 0, 2});
    auto& touched = player.Object().AddComponent<ContactLog>();
    Step(3);
    zombie.SetPosition(player.Object().Position() + Vector3{0.6f, 0, 0.6f});
    Step(3);
    EXPECT_THAT(touched._entries, IsEmpty()) << "only the boxes around the two overlap";
    zombie.SetPosition(player.Object().Position() + Vector3{0.6f, 0, 0});
    Step(4);
    zombie.SetActive(false);
    zombie.SetActive(true);
    Step(4);
    DestroyNow(&zombie);
    Step(3);
    EXPECT_THAT(touched._entries, ElementsAre("enter Zombie", "stay Zombie", "enter Zombie", "stay Zombie"));
    EXPECT_THAT(gate._entries, IsEmpty());
}

TEST_F(PhysicsTest, AColliderFollowsEachMoveOfTheObjectsAboveIt) {
    CharacterController& player = Player();
    auto& touched = player.Object().AddComponent<ContactLog>();
    SceneObject& holder = Spawn(R"({"name": "Holder", "position": [0, 0, 5], "children": [{"name": "Zombie",
        "layer": "Zombie", "components": {"CapsuleCollider": {"_isTrigger": true, "_radius": 0.3, "_center": [0, 1, 0]}}}]})");
    const Vector3 beside = player.Object().Position() + Vector3{0.6f, 0, 0};
    Step(3);
    for (int visit = 0; visit < 2; ++visit) {
        holder.SetPosition(beside);
        Step(2);
        holder.SetPosition({0, 0, 5});
        Step(2);
    }
    EXPECT_THAT(touched._entries, ElementsAre("enter Zombie", "stay Zombie", "exit Zombie", "enter Zombie",
                                              "stay Zombie", "exit Zombie"));
}

TEST_F(PhysicsTest, AFastBulletHitsTheFirstThingInItsWayAndNothingBehindIt) {
    SceneObject& wall = Box("Wall", "Default", {0, 1, 6}, {4, 2, 0.05f});
    SceneObject& zombie = Zombie({});
    for (const bool isTrigger : {true, false}) {
        SceneObject& bullet = Spawn(fmt::format(R"({{"layer": "Bullet", "active": false, "components": {{
            "RigidBody": {{"_useGravity": false}}, "SphereCollider": {{"_radius": 0.06, "_isTrigger": {}}}}}}})",
                                                isTrigger));
        auto& log = bullet.AddComponent<ContactLog>();
        log._vanishesOnContact = true;
        for (int shot = 0; shot < 28; ++shot) {
            const bool isZombieInFront = shot % 2 == 0;
            zombie.SetPosition(wall.Position() + Vector3{0.3f, -1, isZombieInFront ? -0.1f : 0.2f});
            log._entries.clear();
            bullet.SetActive(true);
            bullet.SetPosition({0, 1, shot * 0.025f});
            bullet.GetComponent<RigidBody>()->SetVelocity({0, 0, 35});
            Step(20);
            const char* wallContact = isTrigger ? "enter Wall" : "bump Wall";
            EXPECT_THAT(log._entries, ElementsAre(isZombieInFront ? "enter Zombie" : wallContact)) << shot;
        }
    }
}

TEST_F(PhysicsTest, AControllerSlidesAlongWallsAndClimbsOnlyWhatIsLowOrGentle) {
    CharacterController& player = Player({90, 1, -70});
    SceneObject& object = player.Object();
    auto& log = object.AddComponent<ContactLog>();
    Box("Wall", "Default", {90, 1, -68}, {20, 2, 0.05f});
    Walk(player, {3, 0, 3}, 120);
    EXPECT_THAT(log._entries, ElementsAre("hit Floor", "hit Wall"));
    EXPECT_LT(Vector3::Distance(object.Position(), {96, 0, -68.425f}), 0.03f);
    EXPECT_LT(Vector3::Distance(player.Velocity(), {3, 0, 0}), 0.1f);
    player.Move({0, 0, 30});
    EXPECT_LT(object.Position().z, -68.4f);
    Step(2);
    EXPECT_EQ(player.Velocity(), Vector3::Zero());

    struct Case {
        float height, tilt;
        bool isClimbed;
    };
    for (const Case test : {Case{0.25f, 0, true}, {0.45f, 0, false}, {0, 25, true}, {0, 60, false}}) {
        SceneObject& slab = Box("Slab", "Ground", {0, test.height - 0.25f, test.tilt ? 2.f : 5.f}, {4, 0.5f, 8});
        slab.SetEulerAngles({-test.tilt, 0, 0});
        object.SetPosition({});
        Walk(player, {0, 0, 4}, 60);
        const Vector3 reached = object.Position();
        EXPECT_EQ(reached.z > 3.9f && reached.y > 0.2f, test.isClimbed) << test.height << " " << test.tilt;
        Walk(player, {}, 20);
        EXPECT_LT(Vector3::Distance(object.Position(), reached), 0.01f) << "slid";
        EXPECT_TRUE(player.IsGrounded());
        DestroyNow(&slab);
    }
}

TEST_F(PhysicsTest, ABodyMovesEvenlyBetweenFramesAndObeysItsConstraints) {
    SceneObject& ball = Spawn(R"({"position": [0, 5, 0], "components":
                                  {"RigidBody": {"_mass": 2, "_constraints": "Level"}, "SphereCollider": {}}})");
    RigidBody& body = *ball.GetComponent<RigidBody>();
    body.AddImpulseAt({12, 7, 0}, {0, 5.5f, 0.1f});
    Step(3);
    for (int frame = 0; frame < 30; ++frame) {
        const Vector3 before = ball.Position();
        Step();
        EXPECT_LT(Vector3::Distance(ball.Position() - before, {6 * Time::Delta(), 0, 0}), 1e-3f);
    }
    EXPECT_GT(ball.Up().y, 0.999f);
    EXPECT_GT(Quaternion::Angle(ball.Rotation(), {}), 30);

    body.SetConstraints(BodyConstraints::FreezeAll);
    ball.SetPosition({1, 2, 3});
    Step(10);
    EXPECT_LT(Vector3::Distance(ball.Position(), {1, 2, 3}), 1e-4f);
}

TEST_F(PhysicsTest, ABodyOfSeveralCollidersLandsRestsAndLeaves) {
    SceneObject& table =
        Spawn(R"({"name": "Table", "position": [0, 2, 0], "components": {"RigidBody": {}}, "children": [
        {"name": "Top", "position": [0, 1, 0], "components": {"BoxCollider": {"_size": [2, 0.2, 2]}}},
        {"name": "Foot", "position": [0, 0.5, 0], "components": {"BoxCollider": {}}}]})");
    auto& log = table.AddComponent<ContactLog>();
    auto& floorLog = Physics::Raycast({{9, 1, 0}, Vector3::Down()}, 2, LayerMask::Everything())
                         ->collider->Object()
                         .AddComponent<ContactLog>();
    RigidBody& body = *table.GetComponent<RigidBody>();
    StepSeconds(4);
    EXPECT_FALSE(body.IsAwake());
    EXPECT_NEAR(table.Position().y, 0, 0.02f);
    EXPECT_THAT(floorLog._entries, ElementsAre("bump Foot"));

    body.AddImpulse({0, 10, 0});
    body.AddTorque({100, 0, 0});
    Step(20);
    EXPECT_THAT(log._entries, ElementsAre("bump Floor", "part Floor"));
    EXPECT_LT(table.Up().y, 0.95f);
    body.SetKinematic(true);
    const Vector3 stopped = table.Position();
    Step(10);
    EXPECT_EQ(table.Position(), stopped);
}

TEST_F(PhysicsTest, APushedCrateCarriesItsTriggerAndBlocksTheController) {
    RigidBody& crate = Crate();
    CharacterController& player = Player();
    auto& log = player.Object().AddComponent<ContactLog>();
    Walk(player, {0, 0, 2}, 200);
    EXPECT_NEAR(player.Object().Position().z, 1.85f, 0.02f);
    EXPECT_NEAR(crate.Object().Position().z, 3, 0.02f);

    for (int frame = 0; frame < 120; ++frame) {
        crate.AddImpulseAt({0, 0, 1.1f}, player.Object().Position() + Vector3::Forward());
        Walk(player, {0, 0, 2}, 1);
    }
    EXPECT_NEAR(crate.Velocity().z, 1.7f, 0.3f);
    EXPECT_GT(player.Object().Position().z, 3.5f);
    EXPECT_THAT(log._entries, testing::Not(testing::Contains("exit Reach")));
}

}  // namespace
