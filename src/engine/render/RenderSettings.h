#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// The ambient light and the fog. The defaults are a warm day's, under a sun of intensity 1.
struct Atmosphere {
    /// 0 by day and 1 after dark, by how dark the fog is. Lamps and windows light up by it.
    float Night() const;

    /// What lights faces that look up, sideways and down.
    Color skyColor{0.60f, 0.66f, 0.78f};
    Color equatorColor{0.62f, 0.61f, 0.64f};
    Color groundColor{0.45f, 0.41f, 0.37f};

    Color fogColor{0.85f, 0.82f, 0.72f};
    /// Distances from the camera. Nothing is drawn beyond the fog's end.
    float fogStart = 22;
    float fogEnd = 90;
    float shadowDistance = 45;
};

/// Holds a scene's atmosphere.
class RenderSettings : public Component, public Atmosphere {
public:
    static void Describe(TypeBuilder<RenderSettings>& type);

    /// That of the scene's settings, already during its creation hooks. A scene without any is given them here.
    static Atmosphere& Current();

    /// What is drawn: the defaults in a scene without settings.
    static Atmosphere Shown();

private:
    void OnEnable() override;
};
