/*
 * Tests keyframe clips, the simple player and the layered state machine on one small rig. Clips
 * and controllers are written as JSON, either inline or as content files, and frames of a sixtieth
 * of a second are stepped to a time where the expected pose can be worked out by hand. A probe
 * component on the root records what the animation does beyond moving bones: values set, events
 * raised and states left.
 */
#include "engine/animation/Animation.h"

#include <gmock/gmock.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "support/EngineTest.h"

namespace {

// Offers a plain field, a property with a setter and a method, the three kinds of member a clip
// can reach by name.
struct AnimatedProbe : Component {
    static void Describe(TypeBuilder<AnimatedProbe>& type) {
        type.Field("glow", &AnimatedProbe::glow)
            .Property("tint", &AnimatedProbe::Tint, &AnimatedProbe::SetTint)
            .Method("OnBeat", &AnimatedProbe::OnBeat);
    }

    Color Tint() const { return tint; }
    void SetTint(Color color) { tint = color; }
    void OnBeat() { ++beats; }
    // Runs when an animated field changes. The tint goes through its setter and does not count
    // here.
    void OnFieldsChanged() override { ++changes; }

    float glow = 0;
    Color tint = Color::Red();
    int beats = 0;
    int changes = 0;
    int exits = 0;
};

// Needs an AnimatedProbe on the animator's own object, which SpawnRig puts there.
struct ExitCounter : AnimatorStateBehaviour {
    void OnStateExit(Animator& animator) override { ++animator.Object().GetComponent<AnimatedProbe>()->exits; }
};

class AnimationTest : public EngineTest {
protected:
    void Boot() override { Types::Register<AnimatedProbe, ExitCounter>(); }

    // The player is one "name": {...} member of the components object. The hips rest at y = 1, so
    // an expected height is 1 plus the clip's offset.
    void SpawnRig(const std::string& player) {
        _rig = &Spawn(R"({"components": {"AnimatedProbe": {}, )" + player + R"(}, "children": [
            {"name": "Hips", "position": [0, 1, 0], "children": [
                {"name": "LegL"}, {"name": "LegR"}, {"name": "Spine", "children": [{"name": "Arm"}]}]}]})");
    }

    // The clip is pasted into a JSON array, so it is either an object or a path that brings its
    // own quotes.
    Animation& SpawnPlaying(const std::string& clip) {
        SpawnRig(R"("Animation": {"_playOnEnable": true, "_clips": [)" + clip + "]}");
        return *_rig->GetComponent<Animation>();
    }

    SceneObject& Bone(std::string_view name) const { return *_rig->FindDescendant(name); }
    // Euler angles may come back as 330 for a pitch of -30. Measuring the difference from 0 gives
    // the signed angle.
    float Pitch(std::string_view name) const { return Math::DeltaAngle(0, Bone(name).LocalEulerAngles().x); }
    AnimatedProbe& Probe() const { return *_rig->GetComponent<AnimatedProbe>(); }

    Ref<SceneObject> _rig;
};

TEST_F(AnimationTest, AClipDrivesPosesFlagsAndFieldsAndHoldsItsLastFrame) {
    Animation& animation = SpawnPlaying(R"({"ease": "Linear", "events": [[0, "OnBeat"], [1, "OnBeat"]], "tracks": {
        "": {"AnimatedProbe.glow": [[0, 4], [0.75, 7]], "AnimatedProbe.tint.a": [[0, 1], [1, 0, "InQuad"]]},
        "Hips": {"offset": [[0, 0, 0, 0], [1, 0, 2, 0]], "scale": 3},
        "Spine/Arm": {"active": [[0, true], [0.75, false]]}}})");
    // Half a second in, glow is 4 + 3 * (0.5 / 0.75) = 6, the alpha is 1 - 0.5 * 0.5 = 0.75, and
    // the hips stand at 1 + 1 = 2. The active flag does not blend, so it holds until its key at
    // 0.75.
    Step(30);
    EXPECT_NEAR(Probe().glow, 6, 1e-3f);
    EXPECT_NEAR(Probe().tint.a, 0.75f, 1e-3f);
    EXPECT_EQ(Probe().tint.r, 1);
    EXPECT_NEAR(Bone("Hips").LocalPosition().y, 2, 1e-3f);
    EXPECT_EQ(Bone("Hips").LocalScale().z, 3);
    EXPECT_TRUE(Bone("Arm").IsActiveSelf());
    // 70 frames in all run past the end at 60. The last pose is held exactly, and the event on the
    // final key still fires.
    Step(40);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(Bone("Hips").LocalPosition().y, 3);
    EXPECT_FALSE(Bone("Arm").IsActiveSelf());
    EXPECT_EQ(Probe().beats, 2);
    // glow moves for 0.75 s, which is 45 frames. The tint changes for all 60, so counting it would
    // show here.
    EXPECT_NEAR(Probe().changes, 45, 1) << "a field that keeps its value is not announced";

    // _playOnEnable starts the clip from its beginning again, so the same 30 frames give the same
    // height.
    _rig->SetActive(false);
    _rig->SetActive(true);
    Step(30);
    EXPECT_NEAR(Bone("Hips").LocalPosition().y, 2, 1e-3f);
}

