/*
 * Feeds the screen templates to the facade over several frames. `startInitialising` only arms the
 * load; `OnFrame` then opens a registration batch, hands over one template a frame and, on the
 * frame after the last, finishes, closes the batch and shows the first screen flagged for it. With
 * 3 templates, frames 1 to 3 load one each and frame 4 finishes.
 */
#include "presentation/screens/ScreenLoader.h"

#include "app/startup/Facades.h"
#include "engine/core/Log.h"
#include "presentation/screens/ScreenFacade.h"

void ScreenLoaderInfo::Describe(TypeBuilder<ScreenLoaderInfo>& type) {
    type.Field("screenBase", &ScreenLoaderInfo::screenBase)
        .Field("immediatelyShowOnLoad", &ScreenLoaderInfo::immediatelyShowOnLoad);
}

void ScreenDownloader::Describe(TypeBuilder<ScreenDownloader>& type) {
    type.Field("_loader", &ScreenDownloader::_loader);
}

void ScreenLoader::Describe(TypeBuilder<ScreenLoader>& type) {
    type.Base<InitialisationObject>()
        .Field("initialiseGameSceneAfterScreenLoad", &ScreenLoader::initialiseGameSceneAfterScreenLoad)
        .Field("dontDestroyOnLoad", &ScreenLoader::dontDestroyOnLoad)
        .Field("emulateLowMemInEditor", &ScreenLoader::emulateLowMemInEditor)
        .Field("screensToLoad", &ScreenLoader::screensToLoad)
        .Field("showScreens", &ScreenLoader::showScreens);
}

void ScreenLoader::OnCreate() {
    if (dontDestroyOnLoad) Object().KeepAcrossLoads();
    InitialisationObject::OnCreate();
}

void ScreenLoader::startInitialising() {
    _currentState = InitialisationState::INITIALISING;
    LoadScreens();
}

void ScreenLoader::LoadScreens() {
    _currentScreenLoad = 0;
    _numScreensToLoad = screensToLoad.size();
    _isLoading = true;
}

void ScreenLoader::OnFrame() {
    if (!_isLoading) return;
    ScreenFacade* facade = Facades<ScreenFacade>::Instance();
    if (!facade) {
        Log::Error("[ScreenLoader] Screen Facade not found!");
        return Finish();
    }
    // The index is 0 only on the first frame of a load, so the batch opens once. An empty list
    // opens and closes it in the same frame.
    if (_currentScreenLoad == 0) facade->BeginRegisteringScreens();
    if (_currentScreenLoad < _numScreensToLoad) {
        const size_t index = _currentScreenLoad++;
        // The count was taken when loading began, so this check covers a list that has shrunk
        // since.
        if (index < screensToLoad.size()) facade->LoadScreenPrefab(screensToLoad[index].screenBase);
        return;
    }
    Finish();
    facade->EndRegisteringScreens();
    ShowFirstScreen(*facade);
}

void ScreenLoader::ShowFirstScreen(ScreenFacade& facade) const {
    for (const ScreenLoaderInfo& entry : screensToLoad) {
        if (!entry.screenBase || !entry.immediatelyShowOnLoad) continue;
        // The screen to show is the one that the facade finds under the template's name, not the
        // template itself. If it finds none, the next flagged entry is tried.
        if (ScreenBase* screen = facade.FindScreen(entry.screenBase->Name())) return facade.ShowScreen(screen);
    }
}

void ScreenLoader::Finish() {
    _currentState = InitialisationState::FINISHED;
    _isLoading = false;
}
