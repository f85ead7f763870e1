#include "engine/ui/KeepClear.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiRegistry.h"

void KeepClear::OnEnable() { Engine::Get<UiRegistry>().clears.push_back(this); }

void KeepClear::OnDisable() { std::erase(Engine::Get<UiRegistry>().clears, this); }