TEST_F(AnimationTest, AClipPlaysBackwardsAndCanBeSampledAtAnyTime) {
    WriteContent("clips/Swing.json", R"({"tracks": {"Arm": {"rotation": [[0, 0, 0, 0], [0.5, 80, 0, 0]]}}})");
    Animation& animation = SpawnPlaying(R"("clips/Swing")");
    EXPECT_FALSE(animation.Play("Unknown"));
    // A clip loaded from a file goes by the last part of its path.
    AnimationState& state = *animation.State("Swing");
    state.SetNormalizedTime(1);
    // Applies the pose at the time just set without stepping a frame.
    animation.Sample();
    EXPECT_NEAR(Pitch("Arm"), 80, 0.01f);
    state.SetSpeed(-1);
    // 15 frames back from the end is the middle of the half-second clip, hence 40 degrees. 16 more
    // pass the start, where the clip stops and holds 0.
    Step(15);
    EXPECT_NEAR(Pitch("Arm"), 40, 0.01f);
    Step(16);
    EXPECT_NEAR(Pitch("Arm"), 0, 0.01f);
    EXPECT_FALSE(animation.IsPlaying());
}

// The keys cover only 0.1 to 0.6 of a one-second loop, so the curve must find its own way from 30
// back to -30 across the seam.
TEST_F(AnimationTest, ALoopClosesSmoothlyMirrorsAndRaisesEachEventOnceARound) {
    SpawnPlaying(R"({"length": 1, "loop": true, "events": [[0, "OnBeat"], [0.5, "OnBeat"]], "tracks": {
        "LegL": {"rotation": [[0.1, -30, 0, 0], [0.2, -25, 0, 0], [0.6, 30, 0, 0]]},
        "LegR": {"mirror": "LegL", "shift": 0.5}}})");
    std::vector<float> left;
    for (int frame = 0; frame < 170; ++frame) {
        Step();
        left.push_back(Pitch("LegL"));
        // The smoothing must not overshoot the outermost keys.
        ASSERT_LE(std::abs(left.back()), 30.01f);
        if (frame < 30) continue;
        // The way back is 60 degrees in 30 frames, 2 a frame on average. A limit of 4 leaves room
        // for easing but catches a jump at the seam.
        ASSERT_NEAR(left[frame], left[frame - 1], 4);
        // A shift of half the loop makes the right leg repeat what the left did 30 frames earlier,
        // which is why the first 30 frames are skipped.
        ASSERT_NEAR(Pitch("LegR"), left[frame - 30], 0.01f);
    }
    // 170 frames are 2.83 s, which pass the events at 0, 0.5, 1, 1.5, 2 and 2.5.
    EXPECT_EQ(Probe().beats, 6);
}

