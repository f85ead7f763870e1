#pragma once

#include "engine/core/Json.h"

class AnimationClip;

/// Reads the clip format of docs/formats/animation.md. Throws `ContentError`.
void ReadClip(AnimationClip& clip, const Json& json);
