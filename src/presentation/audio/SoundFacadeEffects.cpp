/*
 * Starts, stops and finds sound effects on two pools, one for one-shots and one for loops. Each
 * play call packs its arguments into a SoundRequest, looks the effect up by group, and ends in
 * PlayOnPool, which picks an element and hands it the request. The element later gives itself back
 * through the callback that it receives there. Stopping acts on the looping pool alone, while the
 * queries look at both pools, one-shots first.
 */
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "presentation/audio/SoundFacade.h"
#include "presentation/audio/SoundFacadePool.h"
#include "presentation/audio/SoundSpawnBehaviours.h"

namespace {

/// Null when the behaviour finds no element to reuse and the pool has none to give.
AudioSource* PlayOnPool(SoundFacadePool& pool, const SoundFacadeSoundEffectInfo& effect, SoundRequest request,
                        std::string_view behaviourName, bool isLoop) {
    using enum SoundSpawnBehaviourBase::CREATION_BEHAVIOUR;
    const auto& behaviour = SoundSpawnBehaviourBase::Named(behaviourName);
    const auto mode = behaviour->_pCreationBehaviour();
    // MODIFY_THEN_CREATE_IF_NONE_EXIST sets both flags: it looks for an element of the group first
    // and takes another only if there is none. ALWAYS_MODIFY sets just the first, so it gives null
    // when the group has no element in use.
    const bool mayReuse = mode == MODIFY_THEN_CREATE_IF_NONE_EXIST || mode == ALWAYS_MODIFY;
    const bool mayCreate = mode == MODIFY_THEN_CREATE_IF_NONE_EXIST || mode == CREATE_NEW;

    SoundFacadePooledElement* element = mayReuse ? pool.GetExistingElementByGroupName(effect.soundGroupName) : nullptr;
    // Noted before a free element is taken, since afterwards the pointer no longer tells the two
    // cases apart. LoadAudio needs the difference: only a reused element may carry on with its
    // play instead of starting anew.
    const bool isReused = element != nullptr;
    // With no element free, this may take over one in use that has a lower priority than the
    // effect.
    if (!element && mayCreate) element = pool.GetFreeElement(effect.poolPriority);
    if (!element) return nullptr;

    // Holds the pool by reference, so the pool must outlive the plays that it starts.
    const auto returnToPool = [&pool](SoundFacadePooledElement& finished) { pool.ReturnToPool(finished); };
    return element->LoadAudio(effect, std::move(request), returnToPool, behaviour, isReused, isLoop);
}

}  // namespace

AudioSource* SoundFacade::PlayOneShotSFX(std::string_view soundGroupID, float delay,
                                         DOnSoundCompleted onCompletedAction, SoundTag tagName,
                                         std::string_view spawnBehaviour) {
    return HandleOneShotCreation(soundGroupID, {{}, nullptr, delay, std::move(onCompletedAction), tagName},
                                 spawnBehaviour);
}

AudioSource* SoundFacade::PlayOneShotSFX(std::string_view soundGroupID, Vector3 location, float delay,
                                         DOnSoundCompleted onCompletedAction, SoundTag tagName,
                                         std::string_view spawnBehaviour) {
    return HandleOneShotCreation(soundGroupID, {location, nullptr, delay, std::move(onCompletedAction), tagName},
                                 spawnBehaviour);
}

// A null target is accepted: the element then takes the request's default position, as in the
// overload without a place.
AudioSource* SoundFacade::PlayOneShotSFX(std::string_view soundGroupID, SceneObject* followTarget, float delay,
                                         DOnSoundCompleted onCompletedAction, SoundTag tagName,
                                         std::string_view spawnBehaviour) {
    return HandleOneShotCreation(soundGroupID, {{}, followTarget, delay, std::move(onCompletedAction), tagName},
                                 spawnBehaviour);
}

AudioSource* SoundFacade::PlayLoopingSFX(std::string_view soundGroupID, float delay,
                                         DOnSoundCompleted onCompletedAction, SoundTag tagName,
                                         std::string_view spawnBehaviour) {
    return HandleLoopingCreation(soundGroupID, {{}, nullptr, delay, std::move(onCompletedAction), tagName},
                                 spawnBehaviour);
}

AudioSource* SoundFacade::PlayLoopingSFX(std::string_view soundGroupID, Vector3 location, float delay,
                                         DOnSoundCompleted onCompletedAction, SoundTag tagName,
                                         std::string_view spawnBehaviour) {
    return HandleLoopingCreation(soundGroupID, {location, nullptr, delay, std::move(onCompletedAction), tagName},
                                 spawnBehaviour);
}

