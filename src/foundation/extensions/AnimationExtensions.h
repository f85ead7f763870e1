#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

class Animation;
struct Curve;

namespace Extensions {

/// 0 for a curve that is null or has no keys.
float StartTime(const Curve* curve);
float EndTime(const Curve* curve);

/// An empty name means the default clip. The first two leave the pose showing and nothing playing.
void SetToFirstFrameOfAnim(Animation& anim, std::string_view animName = {});
void SetToLastFrameOfAnim(Animation& anim, std::string_view animName = {});
void RewindAndPlay(Animation& anim, std::string_view animName = {});

/// Plays the default clip in real time, so that it runs while the game is paused. A looping clip never completes.
Routine PlayUnscaledTime(Ref<Animation> animation, std::function<void()> onComplete = {});

}  // namespace Extensions
