/*
 * Compares the sound names used by code and content with the groups that the SoundFacade of the
 * Boot scene offers. CheckSound finds that one component and hands it to three checks: names
 * listed here from code, names typed into the fields of content, and the settings of looping
 * sounds. FindGroup serves all three and treats a group without clips as missing. Without the
 * component nothing else can be compared, so one mistake is noted and the rest is left out.
 */
#include "main/check/Rules.h"

#include <algorithm>

#include "game/characters/GlobalDefines.h"
#include "game/characters/weapons/WeaponData.h"
#include "game/missions/world/InteractableBase.h"
#include "main/check/Fields.h"
#include "main/check/Inspection.h"
#include "presentation/audio/SoundFacade.h"
#include "presentation/ui/ProjectButton.h"

namespace {

using namespace GlobalDefines;

// clang-format off
constexpr const char* kGroupsInCode[]{
    // CheckNamesInCode looks for these and no others, so a group that code starts to play has to
    // be added here to be checked.
    AUDIO_GROUP_GUN_FIRE, AUDIO_GROUP_FOOT_STEP, AUDIO_GROUP_TAKE_DAMAGE, AUDIO_GROUP_WHOOSH, AUDIO_GROUP_CASH,
    AUDIO_GROUP_BREAK, AUDIO_GROUP_INTERACT, AUDIO_GROUP_DOOR_OPEN, AUDIO_GROUP_PICKUP, AUDIO_GROUP_EXPLOSION,
    AUDIO_GROUP_REPAIR, AUDIO_GROUP_RELOAD, AUDIO_GROUP_ZOMBIE_INTRO, AUDIO_GROUP_COUNT_INTRO, AUDIO_GROUP_RAIN,
    AUDIO_GROUP_OBJECTIVE_UPDATE, AUDIO_GROUP_OBJECTIVE_COMPLETE, AUDIO_GROUP_CAR_CRASH, AUDIO_GROUP_ZOMBIE_AMBIENCE,
    AUDIO_GROUP_GRINDER, AUDIO_GROUP_BACKPACK_ZIP, AUDIO_GROUP_ZOMBIE, AUDIO_GROUP_ZOMBIE_HORDE,
    AUDIO_GROUP_ZOMBIE_ATTACK, AUDIO_GROUP_LEVEL_UP, AUDIO_GROUP_MISSION_COMPLETE, AUDIO_GROUP_MISSION_FAIL,
    AUDIO_GROUP_UPGRADE, AUDIO_GROUP_UPGRADE_2, AUDIO_GROUP_VOX_MISSION_COMPLETE, AUDIO_GROUP_HEAL,
    AUDIO_GROUP_SPLAT, AUDIO_GROUP_BARREL_EXPLOSION, AUDIO_GROUP_MOVE, AUDIO_GROUP_ZOMBIE_SCREAM};
// clang-format on
constexpr const char* kMusicInCode[]{AUDIO_MUSIC_MISSION, AUDIO_MUSIC_HOME_BASE, AUDIO_MUSIC_CHARACTER_SELECT};

/// Every zombie may hold a voice, beside the ambience, the rain and the tools.
constexpr int kFewestLoops = MAX_ZOMBIES + 4;

// Gives null for a group that is absent and for one without clips, as neither can be heard. The
// end is tested before the clips are read. The first group with the name decides, even if a later
// one of the same name has clips.
const SoundFacadeSoundEffectInfo* FindGroup(const SoundFacade& sound, std::string_view name) {
    const auto& groups = Fields::Get<std::vector<SoundFacadeSoundEffectInfo>>(sound, "_soundEffectGroups");
    const auto found = std::ranges::find(groups, name, &SoundFacadeSoundEffectInfo::soundGroupName);
    return found == groups.end() || found->audioClips.empty() ? nullptr : &*found;
}

template <class Owner>
void CheckNamed(Inspection& inspection, const SoundFacade& sound, const Owner& owner, std::string_view field) {
    const auto& name = Fields::Get<std::string>(owner, field);
    // An empty name passes, so a field may be left blank. A name that is filled in has to match a
    // group exactly, and the mistake gives both the field and the name.
    inspection.Expect(name.empty() || FindGroup(sound, name), owner, "{}: there is no sound group {}", field, name);
}

void CheckNamesInContent(Inspection& inspection, const SoundFacade& sound) {
    // Asking for the base class brings in every kind of interactable, in templates as well as
    // scenes.
    for (const auto& owner : inspection.Components<InteractableBase>()) {
        CheckNamed(inspection, sound, *owner, "_audioGroupComplete");
    }
    for (const auto& button : inspection.Components<ProjectButton>())
        CheckNamed(inspection, sound, *button, "_audioGroup");
    // Weapon data is an asset and not a component, so it is found among the loaded assets.
    for (const WeaponData* weapon : inspection.Assets<WeaponData>()) {
        CheckNamed(inspection, sound, *weapon, "_fireSfx");
        CheckNamed(inspection, sound, *weapon, "_reloadSfx");
    }
}

void CheckNamesInCode(Inspection& inspection, const SoundFacade& sound) {
    // Unlike the names in content, these have no blank to allow for: each one must be found.
    for (const char* name : kGroupsInCode) {
        inspection.Expect(FindGroup(sound, name), sound, "lacks the sound group {}", name);
    }
    const auto& music = Fields::Get<std::vector<SoundFacadeMusicInfo>>(sound, "_music");
    for (const char* name : kMusicInCode) {
        // For music the name alone is tested. A music group without clips passes here, while a
        // sound group without them does not.
        inspection.Expect(std::ranges::count(music, name, &SoundFacadeMusicInfo::musicGroupName) > 0, sound,
                          "lacks the music group {}", name);
    }
}

/// The owner of a loop keeps its source to stop it later, so none may be stolen.
void CheckLoops(Inspection& inspection, const SoundFacade& sound) {
    // The bound follows MAX_ZOMBIES, so raising that may call for a larger pool in the content. If
    // it were 20, the pool would need 24.
    inspection.Expect(Fields::Get<int>(sound, "_loopingPoolSize") >= kFewestLoops, sound,
                      "_loopingPoolSize must be at least {}", kFewestLoops);
    // The zombie's voice is the measure for the others. Comparing each loop with it is enough to
    // make all of them equal.
    const auto* voice = FindGroup(sound, AUDIO_GROUP_ZOMBIE);
    for (const char* name : {AUDIO_GROUP_ZOMBIE_AMBIENCE, AUDIO_GROUP_RAIN, AUDIO_GROUP_GRINDER, AUDIO_GROUP_MOVE}) {
        const auto* loop = FindGroup(sound, name);
        // A missing group passes, because CheckNamesInCode has noted it already: the voice and all
        // four loops are in its list. If the voice has priority 2 and the rain 3, the rain is
        // noted.
        inspection.Expect(!voice || !loop || loop->poolPriority == voice->poolPriority, sound,
                          "{} needs the poolPriority of the other loops", name);
    }
}

}  // namespace

void Rules::CheckSound(Inspection& inspection) {
    // FindScene may give null, so the scene is tested before its holder is asked for the
    // component.
    const Scene* boot = inspection.FindScene("Boot");
    const auto* sound = boot ? boot->Holder().GetComponentInChildren<SoundFacade>() : nullptr;
    // Note returns nothing, so it can stand in the return statement that ends the check here.
    if (!sound) return inspection.Note("scenes/Boot.json: needs a SoundFacade");
    inspection.Expect(Fields::Get<bool>(*sound, "_saveLevels"), *sound, "_saveLevels must be on");
    CheckNamesInCode(inspection, *sound);
    CheckNamesInContent(inspection, *sound);
    CheckLoops(inspection, *sound);
}
