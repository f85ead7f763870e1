#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// The first directional light is the sun or the moon, and alone casts shadows. The others are painted from above onto
/// whatever stands near the ground, so that any number of them costs next to nothing.
enum class LightType { Directional, Point, Spot };
void Describe(EnumBuilder<LightType>& type);

/// Directional and spot lights shine along their object's +Z.
class Light : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    static std::span<Light* const> Active();

    /// Null when no directional light is running.
    static Light* Sun();

    LightType Kind() const { return _type; }
    void SetKind(LightType type) { _type = type; }
    Color LightColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }
    float SpotAngle() const { return _spotAngle; }
    float ShadowStrength() const { return _shadowStrength; }

    /// The intensity with its flicker, and as far as the night has lit it.
    float IntensityAt(float time, float night) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    LightType _type = LightType::Directional;
    Color _color = Color::White();
    float _intensity = 1;
    float _shadowStrength = 0.85f;
    float _range = 6;
    float _spotAngle = 50;
    /// The share of the intensity that wavers.
    float _flicker = 0;
    bool _nightOnly = false;
};
