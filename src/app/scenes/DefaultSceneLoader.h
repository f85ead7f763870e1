#pragma once

#include <functional>
#include <string_view>

/// Changes scenes through one `SceneLoader` that lives for the whole run. `onComplete` says that the request is over,
/// whether it loaded, failed or was superseded; only a name that is refused never gets it.
namespace DefaultSceneLoader {

inline constexpr const char* LOG_TAG = "[DefaultSceneLoader]";

/// True when a load was started. `isWaitForSceneInit` puts `onComplete` off until the scene's start-up jobs have
/// finished; `isIgnoreScreenFlowInit` keeps those that start before it from showing a first screen.
bool LoadLevel(std::string_view sceneName, bool isAsync = true, bool isAdditive = false, bool isReload = false,
               std::function<void()> onComplete = nullptr, bool isWaitForSceneInit = false,
               bool isIgnoreScreenFlowInit = false);

/// Loads the scene "Empty".
bool ClearScene(bool isAsync = true, std::function<void()> onComplete = nullptr);
bool ReloadLevel(std::function<void()> onComplete = nullptr, bool isWaitForSceneInit = false,
                 bool isIgnoreScreenFlowInit = false);

}  // namespace DefaultSceneLoader
