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

    /// A shape that casts a shadow casts it from its caster where that is given: a solid with fewer faces that lies
    /// within it.
    void Add(const Shape& shape, const Finish& finish, const Shape& caster = {});
    /// A mesh with bones casts from shadow-only triangles whose corners are shared by all the faces that meet there,
    /// for the shadow needs no colours. One without casts from the drawn triangles, as static meshes are merged.
    MeshData Build(std::vector<MeshBone> bones);

private:
    uint32_t Share(const MeshVertex& vertex, size_t firstCandidate);
    void AddCaster(const Shape& caster, uint8_t bone);
    /// Faces that lie on the ground looking into it are dropped, unless kept or moved by a bone.
    bool IsShown(const std::array<Vector3, 3>& triangle, uint8_t bone) const;

    bool _keepsUnderside;
    MeshData _data;
    std::vector<uint32_t> _shadowlessIndices;
    /// Corners by position and bone only, and the triangles between them.
    std::vector<MeshVertex> _casterVertices;
    std::vector<uint32_t> _casterIndices;
};
