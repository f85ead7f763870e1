/*
 * Checks the screens for settings that their flow and timing depend on. CheckScreens looks at each
 * screen for time that stops with the game and for tweeners on layers, then at the overlays, whose
 * clips have to end or send the event that ends their flow. It also compares the ammunition
 * display with the weapon of the player's prefab and the limit of flows with the fewest that are
 * needed. Components come from every template and scene, so a mistake in a shared template is
 * found as well.
 */
#include "main/check/Rules.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/tween/TweenAnimation.h"
#include "game/characters/weapons/WeaponBase.h"
#include "game/characters/weapons/WeaponData.h"
#include "game/meta/data/GameData.h"
#include "game/meta/ui/layers/ScreenLayerAmmo.h"
#include "game/meta/ui/overlays/ScreenOverlayBaseLevelUp.h"
#include "game/meta/ui/overlays/ScreenOverlayBloodSplat.h"
#include "game/meta/ui/overlays/ScreenOverlayFtueIntro.h"
#include "game/meta/ui/overlays/ScreenOverlayLevelUp.h"
#include "game/meta/ui/overlays/ScreenOverlayTakeDamage.h"
#include "main/check/Fields.h"
#include "main/check/Inspection.h"
#include "presentation/screens/IScreenTweener.h"
#include "presentation/screens/ScreenFacade.h"

namespace {

/// The main flow, and one for each overlay that may show over it at once.
constexpr int kFewestFlows = 6;

/// Several screens show while the game is stopped.
template <class T>
void CheckUnscaled(Inspection& inspection, const ScreenBase& screen) {
    // Players on inactive children are included, as parts of a screen may be switched on later.
    for (const T* player : screen.Object().GetComponentsInChildren<T>(Inactive::Include)) {
        inspection.Expect(Fields::Get<bool>(*player, "_unscaledTime"), *player, "a screen needs _unscaledTime");
    }
}

std::vector<Ref<IScreenTweener>> TweenersOf(const ScreenBase& screen) {
    return screen.Object().GetComponentsInChildren<IScreenTweener>(Inactive::Include);
}

// The timing is checked for every screen, while the rule about tweeners is for those marked
// _isLayer.
void CheckScreen(Inspection& inspection, const ScreenBase& screen) {
    CheckUnscaled<Animation>(inspection, screen);
    CheckUnscaled<Animator>(inspection, screen);
    CheckUnscaled<TweenAnimation>(inspection, screen);
    if (!Fields::Get<bool>(screen, "_isLayer")) return;
    // Tweeners on children count too, the inactive ones among them.
    inspection.Expect(TweenersOf(screen).empty(), screen, "a layer of the HUD must have no tweener");
}

// Takes null and also returns it for an empty list, so callers have one pointer to test whether
// the animation or its clip is absent.
const AnimationClip* FirstClip(const Animation* animation) {
    if (!animation) return nullptr;
    const std::vector clips = Fields::Targets<AnimationClip>(*animation, "_clips");
    return clips.empty() ? nullptr : clips[0];
}

// Looks at the first clip of the Animation on the overlay's own object. The event is matched by
// the exact name of its method, so renaming that method means changing the text here and in the
// clips.
template <class Flash>
void CheckFlash(Inspection& inspection) {
    for (const Flash* flash : inspection.Components<Flash>()) {
        const AnimationClip* clip = FirstClip(flash->Object().template GetComponent<Animation>());
        // The clip is tested first, which keeps Events from being called on null. One matching
        // event is enough, as any count above zero holds.
        inspection.Expect(clip && std::ranges::count(clip->Events(), "OnTweenComplete", &AnimationEvent::method),
                          *flash, "needs a clip that ends its flow with OnTweenComplete");
    }
}

void CheckOverlays(Inspection& inspection) {
    CheckFlash<ScreenOverlayTakeDamage>(inspection);
    CheckFlash<ScreenOverlayBloodSplat>(inspection);
    CheckFlash<ScreenOverlayLevelUp>(inspection);
    CheckFlash<ScreenOverlayBaseLevelUp>(inspection);
    // An overlay of this type has to pass this as well as the check of its clip above.
    for (const auto& overlay : inspection.Components<ScreenOverlayTakeDamage>()) {
        inspection.Expect(std::ranges::none_of(TweenersOf(*overlay), &IScreenTweener::_pIsAutoTweenOut), *overlay,
                          "must have no exit tween");
    }
    for (const auto& intro : inspection.Components<ScreenOverlayFtueIntro>()) {
        // The intro names its Animation in a field, unlike the flashes, whose Animation sits on
        // the same object.
        const AnimationClip* clip = FirstClip(Fields::Target<Animation>(*intro, "_animation"));
        // A looping clip has no end to wait for.
        inspection.Expect(clip && !clip->IsLooping(), *intro, "needs a clip that ends");
    }
}

// Follows the chain from the player's prefab to its weapon and on to the weapon's data. A break
// anywhere in it leaves nothing to compare with, so the check ends without noting a mistake.
void CheckAmmoSlots(Inspection& inspection) {
    const SceneObject* player = Content::Load<GameData>("data/GameData")._pPlayerPrefab();
    const auto* weapon = player ? player->GetComponentInChildren<WeaponBase>(Inactive::Include) : nullptr;
    const auto* data = weapon ? Fields::Target<WeaponData>(*weapon, "_data") : nullptr;
    if (!data) return;
    for (const auto& layer : inspection.Components<ScreenLayerAmmo>()) {
        // Too many slots are as wrong as too few: for a magazine of 8, both 7 and 9 are noted.
        inspection.Expect(std::ssize(Fields::Targets<Component>(*layer, "_slots")) == data->_pMaxAmmo(), *layer,
                          "needs {} _slots, one for each round of the magazine", data->_pMaxAmmo());
    }
}

}  // namespace

void Rules::CheckScreens(Inspection& inspection) {
    for (const auto& screen : inspection.Components<ScreenBase>()) CheckScreen(inspection, *screen);
    CheckOverlays(inspection);
    CheckAmmoSlots(inspection);
    for (const auto& screens : inspection.Components<ScreenFacade>()) {
        // The limit itself passes, so 6 is accepted and 5 is noted.
        inspection.Expect(Fields::Get<int>(*screens, "_screenFlowCountMax") >= kFewestFlows, *screens,
                          "_screenFlowCountMax must be at least {}", kFewestFlows);
    }
}
