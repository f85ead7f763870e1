#pragma once

#include <vector>

#include "engine/core/Layers.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class Mesh;
class MeshRenderer;
class Player;

/// The player's aim cone: a fan as long as the weapon's range, cut short by whatever blocks the line of sight.
class WeaponRange : public Component {
public:
    struct ViewCastInfo {
        bool _hit = false;
        Vector3 _point;
        float _dst = 0;
        /// The world yaw, in degrees.
        float _angle = 0;
    };

    /// The nearest points found on either side of an obstacle's edge. Zero where none was.
    struct EdgeInfo {
        Vector3 _pointA;
        Vector3 _pointB;
    };

    static void Describe(TypeBuilder<WeaponRange>& type);

    void DrawAimCone();
    ViewCastInfo ViewCast(float globalAngle) const;
    EdgeInfo FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) const;
    Vector3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    bool AreDepthsApart(const ViewCastInfo& a, const ViewCastInfo& b) const;
    void ReserveFor(int stepCount);
    void TraceRim(int stepCount);
    void AddEdge(const EdgeInfo& edge);
    void AddRimPoint(Vector3 worldPoint);
    void FillMesh();

    LayerMask _obstacleMask;
    /// The whole opening, in degrees.
    float _angle = 0;
    /// Rays to a degree.
    float _meshResolution = 0;
    int _edgeResolveIterations = 0;
    float _edgeDstThreshold = 0;
    float _maskCutawayDst = 0.1f;
    Ref<MeshRenderer> _viewMeshFilter;
    Ref<MeshRenderer> _meshRenderer;
    Ref<Mesh> _viewMesh;
    Ref<Player> _player;
    /// Kept for their storage.
    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
};
