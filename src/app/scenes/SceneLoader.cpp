/*
 * Turns a request for a scene into a blocking load, a load spread over frames, or a bundle fetch
 * followed by a load over frames. Each request is a snapshot of the settings with an id of its
 * own, and results are reported only while that id is the latest, so a superseded request falls
 * silent. The loaded names and the token for work under way are static and shared by all loaders,
 * while the pending callback and the current engine load belong to one loader.
 */
#include "app/scenes/SceneLoader.h"

#include <algorithm>
#include <utility>

#include "app/scenes/ISceneBundleSource.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneBundle.h"
#include "foundation/misc/FileHelper.h"

namespace {

constexpr const char* kPlatformFolder = "Android";
constexpr const char* kBundleExtension = ".assetbundle";
constexpr float kSecondsAfterClearingResources = 0.1f;

}  // namespace

void SceneLoader::Describe(TypeBuilder<SceneLoader>& type) {
    type.Field("levelName", &SceneLoader::levelName)
        .Field("assetbundle", &SceneLoader::assetbundle)
        .Field("forceLoadIfAlreadyLoaded", &SceneLoader::forceLoadIfAlreadyLoaded)
        .Field("loadAdditively", &SceneLoader::loadAdditively)
        .Field("loadAsync", &SceneLoader::loadAsync)
        .Field("_isClearResourcesOnLoadComplete", &SceneLoader::_isClearResourcesOnLoadComplete)
        .Field("_dontDestroyOnLoad", &SceneLoader::_dontDestroyOnLoad);
}

void SceneLoader::Log(std::string_view message, const EngineObject* context) {
    if (DO_DEBUG) Log::Info("[SceneLoader] {} {}", message, context ? context->DebugName() : "");
}

std::string SceneLoader::_pLastLoadedSceneName() { return _sLoadedSceneNames.empty() ? "" : _sLoadedSceneNames.back(); }

bool SceneLoader::IsSceneLoaded(std::string_view sceneName) {
    return std::ranges::count(_sLoadedSceneNames, sceneName) > 0;
}

bool SceneLoader::IsSceneLoadedLast(std::string_view sceneName) {
    return !_sLoadedSceneNames.empty() && _sLoadedSceneNames.back() == sceneName;
}

void SceneLoader::OnCreate() {
    if (_dontDestroyOnLoad) Object().KeepAcrossLoads();
}

// The state goes to `INITIALISING` before the attempt, because a blocking load or a scene loaded
// already calls `finish` from inside it. Success and failure both finish the job. A missing bundle
// file gives false without a report, so `finish` is called here.
void SceneLoader::OnStartInitialising() {
    const auto finish = [this](bool) { _pInitialisationState(InitialisationState::FINISHED); };
    _pInitialisationState(InitialisationState::INITIALISING);
    if (!AttemptLoadLevel(finish)) finish(false);
}

bool SceneLoader::AttemptLoadLevel(DOnLoadComplete onLoadComplete) {
    Log("Attempting to load level [" + levelName + "]");
    const LoadMode mode = loadAdditively ? LoadMode::Additive : LoadMode::Single;
    const Request request{++_latestRequestId, levelName, mode, _isClearResourcesOnLoadComplete};
    // The new callback is stored before the old one runs. If the old one asks again from inside
    // the call, request 3 then finds the callback of request 2 in place and tells it false.
    if (const auto superseded = std::exchange(_onLoadCompleteAction, std::move(onLoadComplete))) superseded(false);
    // The superseded caller may have answered with a newer request still.
    if (!IsLatest(request)) return false;
    if (NeedsLoading(request)) return StartLoad(request);

    Log("Level loading not required.");
    Report(request, true);
    return false;
}

// A load in `Single` mode clears the recorded names when it is done. While this loader is
// replacing "Menu" with "Game", "Menu" still counts as loaded, yet a request for it must load it
// again.
bool SceneLoader::NeedsLoading(const Request& request) const {
    const bool isAboutToBeReplaced = levelLoader && levelLoader->mode == LoadMode::Single;
    return forceLoadIfAlreadyLoaded || isAboutToBeReplaced || !IsSceneLoaded(request.sceneName);
}

bool SceneLoader::StartLoad(const Request& request) {
    // A bundle takes precedence over `loadAsync`: its scene is loaded over frames whatever that
    // setting says.
    if (assetbundle) return StartBundleLoad(request);
    Log("Loading level.");
    if (loadAsync) {
        StartRoutine(LoadOverFrames(request, nullptr));
    } else {
        LoadBlocking(request);
    }
    return true;
}

