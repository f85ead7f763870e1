/*
 * Lists the lights that are enabled, in the order of enabling, and works out their brightness at a
 * given time. `Sun` searches that same list, so the directional light enabled earliest wins, and
 * when it is disabled the next one takes its place.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<Light*> activeLights;

/// From 0 to 1, with no period that the eye can find.
float Waver(float phase) { return 0.5f + 0.3f * std::sin(phase * 11.3f) + 0.2f * std::sin(phase * 23.9f); }

}  // namespace

void Describe(EnumBuilder<LightType>& type) { type.Values({"Directional", "Point", "Spot"}); }

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("_type", &Light::_type)
        .Field("_color", &Light::_color)
        .Field("_intensity", &Light::_intensity)
        .Field("_shadowStrength", &Light::_shadowStrength)
        .Field("_range", &Light::_range)
        .Field("_spotAngle", &Light::_spotAngle)
        .Field("_flicker", &Light::_flicker)
        .Field("_nightOnly", &Light::_nightOnly);
}

void Light::OnEnable() { activeLights.push_back(this); }
void Light::OnDisable() { std::erase(activeLights, this); }
std::span<Light* const> Light::Active() { return activeLights; }

Light* Light::Sun() {
    const auto found = std::ranges::find(activeLights, LightType::Directional, &Light::_type);
    return found == activeLights.end() ? nullptr : *found;
}

float Light::IntensityAt(float time, float night) const {
    // Shifts each light's waver so that neighbours do not flicker in step; ids 5 and 102 share the
    // shift 5.
    const float ownPhase = static_cast<float>(InstanceId() % 97);
    // An intensity of 2 with a flicker of 0.25 moves between 1.5 and 2: flicker only ever dims.
    return _intensity * (_nightOnly ? night : 1) * (1 - _flicker * Waver(time + ownPhase));
}
