/*
 * Defines the entries of an asset report, one class for each kind of asset. The base holds name,
 * size and count and gives the common line format and sort order. The middle template uses the
 * kind's own Matches to test whether an asset belongs to an entry, and each kind adds the fields
 * that tell its assets apart. Adding a kind takes a Matches and a Details, plus an Init if it has
 * fields of its own.
 */
#pragma once

#include <string>

#include "debug/menu/assets/NumberColumns.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace AssetLogger {

std::string GetTextureFormat(const Texture* texture);

/// One line of a report: the loaded assets of class `T` that look alike. It refers to none of them.
template <class T>
class AssetInfo {
public:
    using AssetType = T;

    virtual ~AssetInfo() = default;

    virtual void Init(const T& asset) {
        _name = asset.Name();
        _memSize = static_cast<int64_t>(asset.MemorySize());
    }

    /// Below 0 when this entry weighs more, and so comes first.
    int CompareTo(const AssetInfo& other) const {
        // Compares totals: three assets of 100 bytes (300) come before one of 200. A tie gives 1
        // both ways round, so callers should test only for a result below 0. In a difference a
        // negative count makes the total negative, which puts losses last.
        return other.SizeForComparison() * other._count >= SizeForComparison() * _count ? 1 : -1;
    }

    std::string ToString(bool asDiff = false) const {
        return GetCountString(asDiff) + " " + GetMemSizeString() + " " + Details();
    }

    std::string NameString() const { return "name: " + (_name.empty() ? "[no name]" : _name); }
    std::string GetCountString(bool asDiff) const { return CountColumn(_count, " x", asDiff); }
    // Never formatted as a change, even in a difference, because the size is that of one asset and
    // only the count changes.
    std::string GetMemSizeString() const { return MemoryColumn(_memSize, false); }

    std::string _name;
    /// Of one asset, in bytes.
    int64_t _memSize = 0;
    /// In a difference, the change.
    int _count = 1;

private:
    virtual double SizeForComparison() const { return static_cast<double>(_memSize); }
    virtual std::string Details() const = 0;
};

/// What a kind of entry gets from its `Matches`.
template <class Kind, class T>
class AssetInfoOf : public AssetInfo<T> {
public:
    bool DoesAssetBelong(const T& asset) const {
        // Builds a temporary entry, so an asset is judged by exactly the same rule as two entries.
        // This copies strings on every test. Kind must be the class that derives from this
        // template, or the casts are invalid.
        Kind other;
        other.Init(asset);
        return static_cast<const Kind&>(*this).Matches(other);
    }

    Kind GetClone() const { return static_cast<const Kind&>(*this); }
};

class AssetInfo_Texture : public AssetInfoOf<AssetInfo_Texture, Texture> {
public:
    void Init(const Texture& asset) override;
    bool Matches(const AssetInfo_Texture& other) const;

private:
    std::string Details() const override;

    // The asset's own type, so textures of different classes with the same name and size stay
    // apart.
    const TypeInfo* _type = nullptr;
    std::pair<int, int> _dimensions;
    std::string _format;
};

class AssetInfo_Shader : public AssetInfoOf<AssetInfo_Shader, Shader> {
public:
    // The name alone identifies a shader; the base Init already supplies it.
    bool Matches(const AssetInfo_Shader& other) const { return _name == other._name; }

private:
    std::string Details() const override { return NameString(); }
};

class AssetInfo_AudioClip : public AssetInfoOf<AssetInfo_AudioClip, AudioClip> {
public:
    void Init(const AudioClip& asset) override;
    bool Matches(const AssetInfo_AudioClip& other) const;

private:
    // Clips are ranked by playing length instead of memory: two of length 30 (60 in all) come
    // before one of 45.
    double SizeForComparison() const override { return _length; }
    std::string Details() const override;

    float _length = 0;
    int _channels = 0;
    std::string _loadType;
};

class AssetInfo_Mesh : public AssetInfoOf<AssetInfo_Mesh, Mesh> {
public:
    void Init(const Mesh& asset) override;
    bool Matches(const AssetInfo_Mesh& other) const;

private:
    std::string Details() const override;

    int _vertexCount = 0;
    int _subMeshCount = 0;
};

class AssetInfo_Material : public AssetInfoOf<AssetInfo_Material, Material> {
public:
    void Init(const Material& asset) override;
    bool Matches(const AssetInfo_Material& other) const;

private:
    std::string Details() const override;

    std::string _shader;
    int _passCount = 0;
};

}  // namespace AssetLogger