AudioSource* SoundFacade::PlayLoopingSFX(std::string_view soundGroupID, SceneObject* followTarget, float delay,
                                         DOnSoundCompleted onCompletedAction, SoundTag tagName,
                                         std::string_view spawnBehaviour) {
    return HandleLoopingCreation(soundGroupID, {{}, followTarget, delay, std::move(onCompletedAction), tagName},
                                 spawnBehaviour);
}

// The pointer leads into _sfxLookup, and the element that plays the effect keeps it. The entry
// must therefore stay in place until that play is over.
const SoundFacadeSoundEffectInfo* SoundFacade::FindEffect(std::string_view soundGroupID) const {
    const auto entry = _sfxLookup.find(soundGroupID);
    if (entry != _sfxLookup.end()) return &entry->second;
    Log::Error("No SFX with Group ID Key: {}", soundGroupID);
    return nullptr;
}

AudioSource* SoundFacade::HandleOneShotCreation(std::string_view soundGroupID, SoundRequest request,
                                                std::string_view behaviour) {
    const SoundFacadeSoundEffectInfo* effect = FindEffect(soundGroupID);
    // A null result is passed on without a log entry, unlike in HandleLoopingCreation.
    return effect ? PlayOnPool(*_oneShotPool, *effect, std::move(request), behaviour, false) : nullptr;
}

AudioSource* SoundFacade::HandleLoopingCreation(std::string_view soundGroupID, SoundRequest request,
                                                std::string_view behaviour) {
    const SoundFacadeSoundEffectInfo* effect = FindEffect(soundGroupID);
    if (!effect) return nullptr;
    AudioSource* source = PlayOnPool(*_loopingPool, *effect, std::move(request), behaviour, true);
    // Also reached when the behaviour may only modify and the group has no loop in use, even if
    // the pool still has free elements.
    if (!source) Log::Error("No free elements!");
    return source;
}

// The sources fall silent at once, but their elements stay in use until the pool's next update,
// which runs the callbacks and returns them. The other looping stops that go through the pool work
// the same way.
void SoundFacade::StopAllLoopingAudio() { _loopingPool->StopAll(); }

void SoundFacade::StopAllLoopingAudioByGroupName(std::string_view soundGroupID) {
    _loopingPool->StopAllByGroupName(soundGroupID);
}

void SoundFacade::StopAllLoopingAudioByClipName(std::string_view clipName) {
    _loopingPool->StopAllByClipName(clipName);
}

void SoundFacade::StopAllLoopingAudioByTag(SoundTag tagName) { _loopingPool->StopAllByTag(tagName); }

// A null target matches the loops that follow nothing.
void SoundFacade::StopAllLoopingAudioByTrackedTransform(const SceneObject* followTarget) {
    _loopingPool->StopAllByTransform(followTarget);
}

// Stops the source itself and not its element. For a play that has started, the element sees at
// its next update that the source is silent, and finishes.
void SoundFacade::StopLoopingAudioByAudioSource(AudioSource* source) {
    if (source) source->Stop();
}

// The pools search their elements in use, which include delayed plays that have not started and
// stopped ones that await their next update. A source found here is therefore not sure to be
// audible.
AudioSource* SoundFacade::GetPlayingAudioSourceByTag(SoundTag tagName) const {
    AudioSource* oneShot = _oneShotPool->FindActiveAudioSourceByTag(tagName);
    return oneShot ? oneShot : _loopingPool->FindActiveAudioSourceByTag(tagName);
}

AudioSource* SoundFacade::GetPlayingAudioSourceByClipName(std::string_view clipName) const {
    AudioSource* oneShot = _oneShotPool->FindActiveAudioSource(clipName);
    return oneShot ? oneShot : _loopingPool->FindActiveAudioSource(clipName);
}

void SoundFacade::GetAllPlayingAudioSourcesByTag(SoundTag tagName, std::vector<Ref<AudioSource>>& sources) const {
    // The first search empties the list and the second must not, or the one-shots just found would
    // be lost.
    _oneShotPool->FindActiveAudioSourcesByTag(tagName, sources, true);
    _loopingPool->FindActiveAudioSourcesByTag(tagName, sources, false);
}

void SoundFacade::GetAllPlayingAudioSourcesByClipName(std::string_view clipName,
                                                      std::vector<Ref<AudioSource>>& sources) const {
    // The search by clip name only appends, so the list is emptied here once for both pools.
    sources.clear();
    _oneShotPool->FindActiveAudioSources(clipName, sources);
    _loopingPool->FindActiveAudioSources(clipName, sources);
}
