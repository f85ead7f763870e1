/*
 * Gathers what the bot knows of the scene and answers questions about it. Refresh must run first,
 * and it searches the scene only when the player object has changed; between such changes the
 * lists stay as they are, so their users check entries for null and for being active. Position,
 * Rounds and HasLineOfFire need a player. The free functions below measure on the ground plane,
 * ignoring height.
 */
#include "bot/Sight.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "game/characters/player/Player.h"
#include "game/characters/survivors/Survivor.h"
#include "game/characters/weapons/WeaponBase.h"
#include "game/meta/dialogue/DialogueHandler.h"
#include "game/meta/dialogue/DialogueSpeechBubble.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/meta/session/PlayerSession.h"
#include "game/missions/MissionSceneManager.h"
#include "game/missions/world/Door.h"
#include "game/missions/world/ExplosiveBarrel.h"
#include "game/missions/world/InteractionTrigger.h"
#include "game/missions/world/Pickup.h"
#include "game/missions/world/Pushable.h"

namespace {

constexpr float kGunHeight = 1.1f;
constexpr float kShotRadius = 0.25f;

// The home base is asked first, and outside both kinds of scene the result is null.
const Player* FindPlayer() {
    if (const HomeBaseManager* home = HomeBaseManager::_pInstance()) return home->_pPlayer();
    return MissionSceneManager::_pIsInitialised() ? MissionSceneManager::_pInstance()->_pPlayer() : nullptr;
}

template <class T>
void Gather(std::vector<Ref<const T>>& list) {
    // Inactive objects are included because the lists are not refilled when something is switched
    // on later.
    const std::vector<Ref<T>> found = Scenes::FindComponents<T>(Inactive::Include);
    list.assign(found.begin(), found.end());
}

}  // namespace

void Sight::Refresh() {
    const Player* present = FindPlayer();
    if (present == player) return;
    player = present;
    Gather(pickups);
    Gather(doors);
    Gather(crates);
    Gather(barrels);
    Gather(survivors);
    Gather(speakers);
}

Vector3 Sight::Position() const { return player->_pPosition(); }

int Sight::Rounds() const {
    const WeaponBase* weapon = player->_pCurrentWeapon();
    if (!weapon) return 0;
    // The clip count includes the one in the weapon, hence the minus one. With 7 rounds loaded, 3
    // clips and a magazine of 12, that makes 7 + 2 * 12 = 31. The maximum keeps a count of 0 from
    // subtracting rounds.
    return weapon->_pAmmo() + std::max(PlayerSession::GetNumPlayerAmmoClips() - 1, 0) * weapon->_pMaxAmmo();
}

bool Sight::IsDialogueWaitingForTap() const {
    return std::ranges::any_of(speakers, [](const DialogueHandler* speaker) {
        const DialogueSpeechBubble* bubble = speaker ? speaker->_pSpeechBubble() : nullptr;
        // The bubble's own activity is tested first, as its tap sign can be switched on while the
        // bubble is hidden.
        return bubble && bubble->Object().IsActiveInHierarchy() && Linked<SceneObject>(*bubble, "_tap")->IsActiveSelf();
    });
}

bool Sight::HasLineOfFire(Vector3 point) const {
    static const LayerMask cover = LayerMask::Of({"Default", "Building", "Pushable"});
    // Towards drops the height, so the shot runs level at gun height whatever the height of the
    // point.
    const Ray shot(Position() + Vector3::Up() * kGunHeight, Towards(Position(), point));
    // The cast ends at the point's ground distance, so walls beyond it do not matter. Its radius
    // rules out gaps too narrow for the swept sphere.
    return !Physics::SphereCast(shot, kShotRadius, GroundDistance(Position(), point), cover, Physics::Triggers::Ignore);
}

std::vector<const Mission::MissionStepObjective*> OpenObjectives() {
    std::vector<const Mission::MissionStepObjective*> open;
    for (const eMissionType type : {eMissionType::RESCUE, eMissionType::GATHER_RESOURCES, eMissionType::REACH_LOCATION,
                                    eMissionType::KILL_SPAWNER_ZOMBIES}) {
        std::ranges::copy(MissionController::OpenObjectives(type), std::back_inserter(open));
    }
    return open;
}

Vector3 Towards(Vector3 from, Vector3 to) { return Vector3{to.x - from.x, 0, to.z - from.z}.Normalized(); }

// From (0, 0, 0) to (3, 10, 4) this gives 5.
float GroundDistance(Vector3 from, Vector3 to) { return (to - from).XZ().Length(); }

// The owner must have a trigger with a collider, as neither is checked. Inactive triggers count
// too.
Vector3 TriggerCentre(const Component& owner) {
    const auto* trigger = owner.Object().GetComponentInChildren<InteractionTrigger>(Inactive::Include);
    const Vector3 centre = trigger->Object().GetComponent<Collider>()->WorldBounds().center;
    return {centre.x, owner.Object().Position().y, centre.z};
}
