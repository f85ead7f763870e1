/*
 * Builds a humanoid rig as nested JSON, and later lets it fall. Each bone formats itself around
 * the finished JSON of its children, so the tree is put together from the tips inwards, with the
 * hips last. The bodies start kinematic and the colliders disabled; dropping the rig reverses
 * both.
 */
#include "support/TestRagdoll.h"

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace {

struct Bone {
    std::string name;
    Vector3 position;
    /// From the bone's origin along Y.
    float length;
    float radius;
    float mass;
    // JSON fields without their braces. An empty text leaves out the joint, as for the hips.
    std::string_view limits;
    // Finished JSON objects with commas between them, since they go straight into an array.
    std::string children;

    std::string Json() const {
        const std::string joint =
            limits.empty() ? "" : fmt::format(R"(, "CharacterJoint": {{"_useProjection": true, {}}})", limits);
        // A negative length hangs the bone downwards: a shin of -0.45 gets a capsule centred at
        // -0.225 with a height of 0.45.
        return fmt::format(R"({{"name": "{}", "layer": "Ragdoll", "position": [{}, {}, {}], "children": [{}],
            "components": {{"RigidBody": {{"_mass": {}, "_isKinematic": true}}, "CapsuleCollider":
            {{"enabled": false, "_center": [0, {}, 0], "_height": {}, "_radius": {}}}{}}}}})",
                           name, position.x, position.y, position.z, children, mass, length / 2, std::abs(length),
                           radius, joint);
    }
};

constexpr std::string_view kKnee = R"("_minAngles": [0, 0, 0], "_maxAngles": [120, 0, 0])";
constexpr std::string_view kHip = R"("_minAngles": [-80, -15, -30], "_maxAngles": [20, 15, 30])";
constexpr std::string_view kShoulder = R"("_minAngles": [-130, -30, -80], "_maxAngles": [50, 30, 80])";
constexpr std::string_view kSpine = R"("_minAngles": [-20, -25, -20], "_maxAngles": [40, 25, 20])";

// Thigh and shin are 0.45 long each, so with the hips at 0.9 the leg ends at 0.9 - 0.45 - 0.45 =
// 0.
std::string Leg(const std::string& side, float x) {
    const Bone shin{side + "Shin", {0, -0.45f, 0}, -0.45f, 0.09f, 2, kKnee};
    return Bone{side + "Thigh", {x, 0, 0}, -0.45f, 0.11f, 3, kHip, shin.Json()}.Json();
}

std::string Arm(const std::string& side, float x) {
    return Bone{side + "Arm", {x, 0.38f, 0}, -0.6f, 0.07f, 2, kShoulder}.Json();
}

}  // namespace

std::string RagdollHipsJson() {
    const Bone head{"Head", {0, 0.45f, 0}, 0.34f, 0.17f, 2, kSpine};
    const Bone chest{"Chest",
                     {0, 0.15f, 0},
                     0.45f,
                     0.2f,
                     6,
                     kSpine,
                     head.Json() + "," + Arm("Left", -0.28f) + "," + Arm("Right", 0.28f)};
    return Bone{
        "Hips", {0, 0.9f, 0}, 0.15f, 0.18f, 6, "", chest.Json() + "," + Leg("Left", -0.12f) + "," + Leg("Right", 0.12f)}
        .Json();
}

void DropRagdoll(SceneObject& rig, Vector3 impulse) {
    for (Collider* collider : rig.GetComponentsInChildren<Collider>()) collider->SetEnabled(true);
    for (RigidBody* body : rig.GetComponentsInChildren<RigidBody>()) body->SetKinematic(false);
    // The rig must hold at least one RigidBody. The push comes after the bodies have stopped being
    // kinematic.
    rig.GetComponentInChildren<RigidBody>()->AddImpulse(impulse);
}
