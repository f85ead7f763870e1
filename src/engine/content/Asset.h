#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

/// Shared data that lies in no scene: a mesh, a texture, a clip. `Content` owns every asset.
class Asset : public EngineObject {
public:
    static void Describe(TypeBuilder<Asset>&) {}

    /// The file's name without folder and extension.
    const std::string& Name() const final { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Its path in the content; empty for one that code made or that was written in place.
    const std::string& ContentPath() const { return _path; }
    std::string DebugName() const override { return _path.empty() ? _name : _path; }

    /// The bytes that it holds beyond its own fields.
    virtual size_t MemorySize() const { return 0; }

private:
    friend class AssetLibrary;

    /// After loading, before `OnEnable`.
    virtual void OnAfterDeserialize() {}
    /// After loading or making.
    virtual void OnEnable() {}
    /// When code destroys the asset; not when the engine ends.
    virtual void OnDestroy() {}

    std::string _name;
    std::string _path;
};

/// Designer data: a JSON file of described fields, with a "type" that names the class.
class DataAsset : public Asset {
public:
    static void Describe(TypeBuilder<DataAsset>&) {}

    /// Called before the asset is written as JSON.
    virtual void OnBeforeSerialize() {}
};

/// The bytes of a .txt, .json, .xml or .bytes file.
class TextAsset : public Asset {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    size_t MemorySize() const override { return _text.size(); }

private:
    std::string _text;
};