// Each faulty file must fail on loading, with a message that holds both its path and the faulty
// part. The misspellings in the JSON are deliberate.
TEST_F(AnimationTest, MistakesAreReportedWithTheirPlace) {
    const std::pair<const char*, const char*> clips[] = {
        {R"({"tracks": {"Arm": {"rotaton": [0, 0, 0]}}})", "Arm: rotaton"},
        {R"({"tracks": {"Arm": {"rotation": [[0, 10]]}}})", "x, y and z"},
        {R"({"tracks": {"Arm": {"scale": [[1, 1], [0, 2]]}}})", "order of time"},
        {R"({"tracks": {"Arm": {"mirror": "Nothing"}}})", "mirror"},
        {R"({"length": 1, "tracks": {"Arm": {"scale": [[2, 1]]}}})", "length"},
        {R"({"events": [[0, "OnBaet"]]})", "OnBaet"},
    };
    const std::pair<const char*, const char*> controllers[] = {
        {R"({"layers": [{"name": "A", "transitions": [{"to": "Gone"}]}]})", "Gone"},
        {R"({"layers": [{"name": "A", "transitions": [{"to": "A", "when": ["!Unknown"]}]}]})", "Unknown"},
        {R"({"floats": ["F"], "layers": [{"name": "A", "transitions": [{"to": "A", "when": ["F = 1"]}]}]})", "F = 1"},
    };
    int count = 0;
    const auto expectComplaint = [&](const TypeInfo& type, const char* json, const char* complaint) {
        // A new path for each case, so that a message naming the wrong file cannot pass.
        const std::string path = "bad/File" + std::to_string(++count);
        WriteContent(path + ".json", json);
        using testing::HasSubstr;
        EXPECT_THAT([&] { Content::Load(type, path); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(path), HasSubstr(complaint))));
    };
    for (const auto& [json, complaint] : clips) expectComplaint(TypeOf<AnimationClip>(), json, complaint);
    for (const auto& [json, complaint] : controllers) expectComplaint(TypeOf<AnimatorController>(), json, complaint);
}

class AnimatorTest : public AnimationTest {
protected:
    static constexpr int kForward = Animator::ParameterId("Forward");
    static constexpr int kSideways = Animator::ParameterId("Sideways");
    static constexpr int kIsDown = Animator::ParameterId("IsDown");
    static constexpr int kJump = Animator::ParameterId("Jump");

    // The base class registers the types and the clips are written first, because the controller
    // in the rig refers to both. Move blends Idle at (0, 0), Run at (0, 1) and Strafe at (1, 0),
    // and its damping of 0 lets parameters act at once. The second layer waves, but only from the
    // spine down the hierarchy.
    void Boot() override {
        AnimationTest::Boot();
        WritePose("Idle", 0);
        WritePose("Run", 40);
        WritePose("Strafe", -20);
        WritePose("Wave", 80);
        WriteContent("clips/Jump.json", R"({"length": 0.5, "tracks": {"Hips": {"offset": [0, 2, 0]}}})");
        SpawnRig(R"("Animator": {"_controller": {
            "hips": "Hips", "floats": ["Forward", "Sideways"], "bools": ["IsDown"], "triggers": ["Jump"],
            "layers": [
                {"states": [
                    {"name": "Move", "x": "Sideways", "y": "Forward", "damping": 0,
                     "blend": [["clips/Idle", [0, 0]], ["clips/Run", [0, 1]], ["clips/Strafe", [1, 0]]]},
                    {"name": "Jump", "clip": "clips/Jump", "behaviours": [{"type": "ExitCounter"}]}],
                 "transitions": [
                    {"to": "Jump", "when": ["Jump", "!IsDown", "Forward > -0.5"], "duration": 0.2},
                    {"from": "Jump", "to": "Move", "exitTime": 1, "duration": 0.1}]},
                {"clip": "clips/Wave", "mask": ["Spine"]}]}})");
        _animator = _rig->GetComponent<Animator>();
    }

    // Holds one pitch throughout, so a blended angle depends on weights alone and not on time. The
    // rig has no "Tail": a track without its bone must be tolerated.
    void WritePose(const std::string& name, int pitch) {
        const std::string track = R"({"rotation": [)" + std::to_string(pitch) + ", 0, 0]}";
        WriteContent("clips/" + name + ".json", R"({"loop": true, "events": [[0.5, "OnBeat"]], "length": 1,
            "tracks": {"LegL": )" + track + R"(, "Arm": )" +
                                                    track + R"(, "Tail": )" + track + "}}");
    }

    Ref<Animator> _animator;
};

