/*
 * Fills the report entries for each kind of asset, decides which assets share an entry, and
 * formats the lines. Init copies what is needed out of the asset, Matches compares those copies,
 * and Details prints them, so Init has to run before the other two mean anything.
 */
#include "debug/menu/assets/AssetInfo.h"

#include <fmt/core.h>

#include "engine/core/NumberText.h"

namespace AssetLogger {

std::string GetTextureFormat(const Texture* texture) { return texture ? std::string(texture->FormatName()) : ""; }

void AssetInfo_Texture::Init(const Texture& asset) {
    // The base call fills the name and memory size, which the matching and the report line rely
    // on.
    AssetInfo::Init(asset);
    _type = &asset.Type();
    _dimensions = {asset.Width(), asset.Height()};
    _format = GetTextureFormat(&asset);
}

bool AssetInfo_Texture::Matches(const AssetInfo_Texture& other) const {
    // Type descriptions are compared by address, the rest by value. Memory size takes no part, so
    // an entry keeps the size of the first asset put into it.
    return _dimensions == other._dimensions && _type == other._type && _format == other._format && _name == other._name;
}

std::string AssetInfo_Texture::Details() const {
    // The widths are minimums: a longer value is not cut but pushes the rest of its line to the
    // right. _type is null until Init has run.
    return fmt::format("{:<14} {:>4}*{:<4} format: {:<14} {}", _type->name, _dimensions.first, _dimensions.second,
                       _format, NameString());
}

void AssetInfo_AudioClip::Init(const AudioClip& asset) {
    AssetInfo::Init(asset);
    _length = asset.Length();
    _channels = asset.Channels();
    _loadType = asset.LoadType();
}

bool AssetInfo_AudioClip::Matches(const AssetInfo_AudioClip& other) const {
    return _length == other._length && _channels == other._channels && _name == other._name;
}

std::string AssetInfo_AudioClip::Details() const {
    return fmt::format("length: {:<6} channels: {} loadType: {:<18} {}", NumberText::Format(_length, "0.##"), _channels,
                       _loadType, NameString());
}

void AssetInfo_Mesh::Init(const Mesh& asset) {
    AssetInfo::Init(asset);
    _vertexCount = asset.VertexCount();
    _subMeshCount = asset.SubMeshCount();
}

bool AssetInfo_Mesh::Matches(const AssetInfo_Mesh& other) const {
    return _name == other._name && _vertexCount == other._vertexCount && _subMeshCount == other._subMeshCount;
}

std::string AssetInfo_Mesh::Details() const {
    return fmt::format("vertexCount: {:<5} subMeshCount: {:<4} {}", _vertexCount, _subMeshCount, NameString());
}

void AssetInfo_Material::Init(const Material& asset) {
    AssetInfo::Init(asset);
    // The shader's name is copied, so the entry holds on to neither the material nor its shader.
    _shader = asset.UsedShader().Name();
    _passCount = asset.PassCount();
}

bool AssetInfo_Material::Matches(const AssetInfo_Material& other) const {
    return _name == other._name && _passCount == other._passCount && _shader == other._shader;
}

std::string AssetInfo_Material::Details() const {
    // The name is padded to 50 here because, unlike in the other kinds, another column follows it.
    return fmt::format("passCount: {:<2} {:<50} shader: {}", _passCount, NameString(), _shader);
}

}  // namespace AssetLogger
