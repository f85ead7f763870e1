/*
 * Registers the screen types with the engine in one call. `ScreenDownloader` has no header of its
 * own and comes in with `ScreenLoader.h`.
 */
#include "presentation/screens/ScreenTypes.h"

#include "presentation/screens/BackButtonHandler.h"
#include "presentation/screens/ScreenAnimations.h"
#include "presentation/screens/ScreenAnimator.h"
#include "presentation/screens/ScreenFacade.h"
#include "presentation/screens/ScreenFlowInit.h"
#include "presentation/screens/ScreenLoader.h"

void RegisterScreenTypes() {
    Types::Register<BackButtonHandler, ScreenAnimations, ScreenAnimator, ScreenAnimatorStateBehaviour, ScreenBase,
                    ScreenDownloader, ScreenFacade, ScreenFlowInit, ScreenLoader>();
}
