/*
 * Holds the register of screens, makes new ones from prefabs and keeps their sibling order in line
 * with their depth. Registration runs in batches that may nest: the order is refreshed and the
 * screens are told of newcomers when the outermost batch ends. It also converts screen points to
 * canvas points and passes the back button to the current screen.
 */
#include "presentation/screens/ScreenFacade.h"

#include <algorithm>

#include "app/startup/Facades.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "presentation/screens/BackButtonHandler.h"

void ScreenFacade::Describe(TypeBuilder<ScreenFacade>& type) {
    type.Field("_mainCanvas", &ScreenFacade::_mainCanvas)
        .Field("_mainUICamera", &ScreenFacade::_mainUICamera)
        .Field("_secondaryCanvas", &ScreenFacade::_secondaryCanvas)
        .Field("_screenFlowCountMax", &ScreenFacade::_screenFlowCountMax)
        .State("_screens", &ScreenFacade::_screens)
        .State("_currentLocation", &ScreenFacade::_currentLocation);
}

void ScreenFacade::OnCreate() {
    Facades<ScreenFacade>::Register(this);
    ScreenBase::_pOnScreenDepthChanged.Subscribe(this, [this](ScreenBase*) { CheckRefreshScreenOrder(); });
    BackButtonHandler::_pOnDeviceBackButtonPressed.Subscribe(this, &ScreenFacade::OnDeviceBackButtonPressed);
    // The flows are made here rather than on the first frame, so the main flow exists before the
    // screens below are registered.
    CreateFlows();
    Object().KeepAcrossLoads();
}

void ScreenFacade::OnFirstFrame() {
    // An outer batch around the loop. Each RegisterScreen opens and closes one of its own, and
    // without this one every screen would set off a full refresh.
    BeginRegisteringScreens();
    for (ScreenBase* screen : Object().GetComponentsInChildren<ScreenBase>(Inactive::Include)) RegisterScreen(screen);
    EndRegisteringScreens();
}

void ScreenFacade::RegisterScreen(ScreenBase* screen) {
    if (!screen) return;
    BeginRegisteringScreens();
    if (std::ranges::count(_screens, screen, &Ref<ScreenBase>::Get) == 0) _screens.emplace_back(screen);
    // The first screen of a type keeps the singleton entry. A second one is reported but stays in
    // `_screens`, so it can still be found by name.
    if (_screenSingletons.try_emplace(&screen->Type(), screen).first->second != screen) {
        Log::Error("[ScreenFacade] Different {} singleton already registered!", screen->Type().fullName);
    }
    KeepRoomForLocation(*screen);
    // It may first be shown in the middle of play, which should make nothing.
    for (Animation* animation : screen->Object().GetComponentsInChildren<Animation>(Inactive::Include)) {
        animation->MakeStates();
    }
    screen->RegisterScreen();
    _pOnRegisterScreen.Raise(screen);
    EndRegisteringScreens();
}

void ScreenFacade::OnEndScreenRegistrationJobs() {
    CheckRefreshScreenOrder();
    // Walks a copy, because a hook may register another screen and so grow `_screens`.
    for (ScreenBase* screen : std::vector(_screens)) {
        if (screen) screen->OnNewScreensRegistered();
    }
}

SceneObject& ScreenFacade::ParentFor(const ScreenBase& prefab) const {
    // Falls back from the secondary canvas to the main one, and from that to the facade's own
    // object, so there is always a parent.
    if (prefab._pIsUseSecondaryRootCanvas()) {
        if (_secondaryCanvas) return _secondaryCanvas->Object();
        Log::Error("[ScreenFacade] No secondary canvas");
    }
    return _mainCanvas ? _mainCanvas->Object() : Object();
}

ScreenBase* ScreenFacade::LoadScreenPrefab(ScreenBase* prefab) {
    if (!prefab) return nullptr;
    // Copied while inactive, so that the screen is created at its first show.
    const bool wasActive = prefab->Object().IsActiveSelf();
    prefab->Object().SetActive(false);
    ScreenBase& screen = Instantiate(*prefab, &ParentFor(*prefab));
    prefab->Object().SetActive(wasActive);

    screen.Object().SetLocalScale(Vector3::One());
    RegisterScreen(&screen);
    screen.Object().SetActive(false);
    return &screen;
}

void ScreenFacade::CheckRefreshScreenOrder() {
    // While a batch is open the request is ignored, since the end of the batch sorts anyway.
    if (!_screenRegistrationJobs._pHasJobs()) RefreshScreenOrder(_screens);
}

void ScreenFacade::RefreshScreenOrder(std::span<const Ref<ScreenBase>> screens) {
    std::vector<ScreenBase*> sorted(screens.begin(), screens.end());
    std::erase(sorted, nullptr);
    // Equal depths keep the order of registration: depths 10, 0 and 10 get sibling indices 1, 0
    // and 2.
    std::ranges::stable_sort(sorted, {}, [](const ScreenBase* screen) { return screen->_pDepth(); });
    for (int index = 0; ScreenBase * screen : sorted) screen->Object().SetSiblingIndex(index++);
}

ScreenBase* ScreenFacade::FindScreen(std::string_view screenName) const {
    for (ScreenBase* screen : _screens) {
        // If two screens share a name, the one registered first is found.
        if (screen && screen->_pScreenName() == screenName) return screen;
    }
    return nullptr;
}

bool ScreenFacade::ScreenToCanvasWorldPoint(Vector2 screenPoint, Vector3& worldPoint) const {
    return ScreenToCanvasWorldPoint(screenPoint, _mainCanvas, worldPoint);
}

bool ScreenFacade::ScreenToCanvasWorldPoint(Vector2 screenPoint, const Canvas* screenCanvas,
                                            Vector3& worldPoint) const {
    // On failure the caller gets false and a zero point, not whatever `worldPoint` held before.
    worldPoint = Vector3::Zero();
    if (!screenCanvas || !_mainUICamera) return false;
    const std::optional<Vector3> point =
        screenCanvas->ScreenToWorld(screenPoint, screenCanvas->Object(), _mainUICamera);
    if (point) worldPoint = *point;
    return point.has_value();
}

void ScreenFacade::OnDeviceBackButtonPressed(bool& isHandled) {
    // With no current screen, `isHandled` is left as it came.
    if (_currentScreen) _currentScreen->NotifyDeviceBackButtonPressed(isHandled);
}
