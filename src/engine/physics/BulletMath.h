/*
 * Converts vectors, quaternions and poses between the engine's types and Bullet's, component by
 * component, with no change of axes or units.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/Quaternion.h"

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
/* Bullet's constructor takes the rotation first, hence the swapped arguments. */
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
