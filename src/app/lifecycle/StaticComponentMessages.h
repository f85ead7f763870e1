#pragma once

#include "engine/core/Event.h"

/// Frame hooks for code that has no component.
namespace StaticComponentMessages {

inline Event<> _OnUpdate;
/// Raised ahead of `_OnUpdate`, once for each subscriber.
inline Event<> _OnNextUpdate;

/// Called once, before the first scene.
void Init();

}  // namespace StaticComponentMessages
