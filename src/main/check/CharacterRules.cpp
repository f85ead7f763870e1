/*
 * Checks that the characters in the content are set up the way the game code needs, and reports
 * each breach through Inspection with the object at fault. CheckCharacters goes through zombies,
 * players, survivors, skin managers and pools in turn. Players and survivors share the rules for
 * fighters, and these and the zombies share CheckAnimator for parameters and layers. Most rules go
 * on after a failure, so one run can show several mistakes of the same character.
 */
#include "main/check/Rules.h"

#include <algorithm>
#include <array>
#include <span>

#include "app/pools/PrefabPool.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/characters/CharacterSkinManager.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/player/Player.h"
#include "game/characters/survivors/Survivor.h"
#include "game/characters/weapons/Bullet.h"
#include "game/characters/zombies/Zombie.h"
#include "game/meta/data/CharacterData.h"
#include "main/check/Fields.h"
#include "main/check/Inspection.h"

namespace {

/// From farther off, a zombie stops where its lunge falls short.
constexpr float kLongestAttackRange = 4.25f;

// Zombies and the living both need these; the two lists below come on top, for one kind each.
constexpr std::array kGaitParameters{"Forward", "Sideways", "MoveMagnitude", "MoveSpeed"};
constexpr std::array kLivingParameters{"IsTakingDamage", "IsTalkingToConversant", "GetUp", "Throw", "JumpToChopper"};
constexpr std::array kZombieParameters{"IsAttacking", "IsTank", "IsDead", "Jump", "Scream"};

// Null for a missing animator as well as for one without a controller. An animator on an inactive
// child counts.
const AnimatorController* ControllerOf(const Component& character) {
    const auto* animator = character.Object().GetComponentInChildren<Animator>(Inactive::Include);
    return animator ? Fields::Target<AnimatorController>(*animator, "_controller") : nullptr;
}

void CheckAnimator(Inspection& inspection, const Component& character, std::span<const char* const> parameters,
                   int lastLayer) {
    const AnimatorController* controller = ControllerOf(character);
    // Without a controller there is nothing to look parameters up in, so this one mistake stands
    // for the rest.
    if (!inspection.Expect(controller, character, "has no animator")) return;
    const auto expectParameter = [&](const char* name) {
        inspection.Expect(controller->ParameterIndex(Animator::ParameterId(name)) >= 0, *controller,
                          "lacks the parameter {}", name);
    };
    std::ranges::for_each(kGaitParameters, expectParameter);
    std::ranges::for_each(parameters, expectParameter);
    // `lastLayer` is an index from 0, so a last layer of 2 takes 3 layers.
    inspection.Expect(std::ssize(controller->Layers()) > lastLayer, *controller, "needs {} layers", lastLayer + 1);
}

// Searches the blend of each state on each layer and stops at the first hit. One clip is enough,
// so a pass does not show that every attack or step raises the event. Motions without a clip are
// passed over.
bool Raises(const AnimatorController& controller, std::string_view event) {
    for (const AnimatorLayer& layer : controller.Layers()) {
        for (const AnimatorState& state : layer.states) {
            for (const AnimatorMotion& motion : state.blend) {
                if (motion.clip && std::ranges::count(motion.clip->Events(), event, &AnimationEvent::method))
                    return true;
            }
        }
    }
    return false;
}

void CheckZombieClips(Inspection& inspection, const Zombie& zombie) {
    CheckAnimator(inspection, zombie, kZombieParameters, GlobalDefines::ANIM_LAYER_ZOMBIE_ATTACK);
    const AnimatorController* controller = ControllerOf(zombie);
    // CheckAnimator has reported this already.
    if (!controller) return;
    // Asked of stinkers too, unlike the attack event.
    inspection.Expect(Raises(*controller, "OnFootStep"), *controller, "no clip raises OnFootStep");
    // A stinker bursts by its own timer.
    if (zombie._pZombieType() == eZombieType::STINKER) return;
    inspection.Expect(Raises(*controller, "OnZombieAttack"), *controller, "no clip raises OnZombieAttack");
}

void CheckZombie(Inspection& inspection, const Zombie& zombie) {
    const SceneObject& object = zombie.Object();
    inspection.Expect(std::ranges::any_of(object.GetComponents<Collider>(), &Collider::IsTrigger), zombie,
                      "needs a trigger collider on its own object");
    inspection.Expect(object.HasTag(GlobalDefines::TAG_ZOMBIE), zombie, "needs the tag {}", GlobalDefines::TAG_ZOMBIE);
    inspection.Expect(zombie._pHitTarget(), zombie, "has no _hitTarget");
    // Missing data fails here too, and the `&&` keeps it from being read. The limit itself is
    // allowed: 4.25 passes and 4.5 does not.
    inspection.Expect(zombie._pData() && zombie._pData()->_pAttackRange() <= kLongestAttackRange, zombie,
                      "needs _data with an _attackRange of at most {}", kLongestAttackRange);
    CheckZombieClips(inspection, zombie);
}

/// For those who carry a gun and move about.
void CheckFighter(Inspection& inspection, const CharacterAlive& fighter) {
    // Each fighter is tried against each zombie in the content, so 3 fighters and 4 zombies make
    // 12 tests. The mistake is reported on the zombie, though the mask belongs to the fighter.
    for (const Zombie* zombie : inspection.Components<Zombie>()) {
        const int layer = zombie->Object().Layer();
        inspection.Expect(Fields::Get<LayerMask>(fighter, "_hitMask").Contains(layer), *zombie,
                          "its layer {} is not in the _hitMask of the living", Layers::Name(layer));
    }
    // The reverse of the rule above: bullets must pass the living by, so the two layers may not
    // collide.
    for (const Bullet* bullet : inspection.Components<Bullet>()) {
        inspection.Expect(!Physics::LayersMeet(bullet->Object().Layer(), fighter.Object().Layer()), fighter,
                          "its layer {} stops bullets", Layers::Name(fighter.Object().Layer()));
    }
    CheckAnimator(inspection, fighter, kLivingParameters, GlobalDefines::ANIM_LAYER_ALIVE_PUSH);
}

void CheckPlayer(Inspection& inspection, const Player& player) {
    inspection.Expect(player.Object().HasTag(GlobalDefines::TAG_PLAYER), player, "needs the tag {}",
                      GlobalDefines::TAG_PLAYER);
    inspection.Expect(Fields::Target<EngineObject>(player, "_cameraTracker"), player, "has no _cameraTracker");
    CheckFighter(inspection, player);
}

void CheckSkins(Inspection& inspection, const CharacterSkinManager& skins) {
    // Casts 0 up to NUM_SKINS - 1 to eCharacterType, so the characters that need a skin must hold
    // exactly those values in the enum.
    for (int look = 0; look < GlobalDefines::NUM_SKINS; ++look) {
        // A row with the right character but no skin does not count, so an empty entry is reported
        // like a missing one.
        const auto isIt = [&](const auto& row) { return row._character == eCharacterType{look} && row._skin; };
        inspection.Expect(std::ranges::any_of(skins._pSkinData(), isIt), skins, "has no skin for {}",
                          EnumName(eCharacterType{look}));
    }
}

/// A corpse holds its instance for a while, and one that is taken back gets no word of it.
void CheckPool(Inspection& inspection, const PrefabPool& pool) {
    using Policy = PrefabPool::EInstantiateFailedPolicy;
    const auto isZombie = [](const PrefabPool::PrefabInfo& row) {
        return row._prefab && row._prefab->GetComponent<Zombie>();
    };
    // Pools without a zombie prefab may use any policy; one zombie row is enough to bring the
    // whole pool under the rule.
    if (std::ranges::none_of(Fields::Get<std::vector<PrefabPool::PrefabInfo>>(pool, "_prefabs"), isZombie)) return;
    const Policy policy = Fields::Get<Policy>(pool, "_onInstantiateFailed");
    inspection.Expect(policy != Policy::FAIL && policy != Policy::USE_OLDEST, pool, "a pool of zombies must grow");
}

}  // namespace

void Rules::CheckCharacters(Inspection& inspection) {
    for (const auto& zombie : inspection.Components<Zombie>()) CheckZombie(inspection, *zombie);
    for (const auto& player : inspection.Components<Player>()) CheckPlayer(inspection, *player);
    for (const auto& survivor : inspection.Components<Survivor>()) CheckFighter(inspection, *survivor);
    for (const auto& skins : inspection.Components<CharacterSkinManager>()) CheckSkins(inspection, *skins);
    for (const auto& pool : inspection.Components<PrefabPool>()) CheckPool(inspection, *pool);
}
