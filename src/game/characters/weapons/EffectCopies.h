#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class SceneObject;

/// Shows short-lived effects, each from a copy of its template that ends after the duration of the copy's particles.
/// A copy whose showing has ended is kept, inactive and across loads, and shown again in place of a new one, so that a
/// showing makes nothing once as many have been up at one time. It plays as a new copy would, and passes over the
/// instance ids that a new copy would have taken.
namespace EffectCopies {

/// Makes `count` more copies of the effect ready to be shown, so that as many showings can overlap without one being
/// made then. Making them takes no instance ids: a copy made ahead takes, at its first showing, those that a new copy
/// would have taken there.
void Prepare(const SceneObject& effect, int count);

void Show(const SceneObject& effect, Vector3 position, Quaternion rotation);

}  // namespace EffectCopies
