#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "presentation/screens/ScreenTransition.h"

/// One line of navigation: it shows one screen at a time and keeps a history to go back through. `onComplete` runs when
/// the change has completed, and never for one that fails or is superseded.
class ScreenFlow {
public:
    using Action = std::function<void()>;
    /// Draws a labelled box of the debug GUI, in pixels from the top left.
    using DrawBox = std::function<void(Rect box, std::string_view text)>;

    ScreenFlow();

    /// The screen shown or, during a transition, the one that it presents.
    ScreenBase* _pCurrentScreen() const;
    bool _pIsTransitioning() const { return Stage() != EStage::NULL_; }
    bool _pIsTransitioningIn() const { return Stage() == EStage::IN; }
    bool _pIsTransitioningOut() const { return Stage() == EStage::OUT; }
    ScreenTransition& _pTransitionManager() { return _screenTransition; }

    /// False, with an error logged, for no screen and for one that another flow holds.
    bool ShowScreen(ScreenBase* nextScreen, bool doClearHistory = false, bool doAddCurrentScreenToHistory = true,
                    Action onComplete = nullptr);
    void ShowPreviousScreen(Action onComplete = nullptr);
    void ShowNoScreen(bool doClearHistory = false, bool doAddCurrentScreenToHistory = true,
                      Action onComplete = nullptr);
    void End(Action onComplete = nullptr);
    /// Keeps only the subscribers of `_pOnScreenChanged`.
    void Reset();

    void DebugRender(const DrawBox& draw, int leftX, int topY, int columnWidth, int lineHeight) const;

    Event<> _pOnScreenChanged;
    Event<> _pOnEnd;

private:
    using EStage = ScreenTransition::EStage;
    using EOrder = ScreenTransition::EOrder;

    EStage Stage() const { return _screenTransition._pCurrentStage(); }
    /// `isEnd` raises `_pOnEnd` when the change completes, ahead of `onComplete`.
    void DoScreenTransition(bool doClearHistory, bool doAddCurrScreenToHistory, ScreenBase* nextScreen,
                            EOrder transitionOrder, Action onComplete, bool isEnd = false);
    /// The completion of the change that the transition makes.
    void Arrive();

    /// Null while a transition runs.
    Ref<ScreenBase> _currentScreen;
    std::vector<Ref<ScreenBase>> _screenHistory;
    ScreenTransition _screenTransition;
    /// The change in progress. Only the latest is ever completed, so the transition's completion needs to hold no more
    /// than the flow, and fits inside its callable without a heap allocation.
    Ref<ScreenBase> _arrivingScreen;
    Action _onArrive;
    bool _isArrivingAtEnd = false;
};
