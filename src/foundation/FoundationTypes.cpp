/*
 * Hands the foundation's types to the engine's registry in one call.
 */
#include "foundation/FoundationTypes.h"

#include "foundation/misc/ScalePopper.h"
#include "foundation/misc/SceneBehaviours.h"
#include "foundation/misc/SmoothedTransform.h"

void RegisterFoundationTypes() {
    Types::Register<DontDestroyOnLoad, RotateY, ScalePopper, SetScreenSleepTimeout, SmoothedTransform>();
}
