/*
 * Checks path finding and agents on one small yard of ground, fence, door, house, kerb and lawn.
 * Queries go straight to NavMesh, while agents are spawned, given a destination and stepped. The
 * door is an obstacle that cuts the mesh while its collider is enabled, whereas the fence and
 * house are baked in. Most expected positions can be worked out from the sizes in the yard's JSON,
 * so moving anything there affects several tests.
 */
#include <algorithm>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

class EarlyAsker : public Component {
public:
    bool _hasFoundGround = false;

private:
    // Runs while the scene is still loading. The object is listed before the surface and the
    // ground, so the mesh has to be ready for whoever asks first.
    void OnCreate() override { _hasFoundGround = NavMesh::NearestPoint({}, 5).has_value(); }
};

/// A thin fence along z = 10 with a shut door at x = 8, a house at (-15, -15) and a lawn of area 3 at (20, -20).
constexpr std::string_view kYard = R"([
    {"name": "Asker", "components": {"EarlyAsker": {}}},
    {"name": "Surface", "components": {"NavMeshSurface": {}}},
    {"layer": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"_size": [60, 1, 60]}}},
    {"position": [-11.5, 1, 10], "components": {"BoxCollider": {"_size": [37, 2, 0.05]}}},
    {"position": [19.5, 1, 10], "components": {"BoxCollider": {"_size": [21, 2, 0.05]}}},
    {"name": "Door", "position": [8, 1, 10], "components": {"BoxCollider": {"_size": [2, 2, 0.1]}, "NavMeshObstacle": {}}},
    {"position": [-15, 3, -15], "rotation": 30, "components": {"BoxCollider": {"_size": [10, 6, 10]}}},
    {"name": "Kerb", "position": [0, 0.1, -25], "components": {"BoxCollider": {"_size": [6, 0.2, 4]}}},
    {"position": [20, 0, -20], "components": {"NavMeshArea": {"_area": 3, "_size": [10, 2, 10]}}}])";

// Between this point and the origin runs the fence, whose only gap, from x = 7 to 9, is filled by
// the door.
constexpr Vector3 kBeyondFence{0, 0, 15};

class NavigationTest : public EngineTest {
protected:
    void Boot() override {
        Types::Register<EarlyAsker>();
        LoadScene(kYard);
    }

    NavMeshAgent& Agent(Vector3 at) {
        return Spawn(fmt::format(R"({{"position": [{}, {}, {}], "components": {{"NavMeshAgent": {{}}}}}})", at.x, at.y,
                                 at.z))
            .GetOrAddComponent<NavMeshAgent>();
    }

    static SceneObject& Door() { return *Scenes::FindObject("Door"); }
    // Disables the collider and leaves the NavMeshObstacle alone; the cut in the mesh has to
    // follow the collider.
    static void SetDoorOpen(bool isOpen) { Door().GetComponent<Collider>()->SetEnabled(!isOpen); }

    // Each call overwrites _path, so a test must look at the corners before it plans again.
    PathStatus Plan(Vector3 from, Vector3 to) {
        NavMesh::CalculatePath(from, to, NavMesh::kAllAreas, _path);
        return _path.status;
    }

    static float Gap(const NavMeshAgent& agent, Vector3 to) { return Vector3::Distance(agent.Object().Position(), to); }

    NavMeshPath _path;
};

TEST_F(NavigationTest, NearestPointsLieOnOpenGroundOfTheAreasAskedFor) {
    EXPECT_TRUE(Scenes::FindComponent<EarlyAsker>()->_hasFoundGround);
    EXPECT_LT(Vector3::Distance(*NavMesh::NearestPoint({1, 0.5f, 2}, 1), {1, 0, 2}), 0.01f);
    // The kerb is 0.2 high and low enough to be walked on.
    EXPECT_NEAR(NavMesh::NearestPoint({0, 0, -25}, 1)->y, 0.2f, 0.06f);
    EXPECT_FALSE(NavMesh::NearestPoint({-15, 0, -15}, 4)) << "inside the house";
    // The point lies on the roof itself, yet the answer is on the ground: high tops with no way up
    // don't count.
    EXPECT_LT(NavMesh::NearestPoint({-15, 6, -15}, Math::kInfinity)->y, 0.1f) << "on its roof";
    // The ground ends at x = 30, and the mesh keeps a margin from its edge.
    EXPECT_NEAR(NavMesh::NearestPoint({500, 0, 0}, Math::kMaxFloat)->x, 29.6f, 0.3f);
    // The square of 3e37 overflows a float, so comparing squared distances would find nothing
    // here. With a limit of 1e30 the ground really is too far.
    EXPECT_NEAR(NavMesh::NearestPoint({3e37f, 0, 0}, Math::kInfinity).value_or(Vector3()).x, 29.6f, 0.3f) << "far out";
    EXPECT_FALSE(NavMesh::NearestPoint({3e37f, 0, 0}, 1e30f));
    // The mask has one bit per area, so 8 is area 3, the lawn. Its corner nearest to the origin is
    // (15, 0, -15).
    EXPECT_LT(Vector3::Distance(*NavMesh::NearestPoint({}, Math::kInfinity, 8), {15, 0, -15}), 0.4f);
    // Mask 1 leaves out the lawn, whose edge is 5 away from its centre, beyond the limit of 4.
    EXPECT_FALSE(NavMesh::NearestPoint({20, 0, -20}, 4, 1));

    LoadScene("[]", "Bare");
    EXPECT_FALSE(NavMesh::NearestPoint({}, Math::kInfinity));
    EXPECT_FALSE(Agent({}).IsOnNavMesh());
}

