/*
 * Joins the app layer to the engine in two separate steps: one registers its component types, the
 * other starts its static services, save data first. Neither keeps any state of its own here.
 */
#include "app/AppFrame.h"

#include "app/lifecycle/AppOpenCloseEvents.h"
#include "app/lifecycle/AppSessionEvents.h"
#include "app/lifecycle/FirstLaunchChecker.h"
#include "app/lifecycle/RunFromMain.h"
#include "app/lifecycle/SafeTimer.h"
#include "app/lifecycle/StaticComponentMessages.h"
#include "app/lifecycle/TimedEventController.h"
#include "app/pools/ObjectPool.h"
#include "app/pools/ObjectPoolItem.h"
#include "app/pools/ObjectSpawner.h"
#include "app/pools/SceneObjectReference.h"
#include "app/scenes/SceneLoader.h"
#include "app/startup/GraphicsLimiter.h"
#include "app/startup/InitialisationFacade.h"
#include "app/startup/KorviScriptableObjectReference.h"
#include "app/startup/UpdateForwarder.h"
#include "app/startup/WebGLBootParams.h"
#include "savedata/SaveDataFacade.h"

// The types are template arguments, so a component added to a list also needs its header included
// above.
void RegisterAppTypes() {
    Types::Register<InitialisationFacade, InitialisationObject, InitialisationProxy, KorviScriptableObjectReference,
                    UpdateForwarder, WebGLBootParams, GraphicsLimiter>();
    Types::Register<SceneLoader>();
    Types::Register<PrefabPool, ObjectPool, ObjectPoolItem>();
    Types::Register<AppOpenCloseEvents, FirstLaunchChecker, RunFromMain>();
    Types::Register<KorviEngine::AppSessionEvents, KorviEngine::TimedEventController>();
    Types::Register<KorviEngine::ObjectSpawner, KorviEngine::BasicPrefabInstantiator, SceneObjectReference>();
}

// No flag records that this has run, so the caller has to keep it to one call: a second would
// repeat the set-up and subscribe the handler again.
void StartAppFrame() {
    SaveDataFacade::InitOnLoad();
    SaveDataFacade::RuntimeInitOnLoad();
    // Comes after both save data calls, so that a close of the app cannot reach the handler before
    // the save data is set up.
    AppOpenCloseEvents::_pOnAppClose().Subscribe(SaveDataFacade::OnAppClose);
    SafeTimer::StaticInit();
    StaticComponentMessages::Init();
}
