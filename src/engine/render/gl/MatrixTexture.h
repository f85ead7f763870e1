#pragma once

#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/render/gl/GlObject.h"

/// The object and bone matrices of one view, three texels each, for the vertex shader to fetch by number.
class MatrixTexture {
public:
    void Clear() { _rows.clear(); }
    int Count() const { return static_cast<int>(_rows.size() / kTexelsEach); }
    void Add(const Matrix4& matrix) { _rows.insert(_rows.end(), {matrix.Row(0), matrix.Row(1), matrix.Row(2)}); }

    /// Leaves the texture bound to its unit.
    void Upload();

private:
    static constexpr int kTexelsEach = 3;

    std::vector<Vector4> _rows;
    GlTexture _texture;
    int _allocatedHeight = 0;
};
