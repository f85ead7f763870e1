#pragma once

#include "engine/core/Layers.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"

class Camera;
class Material;

/// Opens a hole around its object in all that is drawn with one material, while something hides it from the camera.
class SeeThrough : public Component {
public:
    static constexpr ShaderProperty POS_ID = ShaderProperty::Position;
    static constexpr ShaderProperty SIZE_ID = ShaderProperty::Size;

    static void Describe(TypeBuilder<SeeThrough>& type);

private:
    void OnFrame() override;
    void OnDisable() override;

    Ref<Material> _seeThroughMaterial;
    /// By default the main camera.
    Ref<Camera> _camera;
    LayerMask _layerMask;
};
