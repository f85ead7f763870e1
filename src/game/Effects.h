#pragma once

#include <string_view>

#include "app/pools/ObjectPool.h"
#include "engine/math/Vector3.h"

class AudioSource;

/// Sounds and pooled objects, which the game plays on without where their service is missing. Each is null then.
namespace Effects {

AudioSource* PlaySound(std::string_view group, float delay = 0);
AudioSource* PlaySoundAt(std::string_view group, Vector3 position);
/// These play a group once a frame however often they are asked, and hand the later callers of the frame its first
/// source: copies that start together add up to a spike that clips, as when one blast kills a pack.
AudioSource* PlaySoundOnce(std::string_view group);
AudioSource* PlaySoundOnceAt(std::string_view group, Vector3 position);
/// Stops the loop, if there is one, and forgets it.
void StopLoop(Ref<AudioSource>& source);

SceneObject* TakeFromPool(ObjectPool::ePoolType type, Vector3 position);

}  // namespace Effects
