#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/SceneObject.h"

class Canvas;
class CanvasGroup;
class IScreenTweener;
class JobCounter;
class RectTransform;
class ScreenFlow;

/// The base of every screen, HUD layer and overlay: one UI object that is inactive while hidden. A screen never shows
/// itself; a `ScreenFlow` does, together with the screen's layers.
///
/// A show or an exit has two completions. The hard one comes when all its tweens are over. The soft one exists only in
/// the first stage of a transition, and lets the second stage begin once the blocking tweens are over.
class ScreenBase : public Component {
public:
    using Action = std::function<void()>;
    using Predicate = std::function<bool(ScreenBase*)>;
    enum class ScreenTweenType { Idle, TweenIn, TweenOut };

    static void Describe(TypeBuilder<ScreenBase>& type);

    /// From the show until the exit has completed.
    bool _pIsShowing() const { return _isShowing; }
    bool _pIsManualShow() const { return _isManualShow; }
    ScreenTweenType _pCurrentTweenType() const { return _tweenType; }
    bool _pIsTweening() const { return _tweenType != ScreenTweenType::Idle; }
    bool _pIsShowPreviousScreenWhileTweeningIn() const { return _isShowPreviousScreenWhileTweeningIn; }
    Canvas* _pCanvas() const { return _canvas; }
    float _pAlpha() const;
    void _pAlpha(float alpha);
    int _pDepth() const { return _screenDepth; }
    void _pDepth(int depth);
    const std::string& _pScreenName() const { return Name(); }
    /// A layer never becomes the facade's current screen.
    bool _pIsLayer() const { return _isLayer; }
    /// Null while hidden.
    ScreenFlow* _pScreenFlow() const { return _screenFlow; }
    const std::vector<Ref<ScreenBase>>& _pLayers() const { return _layers; }
    bool _pIsUseSecondaryRootCanvas() const { return _isUseSecondaryRootCanvas; }
    bool _pUseSafeArea() const { return _screenSafeRect != nullptr; }
    RectTransform* _pScreenSafeRect() const { return _screenSafeRect; }

    void RegisterScreen() { OnRegisterScreen(); }
    /// Called on every registered screen each time a batch of registrations ends.
    virtual void OnNewScreensRegistered() {}
    void Initialise();

    /// False, with an error logged, when another flow holds the screen.
    bool CheckCanShowIn(const ScreenFlow* screenFlow) const;
    bool ShowScreen(ScreenFlow* screenFlow, bool isScreenTransition, Action onComplete = nullptr);
    void ExitScreen(bool isScreenTransition, bool isForceExitImmediate = false, Action onComplete = nullptr);
    /// Hides the screen at once, and drops the callbacks of its show.
    void CancelShowScreen();

    /// These act on the flow that the screen was last shown in.
    void Navigate(ScreenBase* nextScreen, bool doClearHistory = false, bool doAddCurrentScreenToHistory = true,
                  Action onComplete = nullptr);
    void NavigateBack(Action onComplete = nullptr);
    void EndFlow(Action onComplete = nullptr);
    void ShowPopupOverlay(ScreenBase* popupOverlay, Action onShowComplete = nullptr,
                          Action onPopupOverlayEnd = nullptr);

    void AddLayer(ScreenBase* layer);
    void RemoveLayer(ScreenBase* layer);
    void RemoveAllLayers();
    void SetLayers(std::span<const Ref<ScreenBase>> layers);
    bool HasLayer(const ScreenBase* layer) const;
    /// `layerMatch` is not asked about the screen itself.
    void ForEachLayer(bool includeSelf, const std::function<void(ScreenBase*)>& action,
                      const Predicate& layerMatch = nullptr);
    /// Each action calls its second argument when it is done. Null when all were done within this call.
    std::shared_ptr<JobCounter> ForEachLayerAsync(bool includeSelf,
                                                  const std::function<void(ScreenBase*, Action)>& asyncAction,
                                                  Action onComplete = nullptr, const Predicate& layerMatch = nullptr);
    ScreenBase* FindLayer(bool includeSelf, const Predicate& pred);

    /// Asks the screen and then its showing layers, until one takes the key.
    void NotifyDeviceBackButtonPressed(bool& isHandled);
    void NotifyLayoutChanged(bool hasContentChanged = false) { _pOnLayoutChanged.Raise(hasContentChanged); }
    void RefreshCanvasSortingOrder();