TEST_F(NavigationTest, PathsEndAtShutDoorsAndMovedObstacles) {
    EXPECT_EQ(Plan({-20, 0, 5}, {25, 0, -8}), PathStatus::Complete);
    // Start and end alone: nothing stands between them, so no corner may be left over from the
    // mesh's own pieces.
    EXPECT_EQ(_path.corners.size(), 2u);
    // The point is within the margin along the fence, off the mesh, but still counts as reached.
    EXPECT_EQ(Plan({}, {0, 0, 9.7f}), PathStatus::Complete) << "close to a wall";
    EXPECT_EQ(Plan({}, {-15, 0, -10.2f}), PathStatus::Partial) << "in a wall";
    EXPECT_EQ(Plan({}, {90, 0, 0}), PathStatus::Invalid);

    EXPECT_EQ(Plan({}, kBeyondFence), PathStatus::Partial);
    EXPECT_LT(_path.corners.back().z, 10);
    // The door is an obstacle and is ignored here. The house is part of the baked mesh and still
    // blocks.
    EXPECT_TRUE(NavMesh::IsReachableIgnoringObstacles({}, kBeyondFence));
    EXPECT_FALSE(NavMesh::IsReachableIgnoringObstacles({}, {-15, 0, -15}));

    SetDoorOpen(true);
    EXPECT_EQ(Plan({}, kBeyondFence), PathStatus::Complete);
    // The path bends round the left post at x = 7 with some room for the agent.
    EXPECT_NEAR(_path.corners.at(1).x, 7.5f, 0.5f);
    SetDoorOpen(false);
    EXPECT_EQ(Plan({}, kBeyondFence), PathStatus::Partial);
    // The moved door frees the gap and cuts the mesh at its new place instead.
    Door().SetPosition({8, 1, 0});
    EXPECT_EQ(Plan({}, kBeyondFence), PathStatus::Complete);
    EXPECT_FALSE(NavMesh::NearestPoint({8, 0, 0}, 0.2f));
}

TEST_F(NavigationTest, GroundThatComesBackIsNotBakedAgainWhileChangedGroundIs) {
    const Vector3 inHouse{-15, 0, -15};
    ASSERT_FALSE(NavMesh::NearestPoint(inHouse, 0.2f));
    const int bakes = NavMesh::WholeBakes();

    LoadScene(kYard);
    EXPECT_FALSE(NavMesh::NearestPoint(inHouse, 0.2f));
    EXPECT_EQ(Plan({}, kBeyondFence), PathStatus::Partial) << "the shut door carves the kept mesh too";
    SetDoorOpen(true);
    EXPECT_EQ(Plan({}, kBeyondFence), PathStatus::Complete);
    EXPECT_EQ(NavMesh::WholeBakes(), bakes);

    std::string movedHouse(kYard);
    // The number 13 is the length of the replaced text, so both must change together.
    movedHouse.replace(movedHouse.find("[-15, 3, -15]"), 13, "[-15, 3, 0]");
    LoadScene(movedHouse);
    EXPECT_TRUE(NavMesh::NearestPoint(inHouse, 0.2f));
    // Opening the door above cost no whole bake; moving the house costs exactly one.
    EXPECT_EQ(NavMesh::WholeBakes(), bakes + 1);
}

