/*
 * Starts the layers of the program in a fixed order: types first, then the links between layers,
 * then the app frame and the analytics. Lower layers see only interfaces such as IFirstScreenHold,
 * and the small classes here pass those calls on to static functions of higher layers. That way a
 * lower layer needs no include of a higher one.
 */
#include "main/Boot.h"

#include "app/AppFrame.h"
#include "app/scenes/IFirstScreenHold.h"
#include "app/startup/Facades.h"
#include "debug/DebugTools.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scenes.h"
#include "foundation/FoundationTypes.h"
#include "foundation/extensions/UiExtensions.h"
#include "game/GameTypes.h"
#include "game/meta/analytics/ProjectAnalyticFacade.h"
#include "presentation/audio/SoundTypes.h"
#include "presentation/screens/ScreenFacade.h"
#include "presentation/screens/ScreenFlowInit.h"
#include "presentation/screens/ScreenTypes.h"
#include "presentation/ui/ControlTypes.h"
#include "savedata/ITrackedUser.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/UserTrackingFacade.h"
#include "services/net/NetServices.h"
#include "services/social/SocialTypes.h"

namespace {

class FirstScreenHold : public IFirstScreenHold {
    void DisableAll(const void* requester) override { ScreenFlowInit::DisableAll(requester); }
    void ReenableAll(const void* requester) override { ScreenFlowInit::ReenableAll(requester); }
};

class TrackedUser : public ITrackedUser {
    std::optional<std::string> TryGetUserID() override { return UserTrackingFacade::TryGetUserID(); }
};

// Null as long as there is no ScreenFacade.
Camera* UiCamera() {
    const ScreenFacade* screens = Facades<ScreenFacade>::Instance();
    return screens ? screens->_pMainUICamera() : nullptr;
}

/// Gives the lower layers what they need of the higher ones.
void ConnectLayers(Engine& engine) {
    engine.Provide<IFirstScreenHold>(std::make_shared<FirstScreenHold>());
    engine.Provide<ITrackedUser>(std::make_shared<TrackedUser>());
    ProvideNetServices(engine);
    // Hands over the function and not a camera, so the lookup happens when it is called and can
    // find screens that come up later.
    Extensions::SetUICameraSource(UiCamera);
}

}  // namespace

void RegisterAllTypes() {
    RegisterFoundationTypes();
    RegisterAppTypes();
    RegisterSoundTypes();
    RegisterScreenTypes();
    RegisterControlTypes();
    RegisterNetTypes();
    RegisterSocialTypes();
    RegisterAnalyticsTypes();
    RegisterDebugTypes();
    RegisterGameTypes();
}

void BootLayers() {
    RegisterAllTypes();
    ConnectLayers(Engine::Current());
    StartAppFrame();
    ProjectAnalyticFacade::Init();
}

// Kept apart from BootLayers, so that the caller can subscribe to load failures in between, as
// RunGame does.
void LoadFirstScene() { Scenes::Load("Boot"); }
