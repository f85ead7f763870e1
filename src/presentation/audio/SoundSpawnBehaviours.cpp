/*
 * Fills one shared table of spawn behaviours, keyed by name, and looks them up again by that name.
 * The registrar has to run before the first lookup, since an empty table makes each lookup throw.
 * Two of the behaviours also change the source they are handed, by a fixed step for each continued
 * play.
 */
#include "presentation/audio/SoundSpawnBehaviours.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Errors.h"

namespace {

// Added to the current value each time, so a pitch of 1 becomes about 1.3 after three continued
// plays.
constexpr float kStepPerPlay = 0.1f;

}  // namespace

void SoundSpawnBehaviourBase::Register() { Add(std::make_shared<SoundSpawnBehaviourBase>()); }

const std::shared_ptr<SoundSpawnBehaviourBase>& SoundSpawnBehaviourBase::Named(std::string_view name) {
    const auto entry = _allBehaviours.find(name);
    if (entry == _allBehaviours.end()) throw IndexError("No sound spawn behaviour is named " + std::string(name));
    return entry->second;
}

void SoundSpawnBehaviourBase::Add(std::shared_ptr<SoundSpawnBehaviourBase> behaviour) {
    // Copied out before the pointer is moved from in the next statement. A second registration
    // under the same name replaces the first.
    std::string name(behaviour->_pBehaviourName());
    _allBehaviours.insert_or_assign(std::move(name), std::move(behaviour));
}

void SoundSpawnBehaviourRetrigger::Register() { Add(std::make_shared<SoundSpawnBehaviourRetrigger>()); }

void SoundSpawnBehaviourIncreaseExistingVolume::Register() {
    Add(std::make_shared<SoundSpawnBehaviourIncreaseExistingVolume>());
}

void SoundSpawnBehaviourIncreaseExistingVolume::OnSoundContinue(AudioSource& source) {
    source.SetVolume(source.Volume() + kStepPerPlay);
}

void SoundSpawnBehaviourIncreasePitch::Register() { Add(std::make_shared<SoundSpawnBehaviourIncreasePitch>()); }

void SoundSpawnBehaviourIncreasePitch::OnSoundContinue(AudioSource& source) {
    source.SetPitch(source.Pitch() + kStepPerPlay);
}

void SoundSpawnBehaviourRegistrar::Register() {
    SoundSpawnBehaviourBase::Register();
    SoundSpawnBehaviourRetrigger::Register();
    SoundSpawnBehaviourIncreaseExistingVolume::Register();
    SoundSpawnBehaviourIncreasePitch::Register();
}
