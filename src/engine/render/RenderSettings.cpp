/*
 * Keeps track of the settings in force and serves them in two ways: `Current` finds or creates a
 * component that callers can change, while `Shown` returns a copy and creates nothing.
 */
#include "engine/render/RenderSettings.h"

#include "engine/scene/Scenes.h"

namespace {

constexpr float kDayFogBrightness = 0.62f;
constexpr float kNightFogBrightness = 0.25f;

Ref<RenderSettings> current;

}  // namespace

float Atmosphere::Night() const {
    const float brightness = 0.3f * fogColor.r + 0.59f * fogColor.g + 0.11f * fogColor.b;
    // The bounds run from bright to dark, so darker fog gives a higher result: a brightness of
    // 0.435 lies midway between 0.62 and 0.25 and gives 0.5.
    return Math::InverseLerp(kDayFogBrightness, kNightFogBrightness, brightness);
}

void RenderSettings::Describe(TypeBuilder<RenderSettings>& type) {
    type.Field("_skyColor", &RenderSettings::skyColor)
        .Field("_equatorColor", &RenderSettings::equatorColor)
        .Field("_groundColor", &RenderSettings::groundColor)
        .Field("_fogColor", &RenderSettings::fogColor)
        .Field("_fogStart", &RenderSettings::fogStart)
        .Field("_fogEnd", &RenderSettings::fogEnd)
        .Field("_shadowDistance", &RenderSettings::shadowDistance);
}

void RenderSettings::OnEnable() { current = this; }

Atmosphere& RenderSettings::Current() {
    // `OnEnable` may not have run yet, so the scene is searched before a new object is made.
    if (!current) current = Scenes::FindComponent<RenderSettings>();
    if (!current) current = &SceneObject::Create("RenderSettings").AddComponent<RenderSettings>();
    return *current;
}

Atmosphere RenderSettings::Shown() { return current ? *current : Atmosphere{}; }