SceneLoader::LoadToken SceneLoader::BeginLoadWork() {
    LoadToken token = _sLoadUnderWay.lock();
    // The `char` is only something to count. Overlapping loads share one token, and the weak
    // pointer expires when the last of them lets go.
    if (!token) _sLoadUnderWay = token = std::make_shared<char>();
    return token;
}

void SceneLoader::LoadBlocking(const Request& request) {
    LoadToken work = BeginLoadWork();
    const bool hasLoaded = Log::Guard(this, [&] { Scenes::Load(request.sceneName, request.mode); });
    if (hasLoaded) RecordLoadedScene(request);
    if (request.clearsResources) Content::UnloadUnused();
    work.reset();
    Report(request, hasLoaded);
}

// The parameters are taken by value because the routine outlives the call that started it, so
// references would dangle.
Routine SceneLoader::LoadOverFrames(Request request, std::shared_ptr<SceneBundle> bundle) {
    LoadToken work = BeginLoadWork();
    for (int frame = 0; frame < DELAY_FRAMES; ++frame) {
        co_await EndOfFrame();
        // This is the last point at which a newer request stops this one. Later on the scene is
        // loaded and recorded all the same, and only the report is withheld.
        if (!IsLatest(request)) co_return;
    }

    Log((request.mode == LoadMode::Single ? "Loading scene now: " : "Loading scene additively: ") + request.sceneName);
    const auto load = levelLoader = Scenes::LoadOverFrames(request.sceneName, request.mode);
    while (!load->isDone) co_await NextFrame();
    if (!load->hasFailed) RecordLoadedScene(request);
    // A newer request may have put its own load here during the wait, and that one must stay. For
    // the same reason the loop above polls the local `load`.
    if (levelLoader == load) levelLoader = nullptr;

    if (bundle) {
        co_await EndOfFrame();
        bundle->Close();
    }
    if (request.clearsResources) {
        Log("Unloading unused assets");
        Content::UnloadUnused();
        co_await WaitRealSeconds(kSecondsAfterClearingResources);
    }
    // Released before the report, so that a callback which asks `_pIsLoadingScene` no longer
    // counts this load.
    work.reset();
    Report(request, !load->hasFailed);
}

std::optional<std::filesystem::path> SceneLoader::FindBundleFile(const std::string& sceneName) {
    const std::string path = fmt::format("{}/{}", kPlatformFolder, sceneName);
    if (auto packaged = Content::FindFile(path, kBundleExtension)) return packaged;
    const std::filesystem::path stored = Engine::Current().DataPath() / (path + kBundleExtension);
    // With the error code, a path that cannot be examined counts as not found instead of throwing.
    if (std::error_code error; std::filesystem::is_regular_file(stored, error)) return stored;
    Log("Unable to find scene bundle at path [" + stored.string() + "]");
    return std::nullopt;
}

bool SceneLoader::StartBundleLoad(const Request& request) {
    const auto file = FindBundleFile(request.sceneName);
    if (!file) return false;
    const std::string url = FileHelper::AddLocalFileUrlScheme(file->string());
    Log("Retrieving [" + url + "]");

    // The read may outlast both this call and the loader, hence the copies and the checked
    // reference.
    const auto onFetched = [self = Ref(this), request, url](std::shared_ptr<SceneBundle> bundle) {
        if (self) self->OnBundleFetched(request, url, std::move(bundle));
    };
    auto* source = Engine::Find<ISceneBundleSource>();
    // `Fetch` never calls back after giving false, so this call is the only answer in that case.
    // The result is still true, since the failure goes through the callback.
    if (!source || !source->Fetch(url, onFetched)) onFetched(nullptr);
    return true;
}

void SceneLoader::OnBundleFetched(const Request& request, const std::string& url, std::shared_ptr<SceneBundle> bundle) {
    if (!bundle) {
        Log("Unable to download: " + url);
        return Report(request, false);
    }
    Log("SceneLoader: Level loaded from file. Loading scene");
    StartRoutine(LoadOverFrames(request, std::move(bundle)));
}

// Keeps each name once, with the latest load last. Loading "A" additively turns [A, B] into [B,
// A], and loading "C" in `Single` mode then leaves [C].
void SceneLoader::RecordLoadedScene(const Request& request) {
    if (request.mode == LoadMode::Single) _sLoadedSceneNames.clear();
    std::erase(_sLoadedSceneNames, request.sceneName);
    _sLoadedSceneNames.push_back(request.sceneName);
    Log("Scene loading complete. Current level name [" + Scenes::Active().Name() + "]");
}

void SceneLoader::Report(const Request& request, bool success) {
    if (!IsLatest(request)) return;
    // The callback is taken out before it is called, so it runs once and can start a new request
    // without being told false itself.
    if (const auto onComplete = std::exchange(_onLoadCompleteAction, nullptr)) onComplete(success);
}
