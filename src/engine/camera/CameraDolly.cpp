/*
 * Lists the path and the distance along it as described fields.
 */
#include "engine/camera/CameraDolly.h"

void CameraDolly::Describe(TypeBuilder<CameraDolly>& type) {
    type.Field("_path", &CameraDolly::_path).Field("_pathPosition", &CameraDolly::_pathPosition);
}
