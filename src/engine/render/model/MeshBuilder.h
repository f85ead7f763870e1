#pragma once

#include <optional>

#include "engine/render/MeshData.h"
#include "engine/render/model/Shapes.h"

/// How one shape of a model looks.
struct Finish {
    /// At its lowest and its highest point.
    Color low = Color::White();
    Color high = Color::White();
    /// Of the faces that look up.
    std::optional<Color> top;
    Color glow = Color::Clear();
    uint8_t bone = 0;
    /// Left unset, these two follow from the shape's size and place.
    std::optional<float> grain;
    std::optional<bool> castsShadow;
};

/// Merges shapes into a mesh whose faces share their vertices.
class MeshBuilder {
public:
    /// Drops the faces that lie on the ground and look into it, unless told to keep them.
    explicit MeshBuilder(bool keepsUnderside) : _keepsUnderside(keepsUnderside) {}

    void Add(const Shape& shape, const Finish& finish);
    MeshData Build(std::vector<MeshBone> bones);

private:
    uint32_t Share(const MeshVertex& vertex, size_t firstCandidate);

    bool _keepsUnderside;
    MeshData _data;
    std::vector<uint32_t> _shadowlessIndices;
};
