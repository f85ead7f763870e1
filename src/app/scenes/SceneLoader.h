#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup/InitialisationProxy.h"
#include "engine/scene/Scenes.h"

class SceneBundle;

/// Loads one scene by name, when asked or as a start-up job. A new request supersedes the one before, which is told
/// false at once and is dropped unless the engine has already begun loading its scene.
class SceneLoader : public Component, public InitialisationProxy::ITarget {
public:
    using DOnLoadComplete = std::function<void(bool success)>;

    static constexpr bool DO_DEBUG = false;
    /// The frames drawn before a load over frames begins, so that a loading screen shows first.
    static constexpr int DELAY_FRAMES = 2;

    static void Describe(TypeBuilder<SceneLoader>& type);
    static void Log(std::string_view message, const EngineObject* context = nullptr);

    /// These know only the scenes that a `SceneLoader` loaded. The name is empty when there is none.
    static std::string _pLastLoadedSceneName();
    static bool IsSceneLoaded(std::string_view sceneName);
    static bool IsSceneLoadedLast(std::string_view sceneName);
    static bool _pIsLoadingScene() { return !_sLoadUnderWay.expired(); }

    /// True when a load was started. A scene that is loaded already gives false, and reports success.
    bool AttemptLoadLevel(DOnLoadComplete onLoadComplete = nullptr);
    bool isLoading() const { return levelLoader && !levelLoader->isDone; }
    float _pLoadingProgress() const { return levelLoader ? levelLoader->progress : 0; }

    void OnStartInitialising() override;

    std::string levelName;
    /// Loads from "Android/<levelName>.assetbundle", in the content or else in the data folder.
    bool assetbundle = false;
    bool forceLoadIfAlreadyLoaded = false;
    bool loadAdditively = false;
    bool loadAsync = true;
    bool _isClearResourcesOnLoadComplete = false;

private:
    /// The settings as they were when the load was asked for.
    struct Request {
        int id;
        std::string sceneName;
        LoadMode mode;
        bool clearsResources;
    };

    /// `_pIsLoadingScene` is true while anyone holds one of these.
    using LoadToken = std::shared_ptr<const void>;
    static LoadToken BeginLoadWork();
    static std::optional<std::filesystem::path> FindBundleFile(const std::string& sceneName);

    void OnCreate() override;

    bool IsLatest(const Request& request) const { return request.id == _latestRequestId; }
    bool NeedsLoading(const Request& request) const;
    bool StartLoad(const Request& request);
    void LoadBlocking(const Request& request);
    Routine LoadOverFrames(Request request, std::shared_ptr<SceneBundle> bundle);
    bool StartBundleLoad(const Request& request);
    void OnBundleFetched(const Request& request, const std::string& url, std::shared_ptr<SceneBundle> bundle);
    static void RecordLoadedScene(const Request& request);
    void Report(const Request& request, bool success);

    static inline std::vector<std::string> _sLoadedSceneNames;
    static inline std::weak_ptr<const void> _sLoadUnderWay;

    std::shared_ptr<const SceneLoad> levelLoader;
    bool _dontDestroyOnLoad = true;
    int _latestRequestId = 0;
    DOnLoadComplete _onLoadCompleteAction;
};
