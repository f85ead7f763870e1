/*
 * Keeps each thumb in the UI registry's list while it is enabled, and counts the enablings, so
 * that a stick hidden and shown again can be told from one that stayed.
 */
#include "engine/ui/KeyThumb.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

void Describe(EnumBuilder<KeyCluster>& type) { type.Values({"wasd", "arrows"}); }

void KeyThumb::Describe(TypeBuilder<KeyThumb>& type) {
    type.Field("keys", &KeyThumb::_keys).Field("base", &KeyThumb::_base);
}

Rect KeyThumb::BaseOnScreen() const { return (_base ? *_base : Rectangle()).ScreenRect(); }

void KeyThumb::OnEnable() {
    ++_appearances;
    Engine::Get<UiRegistry>().thumbs.push_back(this);
}

void KeyThumb::OnDisable() { std::erase(Engine::Get<UiRegistry>().thumbs, this); }
