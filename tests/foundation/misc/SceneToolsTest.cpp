#include "engine/content/RecordJson.h"
#include "engine/core/Errors.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/FoundationTypes.h"
#include "foundation/extensions/DrawExtensions.h"
#include "foundation/misc/FlatMeshCreator.h"
#include "foundation/misc/GameObjectUtils.h"
#include "foundation/misc/ScalePopper.h"
#include "foundation/misc/SmoothedTransform.h"
#include "support/EngineTest.h"
#include "support/FakeDevice.h"

namespace {

using namespace KorviEngine;

class SceneToolsTest : public EngineTest {
protected:
    void Boot() override { RegisterFoundationTypes(); }
};

TEST_F(SceneToolsTest, SmallBehavioursWorkFromContent) {
    const Ref object = &Spawn(R"({"components": {"RotateY": {}, "DontDestroyOnLoad": {},
        "SetScreenSleepTimeout": {"_sleepTimeout": "NEVER_SLEEP"}}})");
    EXPECT_EQ(Engine::Get<FakeDevice>().sleepTimeout, DeviceInfo::kNeverSleep);
    StepSeconds(2);
    EXPECT_NEAR(object->EulerAngles().y, 2, 0.1);
    LoadScene("[]");
    EXPECT_TRUE(object);
}

TEST_F(SceneToolsTest, EveryPopEndsAtTheBaseScale) {
    SceneObject& object = Spawn(R"({"scale": 3})");
    for (int ease = 0; ease <= static_cast<int>(Easing::EaseType::EaseInOutBounce); ++ease) {
        for (const Vector2 pop : {Vector2{2, 0.11f}, {2, 0}, {0.5f, 0.11f}}) {
            bool hasEnded = false;
            const auto curve = static_cast<Easing::EaseType>(ease);
            ScalePopper::Pop(object, pop.x, 0.05f, pop.y, curve, curve, [&] { hasEnded = true; });
            ASSERT_TRUE(StepUntil([&] { return hasEnded; }, 0.3f)) << ease;
            ASSERT_EQ(object.LocalScale().x, 3) << ease;
            ASSERT_FALSE(object.GetComponent<ScalePopper>());
        }
    }
}

TEST_F(SceneToolsTest, TriggersShareOnePopAndACallbackMayStartTheNext) {
    auto& popper = Make<ScalePopper>();
    std::string calls;
    popper.TriggerPop([&] { calls += 'a'; });
    popper.TriggerPop([&] { popper.TriggerPop([&] { calls += 'c'; }); });
    Step();
    EXPECT_GT(popper.Object().LocalScale().x, 1.9f);
    ASSERT_TRUE(StepUntil([&] { return calls == "a"; }));
    StepSeconds(1);
    EXPECT_EQ(calls, "ac");
}

TEST_F(SceneToolsTest, AFollowerTurnsTheShortWayAndOutlivesItsTarget) {
    SceneObject& target = Spawn(R"({"position": [4, 4, 4], "rotation": 10})");
    SceneObject& follower = Spawn(R"({"rotation": 340, "components": {"SmoothedTransform": {
        "_updateType": "LATE_UPDATE", "_smoothingSpecPosX": ["NO_SMOOTH", 0], "_smoothingSpecPosZ": ["EXP", 0.25],
        "_smoothingSpecRotY": ["EXP", 0.5]}}})");
    follower.GetComponent<SmoothedTransform>()->SetTarget(&target);
    Step();
    DestroyNow(&target);
    Step();
    EXPECT_EQ(follower.Position(), (Vector3{4, 0, 1}));
    EXPECT_NEAR(follower.EulerAngles().y, 355, 1e-3);
}

TEST_F(SceneToolsTest, ACircleGizmoAlwaysEnds) {
    const auto count = [](int segments, float from, float to) {
        DebugLines::Age(1);
        Extensions::DrawCircleGizmo(Vector3::Zero(), 1, segments, from, to);
        return DebugLines::Lines().size();
    };
    EXPECT_EQ(count(100, 0, 360), 100u);
    EXPECT_EQ(count(100, 0, 90), 25u);
    EXPECT_EQ(count(100, 90, 90), 0u);
    EXPECT_EQ(count(-5, 0, 360), 0u);
    EXPECT_GT(count(100, 1e12f, Math::kInfinity), 0u);
}

