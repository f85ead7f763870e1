/*
 * Covers what a screen does on its own: its canvas order, alpha and safe area, its way into the
 * flow, and a few text and colour helpers. Navigation calls go to the flow recorded for that
 * purpose, and overlays go to the facade. Each frame first polls the tweens and then compares the
 * safe area with the one last applied.
 */
#include "presentation/screens/ScreenBase.h"

#include <algorithm>

#include "app/startup/Facades.h"
#include "engine/core/Display.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "presentation/screens/ScreenFacade.h"

void Describe(EnumBuilder<ScreenBase::ScreenTweenType>& type) { type.Values({"Idle", "TweenIn", "TweenOut"}); }

void ScreenBase::Describe(TypeBuilder<ScreenBase>& type) {
    type.Field("_isManualShow", &ScreenBase::_isManualShow)
        .Field("_canvas", &ScreenBase::_canvas)
        .Field("_screenDepth", &ScreenBase::_screenDepth)
        .Field("_isLayer", &ScreenBase::_isLayer)
        .Field("_isUseSecondaryRootCanvas", &ScreenBase::_isUseSecondaryRootCanvas)
        .Field("_isShowPreviousScreenWhileTweeningIn", &ScreenBase::_isShowPreviousScreenWhileTweeningIn)
        .Field("_screenSafeRect", &ScreenBase::_screenSafeRect)
        .State("_isShowing", &ScreenBase::_isShowing)
        .State("_layers", &ScreenBase::_layers);
}

void ScreenBase::OnCreate() {
    // A canvas assigned in the screen's data is kept; only a missing one is looked up on the
    // object.
    if (!_canvas) {
        _canvas = Object().GetComponent<Canvas>();
        RefreshCanvasSortingOrder();
    }
    _panel = Object().GetComponent<CanvasGroup>();
}

void ScreenBase::OnFrame() {
    PollTweens();
    if (_screenSafeRect) RefeshScreenSafe();
}

// Without a `CanvasGroup` a screen reads as fully opaque, and setting its alpha has no effect.
float ScreenBase::_pAlpha() const { return _panel ? _panel->Alpha() : 1; }

void ScreenBase::_pAlpha(float alpha) {
    if (_panel) _panel->SetAlpha(alpha);
}

void ScreenBase::_pDepth(int depth) {
    // Stores the new depth and compares the old one with it, so setting the same depth again
    // neither sorts nor raises the event.
    if (std::exchange(_screenDepth, depth) == depth) return;
    RefreshCanvasSortingOrder();
    _pOnScreenDepthChanged.Raise(this);
}

void ScreenBase::RefreshCanvasSortingOrder() {
    if (_canvas) _canvas->SetSortingOrder(_screenDepth);
}

ScreenFlow* ScreenBase::FlowFor(std::string_view operation) const {
    // Callers skip their work on null, so after this error their `onComplete` is never called.
    if (!_screenFlowForNavigateEndFlow) Log::Error("{}: {}: Null _screenFlowForNavigateEndFlow", Name(), operation);
    return _screenFlowForNavigateEndFlow;
}

void ScreenBase::Navigate(ScreenBase* nextScreen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                          Action onComplete) {
    if (ScreenFlow* flow = FlowFor("Navigate")) {
        flow->ShowScreen(nextScreen, doClearHistory, doAddCurrentScreenToHistory, std::move(onComplete));
    }
}

void ScreenBase::NavigateBack(Action onComplete) {
    if (ScreenFlow* flow = FlowFor("NavigateBack")) flow->ShowPreviousScreen(std::move(onComplete));
}

void ScreenBase::EndFlow(Action onComplete) {
    if (ScreenFlow* flow = FlowFor("EndFlow")) flow->End(std::move(onComplete));
}

void ScreenBase::ShowPopupOverlay(ScreenBase* popupOverlay, Action onShowComplete, Action onPopupOverlayEnd) {
    // With no facade the call does nothing, and neither callback runs.
    if (ScreenFacade* facade = Facades<ScreenFacade>::Instance()) {
        facade->ShowPopupOverlay(popupOverlay, std::move(onShowComplete), std::move(onPopupOverlayEnd));
    }
}

Rect ScreenBase::GetSafeArea() { return Display::SafeArea(); }

void ScreenBase::ApplySafeArea(Rect area) {
    if (!_screenSafeRect) return;
    _lastSafeArea = area;
    const auto fraction = [](Vector2 pixels) {
        return Vector2{pixels.x / Display::Size().x, pixels.y / Display::Size().y};
    };
    // Anchors are fractions of the display. On one of 1000 by 2000 pixels, an area from (0, 100)
    // to (1000, 1900) gives (0, 0.05) and (1, 0.95).
    _screenSafeRect->SetAnchors(fraction(area.Min()), fraction(area.Max()));
}

void ScreenBase::RefeshScreenSafe() {
    // Runs every frame, but writes the anchors only when the area has changed, for example after a
    // rotation.
    if (GetSafeArea() != _lastSafeArea) ApplySafeArea(GetSafeArea());
}

std::string ScreenBase::Localise(std::string key) {
    Log::Error("[ScreenBase] Localisation not supported!");
    return key;
}

std::string ScreenBase::formatCamelCaseForDebug(std::string_view camelCase) {
    std::string words;
    for (const char character : camelCase) {
        const bool isAscii = static_cast<unsigned char>(character) < 0x80;
        // A character that upper-casing leaves alone starts a new word, and that includes digits:
        // "level2" becomes "Level 2", and "HUDLayer" becomes "H U D Layer". Bytes of 0x80 and
        // above get no space, which keeps UTF-8 sequences whole.
        if (!words.empty() && isAscii && character == Text::ToUpper(character)) words += ' ';
        words += words.empty() ? Text::ToUpper(character) : character;
    }
    return words;
}

Color ScreenBase::getColourFromArray(std::span<const Color> colours, float decimalProgress) {
    if (colours.size() < 2) {
        Log::Info("ScreenBase: Must have at least 2 colours in order to use 'getColourFromArray'!");
        return Color::White();
    }
    // Written as a negation so that NaN also ends here, before the conversion to an index.
    if (!(decimalProgress < 1)) return Color::White();
    const float position = std::max(decimalProgress, 0.0f) * static_cast<float>(colours.size());
    // With three colours, 0.5 gives position 1.5, halfway from the second to the third. 0.9 gives
    // 2.7, which is 0.7 of the way from the third back to the first, through the modulo below.
    const size_t segment = std::min(static_cast<size_t>(position), colours.size() - 1);
    return Color::Lerp(colours[segment], colours[(segment + 1) % colours.size()],
                       position - static_cast<float>(segment));
}
