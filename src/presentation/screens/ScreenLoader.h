#pragma once

#include <vector>

#include "app/startup/InitialisationObject.h"

class ScreenBase;
class ScreenFacade;

struct ScreenLoaderInfo {
    static void Describe(TypeBuilder<ScreenLoaderInfo>& type);

    Ref<ScreenBase> screenBase;
    bool immediatelyShowOnLoad = false;
};

/// A start-up job that hands the screen templates to the facade, one a frame and as one batch, and then shows the first
/// that asks for it.
class ScreenLoader : public InitialisationObject {
public:
    static void Describe(TypeBuilder<ScreenLoader>& type);

    void startInitialising() override;
    void LoadScreens();

    bool initialiseGameSceneAfterScreenLoad = true;
    bool dontDestroyOnLoad = true;
    bool emulateLowMemInEditor = false;
    std::vector<ScreenLoaderInfo> screensToLoad;
    bool showScreens = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowFirstScreen(ScreenFacade& facade) const;
    void Finish();

    size_t _currentScreenLoad = 0;
    size_t _numScreensToLoad = 0;
    bool _isLoading = false;
};

/// Stands beside the loader, and does nothing.
class ScreenDownloader : public Component {
public:
    static void Describe(TypeBuilder<ScreenDownloader>& type);

private:
    Ref<ScreenLoader> _loader;
};
