#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/pools/GenericObjectPool.h"
#include "foundation/misc/JobCounter.h"
#include "presentation/screens/ScreenBase.h"
#include "presentation/screens/ScreenFlow.h"

class Camera;

/// The one entry to the screens, reached through `Facades<ScreenFacade>`. It knows every screen and owns the flows: the
/// main one for full screens, and one for each popup overlay that is up.
class ScreenFacade : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(TypeBuilder<ScreenFacade>& type);

    Camera* _pMainUICamera() const { return _mainUICamera; }
    /// The screen, not a layer, of the deepest flow. Like the location, it changes when a transition completes.
    ScreenBase* _pCurrentScreen() const { return _currentScreen; }
    /// The names of the flows' screens from the lowest up, joined by ".".
    const std::string& _pCurrentLocation() const { return _currentLocation; }
    const std::string& _pPreviousLocation() const { return _previousLocation; }
    ScreenFlow* _pMainScreenFlow() const { return _mainScreenFlow; }
    bool _pMoreThanOneFlowActive() const { return _activeScreenFlows.size() > 1; }
    bool _pIsAnyScreenTweening() const;

    void ShowScreen(std::string_view screenName, bool doClearHistory = false, bool doAddCurrentScreenToHistory = true,
                    Action onComplete = nullptr);
    void ShowScreen(ScreenBase* screen, bool doClearHistory = false, bool doAddCurrentScreenToHistory = true,
                    Action onComplete = nullptr);
    void ShowPreviousScreen(Action onComplete = nullptr);
    void ShowNoScreen(bool doClearHistory = false, bool doAddCurrentScreenToHistory = true,
                      Action onComplete = nullptr);
    /// Shows the screen in a flow of its own, which the screen ends with `EndFlow`.
    void ShowPopupOverlay(ScreenBase* screen, Action onShowComplete = nullptr, Action onFlowEnd = nullptr);

    /// Null when every flow is in use.
    ScreenFlow* CreateScreenFlow(Action onFlowEnd);
    void DestroyScreenFlow(ScreenFlow* flow);

    ScreenBase* FindScreen(std::string_view screenName) const;
    bool IsScreenOnTop(const ScreenBase* screen) const;
    ScreenBase* FindActiveScreen(const ScreenBase::Predicate& pred) const;
    void ForEachActiveScreen(const std::function<void(ScreenBase*)>& action) const;

    template <class T>
    T* FindActiveScreenOfType() const {
        return static_cast<T*>(
            FindActiveScreen([](ScreenBase* screen) { return dynamic_cast<T*>(screen) != nullptr; }));
    }

    /// The first screen registered of exactly this class.
    template <class T>
    T* GetScreenInstance() const {
        const auto found = _screenSingletons.find(&TypeOf<T>());
        return found == _screenSingletons.end() ? nullptr : found->second.template As<T>();
    }

    void RegisterScreen(ScreenBase* screen);
    /// A hidden, registered copy of the template.
    ScreenBase* LoadScreenPrefab(ScreenBase* prefab);
    /// The screens hear of new ones once, when the last open batch ends.
    void BeginRegisteringScreens() { _screenRegistrationJobs.BeginJob(); }
    void EndRegisteringScreens() { _screenRegistrationJobs.EndJob(); }
    void BeginScreenRegistrationJob() { BeginRegisteringScreens(); }
    void EndScreenRegistrationJob() { EndRegisteringScreens(); }

    void CheckRefreshScreenOrder();
    static void RefreshScreenOrder(std::span<const Ref<ScreenBase>> screens);
    void RefreshActiveScreenOrder();
    void OnScreenChanged(ScreenFlow* screenFlow);
    void RefreshCurrentScreen();
    void RefreshCurrentLocation();

    bool ScreenToCanvasWorldPoint(Vector2 screenPoint, Vector3& worldPoint) const;
    bool ScreenToCanvasWorldPoint(Vector2 screenPoint, const Canvas* screenCanvas, Vector3& worldPoint) const;

    void OnDeviceBackButtonPressed(bool& isHandled);
    void DebugRender(const ScreenFlow::DrawBox& draw) const;
    /// The facade's debug messages are switched off.
    static void Log(std::string_view /*message*/, const EngineObject* /*o*/ = nullptr) {}

    static inline Event<ScreenBase*> _pOnRegisterScreen;
    static inline Event<> _pOnCurrentScreenChanged;
    static inline Event<> _pOnCurrentLocationChanged;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void CreateFlows();
    void KeepRoomForLocation(const ScreenBase& screen);
    void OnEndScreenRegistrationJobs();
    ScreenFlow* MainFlowFor(std::string_view operation) const;
    SceneObject& ParentFor(const ScreenBase& prefab) const;

    Ref<Canvas> _mainCanvas;
    Ref<Camera> _mainUICamera;
    Ref<Canvas> _secondaryCanvas;
    int _screenFlowCountMax = 4;

    std::vector<Ref<ScreenBase>> _screens;
    std::map<const TypeInfo*, Ref<ScreenBase>> _screenSingletons;
    JobCounter _screenRegistrationJobs{[this] { OnEndScreenRegistrationJobs(); }};
    std::optional<KorviEngine::ObjectPool<ScreenFlow>> _screenFlowPool;
    ScreenFlow* _mainScreenFlow = nullptr;
    std::vector<ScreenFlow*> _activeScreenFlows;
    Ref<ScreenBase> _currentScreen;
    std::string _currentLocationBuilder;
    std::string _currentLocation;
    std::string _previousLocation;
};
