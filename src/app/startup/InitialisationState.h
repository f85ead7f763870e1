#pragma once

#include "engine/core/Types.h"

enum class InitialisationState { WAITING_TO_START, INITIALISING, FINISHED };

/// When a service sets itself up: at its creation, before its first frame, when told to, or as a start-up job.
enum class EInitializeType { AWAKE, START, MANUAL, INIT_FACADE };

inline void Describe(EnumBuilder<InitialisationState>& type) {
    type.Values({"WAITING_TO_START", "INITIALISING", "FINISHED"});
}

inline void Describe(EnumBuilder<EInitializeType>& type) { type.Values({"AWAKE", "START", "MANUAL", "INIT_FACADE"}); }

namespace KorviEngine {
using ::EInitializeType;
}