    static Rect GetSafeArea();
    void ApplySafeArea(Rect area);
    void RefeshScreenSafe();

    /// Counts only the tweeners of the tween that is running.
    int CountActiveTweeners(int& autoTweenInCount, int& autoTweenOutCount, int& autoTweenInBlockingCount,
                            int& autoTweenOutBlockingCount) const;
    void EndTweenIn();
    void EndTweenOut();
    void ForceEndTransitionWidgetsAutoTweenIn();
    void ForceEndTransitionWidgetsAutoTweenOut();
    void CheckScreenSoftShowComplete();
    void CheckScreenSoftExitComplete();

    static std::string Localise(std::string key);
    static std::string formatCamelCaseForDebug(std::string_view camelCase);
    /// A gradient that runs through the colours and back to the first.
    static Color getColourFromArray(std::span<const Color> colours, float decimalProgress);

    Event<> _pOnShowScreen;
    Event<> _pOnShowComplete;
    Event<> _pOnExitScreen;
    Event<> _pOnExitComplete;
    Event<bool> _pOnLayoutChanged;
    static inline Event<ScreenBase*> _pOnScreenDepthChanged;

protected:
    /// An override of any of these calls the base first.
    void OnCreate() override;
    void OnFrame() override;
    virtual void OnRegisterScreen() {}
    /// Once, at the first show, while the screen is still inactive.
    virtual void OnInitialise() {}
    virtual void OnShowScreen();
    virtual void OnExitScreen() { _pOnExitScreen.Raise(); }
    virtual void OnScreenShowComplete();
    virtual void OnScreenSoftShowComplete() {}
    virtual void OnScreenExitComplete();
    virtual void OnScreenSoftExitComplete() {}
    virtual void OnDeviceBackButtonPressed(bool& /*isHandled*/) {}

private:
    /// Callbacks that run once. Those added while they run wait for the next time.
    class Completion {
    public:
        Completion();

        void Add(Action action);
        void Drop() { _actions.clear(); }
        /// False when none was pending.
        bool Fire();

    private:
        std::vector<Action> _actions;
        /// The room of the list last fired, which the next additions take, so that a show or an exit that comes again
        /// makes no heap allocation.
        std::vector<Action> _room;
    };

    void HoldFirstStage(bool isScreenTransition, Completion& softCompletion);
    bool BeginTweens(bool (IScreenTweener::*takesPart)() const, void (IScreenTweener::*begin)());
    void PollTweens();
    bool CheckTweenIs(ScreenTweenType expected, std::string_view operation) const;
    ScreenFlow* FlowFor(std::string_view operation) const;

    bool _isManualShow = false;
    Ref<Canvas> _canvas;
    int _screenDepth = 0;
    bool _isLayer = false;
    bool _isUseSecondaryRootCanvas = false;
    bool _isShowPreviousScreenWhileTweeningIn = false;
    Ref<RectTransform> _screenSafeRect;

    Completion _onNextHardShowComplete;
    Completion _onNextSoftShowComplete;
    Completion _onNextHardExitComplete;
    Completion _onNextSoftExitComplete;
    std::vector<Ref<IScreenTweener>> _tweeners;
    std::vector<Ref<ScreenBase>> _layers;
    Ref<CanvasGroup> _panel;
    /// The facade's pool owns the flows, for as long as there are screens.
    ScreenFlow* _screenFlow = nullptr;
    ScreenFlow* _screenFlowForNavigateEndFlow = nullptr;
    Rect _lastSafeArea;
    ScreenTweenType _tweenType = ScreenTweenType::Idle;
    bool _isVisible = false;
    bool _isShowing = false;
    bool _initialised = false;
};

void Describe(EnumBuilder<ScreenBase::ScreenTweenType>& type);

/// A screen class with a single instance, known from the moment the facade registers it.
template <class ScreenSingletonT>
class ScreenBaseT : public ScreenBase {
public:
    static ScreenSingletonT* _pInstance() { return _sInstance; }

protected:
    void OnRegisterScreen() override {
        ScreenBase::OnRegisterScreen();
        _sInstance = dynamic_cast<ScreenSingletonT*>(this);
    }

private:
    static inline Ref<ScreenSingletonT> _sInstance;
};
