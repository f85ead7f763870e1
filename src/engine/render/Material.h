#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Json.h"
#include "engine/render/PropertyBlock.h"

class Shader;
class Texture;

enum class Blend { Opaque, Alpha, Additive };
void Describe(EnumBuilder<Blend>& type);

/// How a surface is drawn. Shared: a change shows on every renderer that uses it.
class Material : public Asset {
public:
    static Material& Create(Shader& shader);

    /// Lit and opaque, in the mesh's own colours.
    static Material& Default();

    void Load(const Json& json);

    Shader& UsedShader() const { return *_shader; }
    int PassCount() const { return 1; }
    Blend BlendMode() const { return _blend; }
    void SetBlendMode(Blend blend) { _blend = blend; }
    bool IsTwoSided() const { return _isTwoSided; }
    Texture* MainTexture() const { return _texture; }
    void SetMainTexture(Texture* texture);

    PropertyBlock& Properties() { return _properties; }
    const PropertyBlock& Properties() const { return _properties; }

private:
    void LoadProperty(const std::string& name, const Json& value);

    Ref<Shader> _shader;
    Blend _blend = Blend::Opaque;
    bool _isTwoSided = false;
    Ref<Texture> _texture;
    PropertyBlock _properties;
};
