/*
 * Keeps one focused element and moves it to a neighbour by direction. Screens report their coming
 * and going, which fills the lists of active screens and active elements. From the screens come
 * the blocking depths, and these, with visibility and position, decide which elements may be
 * targeted. So blocking is worked out before the focus is checked, and the focus is checked last
 * in each screen callback. Changes of focus go through the _pFocusElement setter, which does the
 * notifying.
 */
#include "presentation/ui/DpadUI.h"

#include <algorithm>

#include "engine/core/Display.h"
#include "engine/core/Log.h"

namespace KorviEngine {
namespace {

struct Link {
    /// Between overlapping rectangles it runs from centre to centre, and is not normalised.
    Vector2 direction;
    float distance;
};

// Signed distance between two ranges on one axis, 0 if they touch or overlap. From 10..20 to
// 25..30 it is 5, and to 2..7 it is -3.
float Gap(float fromMin, float fromMax, float toMin, float toMax) {
    if (fromMax < toMin) return toMin - fromMax;
    return fromMin > toMax ? toMax - fromMin : 0;
}

// Measures between edges, so an element that overlaps on one axis lies straight along the other,
// however far apart the centres are. Gaps of 3 and 4 give distance 5 and direction (0.6, 0.8).
Link GetLinkVector(Rect from, Rect to) {
    const Vector2 gap{Gap(from.x, from.XMax(), to.x, to.XMax()), Gap(from.y, from.YMax(), to.y, to.YMax())};
    const float distance = gap.Length();
    return {distance != 0 ? gap / distance : to.Center() - from.Center(), distance};
}

}  // namespace

void DpadUI::_pFocusElement(IElement* element) {
    // The new focus is stored before anyone is told, so callbacks that ask for the focus already
    // get the new one.
    IElement* previous = std::exchange(_focusElem, element);
    if (previous == element) return;
    if (previous) {
        previous->OnLostFocus();
        if (IScreen* screen = previous->_pScreen()) screen->OnElementLostFocus(previous);
    }
    if (element) {
        element->OnGainedFocus();
        if (IScreen* screen = element->_pScreen()) screen->OnElementGainedFocus(element);
    }
    _pOnFocusElementChanged.Raise(previous, element);
}

void DpadUI::ChangeFocus(Vector2 dir) {
    if (!_focusElem) return Log::Warning("{}Cannot change focus because no current focus", _pLogTag());
    IElement* best = GetBestLinkedElement(*_focusElem, dir, CLOSE_ANGLE_MAX_DEFAULT * Math::kDegToRad,
                                          ALLOW_ANGLE_MAX_DEFAULT * Math::kDegToRad);
    if (best) _pFocusElement(best);
}

DpadUI::IElement* DpadUI::GetBestLinkedElement(const IElement& fromElem, Vector2 inDir, float closeAngleMax,
                                               float allowAngleMax) const {
    IElement* best = nullptr;
    // Any close candidate ranks before any that is not; then the nearer does.
    std::pair<bool, float> bestRank;
    for (IElement* element : _activeElements) {
        if (element == &fromElem || !IsElementTargetable(element)) continue;
        const Link link = GetLinkVector(fromElem._pRect(), element->_pRect());
        const float alignment = Vector2::Dot(inDir.Normalized(), link.direction);
        // False sorts before true, so the first member is false for a close candidate. With the
        // default angles an element 300 pixels away and 5 degrees off beats one 40 pixels away and
        // 30 degrees off, while one 70 degrees off is rejected below.
        const std::pair rank{alignment < std::cos(closeAngleMax), link.distance};
        // On equal rank the element activated earlier stays.
        if (alignment < std::cos(allowAngleMax) || (best && rank >= bestRank)) continue;
        best = element;
        bestRank = rank;
    }
    return best;
}

// With blocking depths of 5 for the screen and 2 for the element, an element on a screen of depth
// 3 is blocked and one on depth 7 is free. On depth 5 it is blocked only if its own depth is below
// 2. An element without a screen is never blocked.
bool DpadUI::IsBlocked(const IElement& element) const {
    const IScreen* screen = element._pScreen();
    if (!screen || !_blockingScreenDepth) return false;
    if (screen->_pDepth() != *_blockingScreenDepth) return screen->_pDepth() < *_blockingScreenDepth;
    return _blockingElementDepth && element._pDepth() < *_blockingElementDepth;
}

bool DpadUI::IsElementTargetable(const IElement* element) const {
    if (!element || !element->_pIsVisible() || IsBlocked(*element)) return false;
    const IScreen* screen = element->_pScreen();
    const Rect rect = element->_pRect();
    // A rectangle that just touches the display's edge still counts as on it.
    if ((rect.XMax() < 0 || rect.x > Display::Size().x) && !(screen && screen->_pIsScrollingHorizontal())) return false;
    return (rect.YMax() >= 0 && rect.y <= Display::Size().y) || (screen && screen->_pIsScrollingVertical());
}

// Finds the frontmost blocker, whatever the order of the screens.
void DpadUI::RefreshBlockingDepth() {
    _blockingScreenDepth = _blockingElementDepth = std::nullopt;
    for (const IScreen* screen : _activeScreens) {
        if (!screen) {
            Log::Error("{}Expected screen to have IScreen", _pLogTag());
            continue;
        }
        // A screen that blocks as a whole leaves the element depth empty, so its own elements stay
        // reachable.
        const std::optional<int> elementDepth =
            screen->_pIsBlocking() ? std::nullopt : screen->GetBlockingElementDepth();
        // An empty optional sorts below any value, so the first blocker found always wins. At
        // equal screen depth a blocking element outranks a screen that blocks as a whole.
        const bool isInFront = std::pair(std::optional(screen->_pDepth()), elementDepth) >
                               std::pair(_blockingScreenDepth, _blockingElementDepth);
        if (!isInFront || !(screen->_pIsBlocking() || elementDepth)) continue;
        _blockingScreenDepth = screen->_pDepth();
        _blockingElementDepth = elementDepth;
    }
}

// Keeps the present focus while it is valid, then tries initFocus, then the first targetable
// element in order of activation, and otherwise clears the focus.
void DpadUI::EnsureValidFocusElement(IElement* initFocus) {
    const auto canFocus = [this](IElement* element) {
        // The list is searched first, so a pointer that is no longer active is not dereferenced
        // here.
        return std::ranges::count(_activeElements, element) > 0 && IsElementTargetable(element);
    };
    if (canFocus(_focusElem)) return;
    if (canFocus(initFocus)) return _pFocusElement(initFocus);
    const auto first = std::ranges::find_if(_activeElements, canFocus);
    _pFocusElement(first == _activeElements.end() ? nullptr : *first);
}

void DpadUI::ActivateElement(IElement* element) {
    if (!element) return;
    if (std::ranges::count(_activeElements, element) == 0) _activeElements.push_back(element);
    element->RefreshRect();
}

void DpadUI::ActivateElementsOf(IScreen& screen) {
    for (int i = 0; i < screen._pElementCount(); ++i) ActivateElement(screen.GetElement(i));
}

// Matches on the screen that each element reports now, so the elements must still exist and still
// name it.
void DpadUI::DeactivateElementsOf(const IScreen* screen) {
    std::erase_if(_activeElements, [screen](const IElement* element) { return element->_pScreen() == screen; });
}

// The screen can block from here on, though its elements join only in OnShowScreenComplete. In
// between there may be no focus at all.
void DpadUI::OnShowScreen(IScreen* screen) {
    if (std::ranges::count(_activeScreens, screen) == 0) _activeScreens.push_back(screen);
    RefreshBlockingDepth();
    EnsureValidFocusElement();
}

void DpadUI::OnShowScreenComplete(IScreen* screen) {
    if (!screen) return;
    ActivateElementsOf(*screen);
    EnsureValidFocusElement(screen->_pInitialFocusElement());
}

// The elements leave at once, but the screen stays in the list and goes on blocking until
// OnExitScreenComplete.
void DpadUI::OnExitScreen(IScreen* screen) {
    DeactivateElementsOf(screen);
    EnsureValidFocusElement();
}

void DpadUI::OnExitScreenComplete(IScreen* screen) {
    std::erase(_activeScreens, screen);
    RefreshBlockingDepth();
    EnsureValidFocusElement();
}

void DpadUI::OnScreenLayoutChanged(IScreen* screen, bool hasContentChanged,
                                   std::optional<std::span<IElement* const>> newElements) {
    if (!screen) return;
    // Given new elements are added to those already active. Without them the screen's elements are
    // dropped and collected afresh, which also removes the ones it no longer has.
    if (hasContentChanged && newElements) {
        for (IElement* element : *newElements) ActivateElement(element);
    } else if (hasContentChanged) {
        DeactivateElementsOf(screen);
        ActivateElementsOf(*screen);
    }
    // Rectangles are brought up to date before the focus is checked, because that check reads
    // them.
    for (int i = 0; i < screen->_pElementCount(); ++i) {
        if (IElement* element = screen->GetElement(i)) element->RefreshRect();
    }
    RefreshBlockingDepth();
    EnsureValidFocusElement();
}

}  // namespace KorviEngine