TEST_F(SceneToolsTest, AGhostCopyKeepsItsChildrenInPlace) {
    SceneObject& root = Spawn(R"({"position": [9, 9, 9], "children": [{"position": [1, 0, 0]}, {"active": false}]})");
    root.AddComponent<SkinnedMeshRenderer>().SetMesh(&Mesh::Create());
    for (int i = 0; i < 2; ++i) root.Child(i).AddComponent<MeshRenderer>().SetMesh(&Mesh::Create());
    Extensions::Draw(&root, {0, 5, 0}, Quaternion(), {2, 2, 2}, nullptr, 5);
    const auto requests = Graphics::RequestedMeshes();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].localToWorld.Translation(), (Vector3{2, 5, 0}));
    EXPECT_EQ(std::pair(requests[0].layer, requests[1].layer), std::pair(5, 0));
    EXPECT_THROW(Extensions::Draw(nullptr, root), NullReferenceError);
}

TEST_F(SceneToolsTest, AFlatMeshIsMadeOfWholeQuads) {
    Vector2Int quads;
    const Mesh& mesh = FlatMeshCreator::CreateMesh({._meshSize = {2.5f, 1}, ._textureSize = {2, 1}}, quads);
    EXPECT_EQ(quads, (Vector2Int{3, 1}));
    EXPECT_EQ(mesh.Vertices()[3].position, (Vector3{1.75f, 0.5f, 0}));
    EXPECT_EQ(mesh.Vertices()[3].uv, (Vector2{1.5f, 1}));
    EXPECT_EQ(mesh.Normals()[7], Vector3::Back());
    EXPECT_TRUE(std::ranges::equal(mesh.Indices().first(6), std::array{0u, 1u, 4u, 1u, 5u, 4u}));

    using Parameters = FlatMeshCreator::MeshParameters;
    for (const Parameters& bad : {Parameters{._quadSize = {0, 1}}, Parameters{._meshSize = {-1, 1}},
                                  Parameters{._meshSize = {1e9f, 1e9f}}, Parameters{._textureSize = {1, 0}}}) {
        EXPECT_THROW(FlatMeshCreator::CreateMesh(bad, quads), ArgumentError);
    }

    EXPECT_EQ(RecordJson::Write(Parameters{}),
              R"({"_meshSize":{"x":1.0,"y":1.0},"_quadSize":{"x":1.0,"y":1.0},"_textureSize":{"x":1.0,"y":1.0},)"
              R"("_xAxis":{"x":1.0,"y":0.0,"z":0.0},"_yAxis":{"x":0.0,"y":1.0,"z":0.0}})");
    const auto stored = RecordJson::Read<Parameters>(R"({"_meshSize": {"x": 2.5, "y": 1}, "_textureSize": {"x": 2}})");
    EXPECT_EQ(FlatMeshCreator::CreateMesh(stored, quads).Vertices()[3].uv, (Vector2{1.5f, 1}));
}

TEST_F(SceneToolsTest, ChildrenAreAddedFoundAndDetached) {
    using namespace GameObjectUtils;
    WriteContent("resources/Crate.json", "{}");
    SceneObject& parent = Spawn(R"({"position": [1, 0, 0]})");
    const TypeInfo* type = &TypeOf<MeshRenderer>();
    SceneObject* child = nullptr;
    EXPECT_FALSE(TryAddChildObject(&parent, type, "Missing", "A", true, child));
    EXPECT_TRUE(TryAddChildObject(&parent, type, "Crate", "B", true, child));
    for (const char* name : {"C", "D"}) EXPECT_TRUE(TryAddChildObject(&parent, type, "", name, true, child));
    EXPECT_EQ(parent.Child(0).Name() + child->Name(), "BC");
    EXPECT_EQ(child->Position(), Vector3::Zero());

    EXPECT_TRUE(TryRemoveChildObject(&parent, &TypeOf<Renderer>(), child));
    EXPECT_EQ(child->Path(), "/C");
    EXPECT_TRUE(TryRemoveChildObject(&parent, type, child) && !child);
    EXPECT_TRUE(TryAddChildObject(nullptr, type, "", "E", true, child) && !child->Parent());
}

}  // namespace
