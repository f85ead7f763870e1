/*
 * Makes materials in code from a shader, or fills them from JSON. `Load` settles the shader first,
 * then walks the keys: its own settings are read directly, and any other key must name a shader
 * property. An unknown name throws, and the keys read before it stay applied.
 */
#include "engine/render/Material.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

void Describe(EnumBuilder<Blend>& type) { type.Values({"Opaque", "Alpha", "Additive"}); }

Material& Material::Create(Shader& shader) {
    return Content::Create<Material>(shader.Name(), [&](Material& material) { material._shader = &shader; });
}

Material& Material::Default() {
    static Ref<Material> material;
    // Tested at each call, so an empty reference is filled again.
    if (!material) material = &Create(*Shader::Find("Lit"));
    return *material;
}

void Material::SetMainTexture(Texture* texture) {
    _texture = texture;
    // This changes the texture itself, and so everything else that uses it.
    if (texture) texture->SetRepeats(true);
}

void Material::Load(const Json& json) {
    const std::string shader = json.value("shader", "Lit");
    _shader = Shader::Find(shader);
    if (!_shader) throw ContentError(fmt::format("there is no shader \"{}\"", shader));
    for (const auto& [key, value] : json.items()) {
        if (key == "blend") {
            Content::Read(_blend, value);
        } else if (key == "twoSided") {
            Content::Read(_isTwoSided, value);
        } else if (key == "texture") {
            // Goes through the setter so that a loaded texture repeats too.
            SetMainTexture(Content::Read<Ref<Texture>>(value));
        } else if (key != "shader") {
            // The shader's key was read above and must not arrive here as a property.
            LoadProperty(key, value);
        }
    }
}

void Material::LoadProperty(const std::string& name, const Json& value) {
    const std::optional<ShaderProperty> property = PropertyBlock::FindProperty(name);
    if (!property) throw ContentError(fmt::format("a material has no \"{}\"", name));
    switch (*property) {
        case ShaderProperty::Color: return _properties.SetColor(*property, Content::Read<Color>(value));
        case ShaderProperty::Position: return _properties.SetVector(*property, Content::Read<Vector4>(value));
        // Every property but the two above is read as a single number; one of another type needs
        // its own case.
        default: return _properties.SetFloat(*property, Content::Read<float>(value));
    }
}
