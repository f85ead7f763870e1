#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/core/Ref.h"

class SceneObject;

/// An animated property, found on a live object.
class BoundProperty {};
