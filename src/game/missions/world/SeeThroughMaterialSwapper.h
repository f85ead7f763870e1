#pragma once

#include "engine/scene/Component.h"

class Material;
class Renderer;

/// Lets a renderer be seen through by the follow camera only, so that other shots show it whole.
class SeeThroughMaterialSwapper : public Component {
public:
    static void Describe(TypeBuilder<SeeThroughMaterialSwapper>& type);

private:
    void OnFrame() override;

    Ref<Material> _defaultMaterial;
    Ref<Material> _seeThroughMaterial;
    Ref<Renderer> _renderer;
};
