/*
 * Turns a scene request into settings on one shared `SceneLoader` and sees to what follows.
 * `LoadLevel` checks the name, places the first-screen hold if asked, and starts the load. The
 * loader's callback then runs the `Completion`, at once or when the start-up jobs finish.
 */
#include "app/scenes/DefaultSceneLoader.h"

#include "app/scenes/IFirstScreenHold.h"
#include "app/scenes/SceneLoader.h"
#include "app/startup/InitialisationFacade.h"
#include "engine/core/Engine.h"

namespace DefaultSceneLoader {
namespace {

/// What is left to do when a request is over. Its address tells its first-screen hold from those of other requests.
struct Completion {
    void Run() const {
        // The hold is lifted first, so `onComplete` already runs without it.
        if (hold) hold->ReenableAll(this);
        if (onComplete) onComplete();
    }

    IFirstScreenHold* hold;
    std::function<void()> onComplete;
};

SceneLoader& Loader() {
    static Ref<SceneLoader> instance;
    // Made on first use, and again if the object has been destroyed.
    if (!instance) instance = &SceneObject::Create("DefaultSceneLoader").AddComponent<SceneLoader>();
    return *instance;
}

bool CheckSceneName(std::string_view sceneName) {
    if (sceneName.empty()) {
        Log::Error("{} LoadLevel() - sceneName is null or empty", LOG_TAG);
        return false;
    }
    if (Scenes::IsInBuild(sceneName)) return true;
    Log::Error("{} LoadLevel() - Scene \"{}\" is not in build settings", LOG_TAG, sceneName);
    return false;
}

bool HasUnfinishedJobs() {
    return InitialisationFacade::_pExists() && !InitialisationFacade::_pInstance()->_pHasFinished();
}

}  // namespace

bool LoadLevel(std::string_view sceneName, bool isAsync, bool isAdditive, bool isReload,
               std::function<void()> onComplete, bool isWaitForSceneInit, bool isIgnoreScreenFlowInit) {
    if (!CheckSceneName(sceneName)) return false;
    SceneLoader& loader = Loader();
    // The loader is shared, so these settings are written anew for each request; otherwise those
    // of the previous one would carry over.
    loader.levelName = sceneName;
    loader.assetbundle = false;
    loader.forceLoadIfAlreadyLoaded = isReload;
    loader.loadAdditively = isAdditive;
    loader.loadAsync = isAsync;

    IFirstScreenHold* hold = isIgnoreScreenFlowInit ? Engine::Find<IFirstScreenHold>() : nullptr;
    // Shared so that its address stays the same from `DisableAll` to `ReenableAll`, and so that
    // the callbacks keep it alive.
    const auto completion = std::make_shared<Completion>(Completion{hold, std::move(onComplete)});
    if (hold) hold->DisableAll(completion.get());

    return loader.AttemptLoadLevel([completion, isWaitForSceneInit](bool success) {
        // A failed load has no start-up jobs to wait for, so it completes at once.
        if (!success || !isWaitForSceneInit || !HasUnfinishedJobs()) return completion->Run();
        InitialisationFacade::_pInstance()->_pOnFinished().Subscribe([completion] { completion->Run(); });
    });
}

bool ClearScene(bool isAsync, std::function<void()> onComplete) {
    return LoadLevel("Empty", isAsync, false, false, std::move(onComplete));
}

bool ReloadLevel(std::function<void()> onComplete, bool isWaitForSceneInit, bool isIgnoreScreenFlowInit) {
    // `isReload` is true because the scene asked for may still be loaded.
    return LoadLevel(SceneLoader::_pLastLoadedSceneName(), true, false, true, std::move(onComplete), isWaitForSceneInit,
                     isIgnoreScreenFlowInit);
}

}  // namespace DefaultSceneLoader
