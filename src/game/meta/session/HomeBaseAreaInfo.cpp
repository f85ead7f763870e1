/*
 * Names the fields under which an area's id and level are stored and read back.
 */
#include "game/meta/session/HomeBaseAreaInfo.h"

#include "engine/core/Types.h"

void HomeBaseAreaInfo::Describe(TypeBuilder<HomeBaseAreaInfo>& type) {
    type.Field("_id", &HomeBaseAreaInfo::_id)
        .Field("_level", &HomeBaseAreaInfo::_level)
        .State("_keptFields", &HomeBaseAreaInfo::_keptFields);
}