TEST_F(AnimatorTest, ABlendFollowsItsTwoParametersAndRaisesOnlyOneClipsEvents) {
    // Sideways, forward, expected pitch. Halfway to Run gives 20, and 9 is held to the edge at 40.
    // (1, 1) lies between Run and Strafe and mixes them evenly: (40 - 20) / 2 = 10.
    const float cases[][3] = {{0, 0, 0}, {0, 1, 40}, {1, 0, -20}, {0, 0.5f, 20}, {0, 9, 40}, {1, 1, 10}};
    for (const auto& [sideways, forward, pitch] : cases) {
        _animator->SetFloat(kSideways, sideways);
        _animator->SetFloat(kForward, forward);
        Step(60);
        EXPECT_NEAR(Pitch("LegL"), pitch, 0.01f) << sideways << ", " << forward;
    }
    // Six cases of one loop each pass the event at 0.5 six times. Clips that are blended carry the
    // same event, and raising it for each of them would give more.
    EXPECT_EQ(Probe().beats, 6);
}

TEST_F(AnimatorTest, ALayerLiesOverTheBaseByItsWeightWithinItsMask) {
    _animator->SetFloat(kForward, 1);
    _animator->SetLayerWeight(1, 0.5f);
    // A layer and a parameter that do not exist must leave the pose alone.
    _animator->SetLayerWeight(7, 1);
    _animator->SetFloat(Animator::ParameterId("Unknown"), 1);
    Step();
    // Run holds the arm at 40 and Wave at 80, so half the weight gives 60. The leg is outside the
    // mask and keeps 40.
    EXPECT_NEAR(Pitch("Arm"), 60, 0.01f);
    EXPECT_NEAR(Pitch("LegL"), 40, 0.01f);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionWhichFadesInAndOutAgain) {
    _animator->SetBool(kIsDown, true);
    _animator->SetTrigger(kJump);
    // The trigger stays set while IsDown blocks the transition, and is used once the flag clears.
    Step(5);
    EXPECT_EQ(_animator->StateName(0), "Move");
    _animator->SetBool(kIsDown, false);
    // 0.1 s into a fade of 0.2 s, half of the offset of 2 is added to the rest height of 1.
    Step(6);
    EXPECT_TRUE(_animator->IsInTransition(0));
    EXPECT_NEAR(Bone("Hips").LocalPosition().y, 2, 1e-3f);
    Step(20);
    EXPECT_FALSE(_animator->IsInTransition(0));
    EXPECT_NEAR(Bone("Hips").LocalPosition().y, 3, 1e-3f);
    EXPECT_EQ(Probe().exits, 0);
    // 41 frames after the jump began, its 30 frames and the 6 of the fade back are over. The exit
    // is reported once, and not before the state is left.
    Step(15);
    EXPECT_EQ(_animator->StateName(0), "Move");
    EXPECT_EQ(Bone("Hips").LocalPosition().y, 1);
    EXPECT_EQ(Probe().exits, 1);
}

TEST_F(AnimatorTest, StandsStillInAPauseUnlessItIsUnscaled) {
    Time::SetScale(0);
    Step(60);
    EXPECT_EQ(Probe().beats, 0);
    _animator->SetUnscaledTime(true);
    Step(60);
    EXPECT_EQ(Probe().beats, 1);
}

TEST_F(AnimatorTest, StartsAfreshAfterARagdollHasHadTheBones) {
    _animator->SetLayerWeight(1, 1);
    _animator->SetTrigger(kJump);
    Step(15);
    _animator->SetEnabled(false);
    // Stands in for a ragdoll. A disabled animator must write nothing, so the hips are still at x
    // = 5 a frame later.
    _animator->Hips()->SetLocalPose({5, 0, 5}, Quaternion::Euler(80, 0, 0));
    Bone("LegR").SetLocalEulerAngles({50, 0, 0});
    Step();
    EXPECT_EQ(Bone("Hips").LocalPosition().x, 5);

    // Enabling drops the unfinished jump and puts the bones back to rest, including LegR, which no
    // clip here moves. The layer weight set earlier is kept, so the arm still waves at 80.
    _animator->SetEnabled(true);
    Step();
    EXPECT_EQ(_animator->StateName(0), "Move");
    EXPECT_EQ(Bone("Hips").LocalPosition(), (Vector3{0, 1, 0}));
    EXPECT_EQ(Pitch("LegR"), 0);
    EXPECT_NEAR(Pitch("Arm"), 80, 0.01f);
}

}  // namespace
