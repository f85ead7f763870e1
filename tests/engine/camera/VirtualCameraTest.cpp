/*
 * Checks the picture the main camera ends up with as virtual cameras compete for it. Boot loads a
 * scene with a following view, a fixed one and one on a track; the tests then change priorities,
 * targets or shake, step frames and read Main's position. The expected numbers follow from that
 * scene's coordinates, so editing a position, priority or blend time in Boot shifts what the tests
 * must expect.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraDolly.h"
#include "engine/camera/CameraNoise.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

class VirtualCameraTest : public EngineTest {
protected:
    void Boot() override {
        LoadScene(R"([
            {"name": "Main", "components": {"Camera": {}, "CameraBrain": {"_defaultBlendTime": 1}}},
            {"name": "Hero"},
            {"name": "Focus", "position": [20, 10, -10], "rotation": [30, 90, 0],
             "components": {"VirtualCamera": {"_fieldOfView": 60}}},
            {"name": "Follow", "components": {"CameraNoise": {}, "VirtualCamera": {
                "_priority": 1, "_follow": "/Hero", "_lookAt": "/Hero", "_followDamping": 1}}},
            {"name": "Track", "position": [0, 5, 0],
             "components": {"CameraPath": {"_waypoints": [[0, 0, 0], [3, 0, 0], [6, 0, 4]]}}},
            {"name": "Flying", "components": {"VirtualCamera": {"_lookAt": "/Hero"}, "CameraDolly": {"_path": "/Track"}}}
        ])");
        // The brain needs a frame to take up Follow, which wins with priority 1, so the tests
        // start with its picture in place.
        Step();
    }

    static SceneObject& Main() { return *Scenes::FindObject("Main"); }
    static CameraBrain& Brain() { return *Main().GetComponent<CameraBrain>(); }
    static VirtualCamera& View(std::string_view name) {
        return *Scenes::FindObject(name)->GetComponent<VirtualCamera>();
    }
    static float DistanceTo(Vector3 point) { return Vector3::Distance(Main().Position(), point); }
};

TEST_F(VirtualCameraTest, CutsToTheFirstCameraAndThenTrailsItsTarget) {
    EXPECT_NEAR(DistanceTo({0, 10, -10}), 0, 1e-4f);
    EXPECT_NEAR(Main().EulerAngles().x, 45, 0.01f);
    Scenes::FindObject("Hero")->SetPosition({10, 0, 0});
    // Thirty steps close nine tenths of the ten-unit gap, so x has reached 9 and not yet 10.
    Step(30);
    EXPECT_NEAR(Main().Position().x, 9, 0.01f);
}

TEST_F(VirtualCameraTest, BlendsWithALevelHorizonWhileTheGameIsPaused) {
    Time::SetScale(0);
    View("Focus").SetPriority(2);
    // Thirty steps are half of the one-second blend, so x lies midway between 0 and 20. The blend
    // advances although the time scale is 0.
    Step(30);
    EXPECT_EQ(Brain().ActiveCamera(), &View("Focus"));
    EXPECT_NEAR(DistanceTo({10, 10, -10}), 0, 0.01f);
    // The two views differ in both pitch and yaw, and turning straight from one to the other would
    // roll the picture on the way.
    EXPECT_NEAR(Main().Right().y, 0, 1e-4f);
    EXPECT_NEAR(Main().GetComponent<Camera>()->FieldOfView(), 50, 0.01f);
    Step(31);
    EXPECT_FALSE(Brain().IsBlending());
    EXPECT_NEAR(DistanceTo({20, 10, -10}), 0, 1e-4f);
}

TEST_F(VirtualCameraTest, ThePictureNeverJumpsAtATieAnInterruptedBlendOrALostCamera) {
    const auto expectSmoothFor = [this](int frames) {
        for (int i = 0; i < frames; ++i) {
            const Vector3 before = Main().Position();
            Step();
            // Twenty units over about 60 frames average 0.33 a frame, so 0.6 leaves room for
            // easing and still catches a cut.
            ASSERT_LT(DistanceTo(before), 0.6f);
        }
    };
    View("Follow").SetPriority(0);
    Step();
    EXPECT_EQ(Brain().ActiveCamera(), &View("Follow"));
    View("Focus").SetPriority(2);
    expectSmoothFor(30);
    // The blend to Focus is only halfway here, so the next one has to start from the blended
    // picture.
    View("Flying").SetPriority(3);
    expectSmoothFor(70);
    Destroy(&View("Flying").Object());
    expectSmoothFor(70);
    EXPECT_NEAR(DistanceTo({20, 10, -10}), 0, 1e-4f);
}

TEST_F(VirtualCameraTest, AShakeLeavesNoTrace) {
    View("Follow").Noise()->SetAmplitudeGain(1);
    float furthest = 0;
    for (int i = 0; i < 120; ++i) {
        Step();
        furthest = std::max(furthest, DistanceTo({0, 10, -10}));
    }
    EXPECT_GT(furthest, 0.02f);
    EXPECT_LT(furthest, 0.12f);
    View("Follow").Noise()->SetAmplitudeGain(0);
    Step();
    // The shake is laid over the followed position without feeding into it, so nothing is left to
    // settle.
    EXPECT_NEAR(DistanceTo({0, 10, -10}), 0, 1e-4f);
}

TEST_F(VirtualCameraTest, ADollyGoesByDistanceAndStopsAtTheEnd) {
    Brain().SetDefaultBlendTime(0);
    View("Flying").SetPriority(2);
    CameraDolly& dolly = *View("Flying").Dolly();
    // The straight legs measure 3 and 5, and the curve through the waypoints is slightly longer
    // than their 8.
    EXPECT_NEAR(dolly.PathLength(), 8.1f, 0.1f);
    Step();
    for (float distance = 0.25f; distance < 8; distance += 0.25f) {
        const Vector3 before = Main().Position();
        dolly.SetPathPosition(distance);
        Step();
        ASSERT_NEAR(DistanceTo(before), 0.25f, 0.005f);
    }
    // Beyond its length the path holds its last waypoint, (6, 0, 4), raised by the track's height
    // of 5.
    dolly.SetPathPosition(100);
    Step();
    EXPECT_NEAR(DistanceTo({6, 5, 4}), 0, 1e-4f);
}

}  // namespace
