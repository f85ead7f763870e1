/*
 * Draws the area the player can aim at as a flat fan that stops at obstacles. In each late frame
 * TraceRim sweeps rays across the angle and collects the rim in _vertices, and FillMesh joins
 * those points to the apex. Where neighbouring rays disagree, FindEdge narrows down the obstacle's
 * border, so the outline stays sharp without more rays everywhere. The buffers and the mesh are
 * reused from frame to frame.
 */
#include "game/characters/weapons/WeaponRange.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/player/Player.h"
#include "game/characters/weapons/WeaponBase.h"

namespace {

constexpr Vector3 kEyeOffset{0, 1, 0};

}  // namespace

void WeaponRange::Describe(TypeBuilder<WeaponRange>& type) {
    type.Field("_obstacleMask", &WeaponRange::_obstacleMask)
        .Field("_angle", &WeaponRange::_angle)
        .Field("_meshResolution", &WeaponRange::_meshResolution)
        .Field("_edgeResolveIterations", &WeaponRange::_edgeResolveIterations)
        .Field("_edgeDstThreshold", &WeaponRange::_edgeDstThreshold)
        .Field("_maskCutawayDst", &WeaponRange::_maskCutawayDst)
        .Field("_viewMeshFilter", &WeaponRange::_viewMeshFilter)
        .Field("_meshRenderer", &WeaponRange::_meshRenderer);
}

void WeaponRange::OnCreate() {
    _player = Object().GetComponentInParent<Player>();
    _viewMesh = &Mesh::Create("AimRange");
    _viewMeshFilter->SetMesh(_viewMesh);
}

void WeaponRange::OnLateFrame() {
    // The rays take their length from the current weapon, so nothing can be traced without one.
    if (_player && _player->_pCurrentWeapon()) DrawAimCone();
}

void WeaponRange::OnDestroy() { Destroy(_viewMesh); }

void WeaponRange::DrawAimCone() {
    // An angle of 60 at a resolution of 0.5 gives 30 steps and so 31 rays. Below one step the
    // division in TraceRim would have no valid divisor.
    const int stepCount = Math::RoundToInt(_angle * _meshResolution);
    if (stepCount < 1) return;
    ReserveFor(stepCount);
    // The apex must be the first vertex, since each triangle starts from index 0.
    _vertices.assign(1, Vector3::Zero());
    TraceRim(stepCount);
    FillMesh();
}

/// Room for the most points that a fan of so many steps can have: its apex, a point at each ray, and two at an edge
/// between each pair of rays. Otherwise the cone's first turn along a ragged wall would allocate in a fight.
void WeaponRange::ReserveFor(int stepCount) {
    // For 30 steps: 1 apex, 31 ray points and 2 for each of 30 gaps, 92 in all. A fan of 92 points
    // has 90 triangles, hence 270 indices below.
    const auto points = static_cast<size_t>(3 * stepCount + 2);
    if (_vertices.capacity() >= points) return;
    const size_t indices = 3 * (points - 2);
    _vertices.reserve(points);
    _triangles.reserve(indices);
    _viewMesh->Reserve(points, indices);
}

void WeaponRange::TraceRim(int stepCount) {
    const float firstAngle = Object().EulerAngles().y - _angle / 2;
    const float stepAngle = _angle / static_cast<float>(stepCount);
    ViewCastInfo previous;
    // Runs one past the step count, so that both borders of the cone get a ray.
    for (int step = 0; step <= stepCount; ++step) {
        const ViewCastInfo cast = ViewCast(firstAngle + stepAngle * static_cast<float>(step));
        // Two rays straddle an edge when just one of them hits, or when both hit at clearly
        // different depths, as with a near wall in front of a far one.
        const bool isEdge = previous._hit != cast._hit || (cast._hit && AreDepthsApart(previous, cast));
        // Edge points go in before this ray's own point, which keeps the rim in order of angle.
        // The first ray has no predecessor to compare with.
        if (step > 0 && isEdge) AddEdge(FindEdge(previous, cast));
        AddRimPoint(cast._point);
        previous = cast;
    }
}

void WeaponRange::AddEdge(const EdgeInfo& edge) {
    for (const Vector3 point : {edge._pointA, edge._pointB}) {
        // Zero means that the search never moved that side, so there is no point to add.
        if (!Vector3::Approximately(point, Vector3::Zero())) AddRimPoint(point);
    }
}

void WeaponRange::AddRimPoint(Vector3 worldPoint) {
    // The mesh is in local space. The shift pushes the rim a little along the local forward axis,
    // past the point that was hit.
    _vertices.push_back(Object().InverseTransformPoint(worldPoint) + Vector3::Forward() * _maskCutawayDst);
}

void WeaponRange::FillMesh() {
    _triangles.clear();
    // Five vertices give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (int corner = 2; corner < std::ssize(_vertices); ++corner) {
        _triangles.insert(_triangles.end(), {0, corner - 1, corner});
    }
    // Cleared first, because a shorter rim than last time would leave old indices pointing past
    // the new vertices.
    _viewMesh->Clear();
    _viewMesh->SetPositions(_vertices);
    _viewMesh->SetTriangles(_triangles);
    _viewMesh->RecalculateNormals();
}

WeaponRange::ViewCastInfo WeaponRange::ViewCast(float globalAngle) const {
    const Ray ray(Object().Position() + kEyeOffset, DirFromAngle(globalAngle, true));
    const float range = _player->_pCurrentWeapon()->_pRange();
    if (const auto hit = Physics::Raycast(ray, range, _obstacleMask, Physics::Triggers::Ignore)) {
        return {true, hit->point, hit->distance, globalAngle};
    }
    // A miss counts as a point at full range, so that open ground forms the outer arc.
    return {false, ray.PointAt(range), range, globalAngle};
}

WeaponRange::EdgeInfo WeaponRange::FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) const {
    float minAngle = minViewCast._angle;
    float maxAngle = maxViewCast._angle;
    EdgeInfo edge;
    // Bisection: each pass halves the gap, so rays 2 degrees apart are 0.125 apart after 4 passes.
    // More passes sharpen the edge at the cost of one ray cast each.
    for (int i = 0; i < _edgeResolveIterations; ++i) {
        const ViewCastInfo cast = ViewCast((minAngle + maxAngle) / 2);
        // A sample that resembles the lower ray moves the lower bound up, and any other moves the
        // upper bound down. The two points thus close in on the border from both sides.
        if (cast._hit == minViewCast._hit && !AreDepthsApart(minViewCast, cast)) {
            minAngle = cast._angle;
            edge._pointA = cast._point;
        } else {
            maxAngle = cast._angle;
            edge._pointB = cast._point;
        }
    }
    return edge;
}

bool WeaponRange::AreDepthsApart(const ViewCastInfo& a, const ViewCastInfo& b) const {
    return std::abs(a._dst - b._dst) > _edgeDstThreshold;
}

Vector3 WeaponRange::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
    const float radians = (angleInDegrees + (angleIsGlobal ? 0 : Object().EulerAngles().y)) * Math::kDegToRad;
    // Yaw runs from the z axis towards x: 0 degrees gives (0, 0, 1) and 90 gives (1, 0, 0).
    return {std::sin(radians), 0, std::cos(radians)};
}