TEST_F(NavigationTest, AnAgentWaitsAtADoorThenStopsShortOfItsDestination) {
    NavMeshAgent& agent = Agent({});
    agent.SetStoppingDistance(1.5f);
    agent.SetDestination(kBeyondFence);
    EXPECT_TRUE(agent.IsPathPending());
    // Until the first path is found the distance is infinite, so a check for arrival can't succeed
    // too early.
    EXPECT_EQ(agent.RemainingDistance(), Math::kInfinity);
    StepSeconds(5);
    EXPECT_EQ(agent.CurrentPathStatus(), PathStatus::Partial);
    EXPECT_LT(agent.Object().Position().z, 10);

    SetDoorOpen(true);
    // No new destination is set: the agent has to notice by itself that the way is open.
    Step(20);
    EXPECT_EQ(agent.CurrentPathStatus(), PathStatus::Complete);
    // The distance runs along the path through the doorway, not straight through the fence.
    EXPECT_GT(agent.RemainingDistance(), 14);
    EXPECT_NEAR(agent.DesiredVelocity().Length(), agent.Speed(), 0.01f);
    StepSeconds(8);
    // The agent comes to rest just inside its stopping distance of 1.5.
    EXPECT_NEAR(Gap(agent, kBeyondFence), 1.45f, 0.06f);
    EXPECT_LE(agent.RemainingDistance(), 1.5f);
    EXPECT_EQ(agent.Velocity(), Vector3::Zero());
    EXPECT_LT(Vector3::Angle(agent.Object().Forward(), kBeyondFence - agent.Object().Position()), 5);
}

TEST_F(NavigationTest, AnAgentYieldsToWhateverElseMovesItsObject) {
    NavMeshAgent& agent = Agent({});
    SceneObject& object = agent.Object();
    agent.SetDestination({20, 0, 0});
    agent.SetStopped(true);
    Step(30);
    EXPECT_LT(Gap(agent, {}), 0.01f);

    agent.SetStopped(false);
    agent.SetUpdatePosition(false);
    agent.SetUpdateRotation(false);
    object.SetPosition({0, 0.7f, 2});
    Step(30);
    // With position updates off the agent leaves the object alone, even above the ground.
    EXPECT_EQ(object.Position(), (Vector3{0, 0.7f, 2}));
    agent.SetUpdatePosition(true);
    Step(30);
    // Back in charge, the agent sets off towards x = 20 from where the object was put.
    EXPECT_NEAR(object.Position().x, 1.3f, 0.4f);
    EXPECT_EQ(object.Rotation(), Quaternion::Identity());

    // Moving the object from outside carries the agent along, even across the shut fence.
    object.SetPosition(kBeyondFence);
    Step();
    EXPECT_LT(Gap(agent, kBeyondFence), 0.2f);
    object.SetPosition({0, -3, 0});
    Step();
    EXPECT_FALSE(agent.IsOnNavMesh());
    object.SetPosition({});
    // Back on the ground, the agent goes on to its old destination without being told again.
    ASSERT_TRUE(StepUntil([&] { return agent.IsOnNavMesh() && agent.RemainingDistance() == 0; }));
    EXPECT_LT(Gap(agent, {20, 0, 0}), 0.1f);

    object.SetPosition({20, 0, -20});
    agent.SetAreaMask(8);
    StepSeconds(5);
    // With only the lawn allowed, it gets as near to (20, 0, 0) as the lawn's edge at z = -15.
    EXPECT_NEAR(object.Position().z, -15, 0.3f);
}

TEST_F(NavigationTest, ACrowdChasesAMovingGoalThroughADoorWithoutWaitingForPaths) {
    SetDoorOpen(true);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 110; ++i) {
        // Rows of eleven, 1.5 apart. The division is between integers and comes first, so i = 25
        // stands in row 2 at z = -3.
        agents.push_back(&Agent({i % 11 * 1.5f - 8, 0, i / 11 * -1.5f}));
        agents.back()->SetStoppingDistance(1.5f);
    }
    Vector3 goal;
    for (int frame = 0; frame < 2400; ++frame) {
        // The goal circles at 0.4 degrees a frame, a full turn in 900 frames, so each agent gets a
        // new destination every frame.
        goal = Vector3{0, 0, 21} + Quaternion::Euler(0, frame * 0.4f, 0) * Vector3{3, 0, 0};
        for (NavMeshAgent* agent : agents) agent->SetDestination(goal);
        // Asked right after the destinations are set: an agent that has a path keeps using it
        // while the next is planned, or a chase would stall.
        ASSERT_TRUE(frame <= 20 || std::ranges::none_of(agents, &NavMeshAgent::IsPathPending)) << frame;
        Step();
    }
    for (const NavMeshAgent* agent : agents) {
        EXPECT_LT(agent->RemainingDistance(), 11);
        // An agent is compared with all but itself, as that gap would be about zero.
        for (const NavMeshAgent* other : agents)
            ASSERT_TRUE(other == agent || Gap(*agent, other->NextPosition()) > 0.45f);
    }
}

}  // namespace
