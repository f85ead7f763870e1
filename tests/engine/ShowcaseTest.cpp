/*
 * Plays a short scripted scene and checks both where its characters end up and what the picture
 * shows. A simulated finger drags the stick, the stick moves the hero, the agents are sent after
 * the hero each frame, and a second character drops as a ragdoll. Positions depend on exact frame
 * counts, so changing a Chase length moves the expected results.
 */
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/BuildPaths.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/TestRagdoll.h"
#include "support/Touches.h"

namespace {

class SteeringStick : public Component, public IDragHandler {
public:
    // These names are the keys by which scene content sets the two references. OnDrag and OnFrame
    // use both without a check.
    static void Describe(TypeBuilder<SteeringStick>& type) {
        type.Field("_knob", &SteeringStick::_knob).Field("_walker", &SteeringStick::_walker);
    }

private:
    static constexpr float kWalkSpeed = 2.5f;
    static constexpr float kKnobTravel = 70;

    void OnDrag(const PointerEvent& event) override {
        // Only the direction counts, not how far the finger went. A drag of (60, 20) becomes
        // (0.95, 0.32), which puts the knob at about (66, 22).
        _push = (event.position - event.pressPosition).Normalized();
        _knob->SetAnchoredPosition(_push * kKnobTravel);
    }

    void OnFrame() override {
        const Vector3 heading{_push.x, 0, _push.y};
        _walker->Move(heading * (kWalkSpeed * Time::Delta()));
        // Looks ahead from the position after the move, so this has to follow Move.
        _walker->Object().LookAt(_walker->Object().Position() + heading);
    }

    Ref<RectTransform> _knob;
    Ref<CharacterController> _walker;
    // Keeps its value between drag events, so the walker goes on while the finger rests. The test
    // relies on this, moving the finger once and then stepping 108 frames.
    Vector2 _push;
};

/// Every module at work in one scene. Leaves its picture in the build folder, as "screenshots/Showcase.png".
class ShowcaseTest : public EngineTest {
protected:
    // Replaces the fixture's devices with a window, as the test captures real pictures.
    void ProvideDevices(Engine& engine) override { engine.Add<Window>(engine, WindowOptions{}); }

    void Boot() override {
        // Registered before the scene is loaded, so that content can name this type.
        Types::Register<SteeringStick>();
        WriteContent("showcase/Hips.json", RagdollHipsJson());
        Graphics::SetDrawsEveryFrame(false);
        _yard = &Instantiate(Content::Load<SceneObject>("showcase/Yard"));
    }

    SceneObject& Find(std::string_view name) const { return *_yard->FindDescendant(name); }

    void Chase(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The hero keeps moving, so the destination is set again before each step.
            for (NavMeshAgent* agent : _yard->GetComponentsInChildren<NavMeshAgent>()) {
                agent->SetDestination(Find("Hero").Position());
            }
            Step();
        }
    }

    /// How many pixels of the picture this object accounts for. It is gone afterwards.
    int PixelsOf(std::string_view name) {
        const Bitmap with = Graphics::Capture();
        Find(name).SetActive(false);
        const Bitmap without = Graphics::Capture();
        int count = 0;
        // Compares the first channel of each pixel only, so a change in the other channels alone
        // is not counted.
        for (size_t i = 0; i < with.pixels.size(); i += Bitmap::kChannels) count += with.pixels[i] != without.pixels[i];
        return count;
    }

    Ref<SceneObject> _yard;
};

TEST_F(ShowcaseTest, AStickSteersAnAnimatedCharacterIntoACrowdPastARagdoll) {
    Touches touches;
    Step();
    touches.Down(Find("Stick"));
    touches.MoveBy({60, 20});
    Chase(60);
    SceneObject& victim = Find("Victim");
    // An enabled animator would go on posing the bones that the ragdoll is about to move.
    victim.GetComponent<Animator>()->SetEnabled(false);
    DropRagdoll(victim, {40, 60, 0});
    Chase(34);
    // Started 14 frames before the picture, so that the effect is under way in it.
    Find("Burst").GetComponent<ParticleEffect>()->Play();
    Chase(14);
    Graphics::Capture().SavePng(BuildPaths::GeneratedContent().parent_path() / "screenshots/Showcase.png");

    const SceneObject& hero = Find("Hero");
    EXPECT_LT(Vector3::Distance(hero.Position(), {-0.7f, 0, -1.05f}), 0.2f);
    EXPECT_GT(Quaternion::Angle(hero.FindDescendant("LeftShin")->LocalRotation(), {}), 5);
    EXPECT_LT(Vector3::Distance(Find("Walker").Position(), hero.Position()), 2);
    EXPECT_LT(victim.FindDescendant("Head")->Position().y, 0.7f);
    // Each object stays switched off once measured, so the next is compared without it. This has
    // to come after all the checks on positions.
    for (const char* name : {"Title", "Stick", "Hero", "Victim", "Walker", "Sun"})
        EXPECT_GT(PixelsOf(name), 1000) << name;
}

}  // namespace
