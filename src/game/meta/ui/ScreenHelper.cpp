/*
 * Guards the screen facade for game code: each function checks its screen and, where it needs one,
 * the facade, and only then passes the call on.
 */
#include "game/meta/ui/ScreenHelper.h"

#include "app/startup/Facades.h"
#include "engine/core/Log.h"
#include "presentation/screens/ScreenFacade.h"

namespace {

constexpr char kLogTag[] = "[ScreenHelper] ";

// Looked up at each use rather than kept, so calls made while there is no facade simply do
// nothing.
ScreenFacade* Facade() { return Facades<ScreenFacade>::Instance(); }

}  // namespace

namespace ScreenHelper {

bool ShowScreen(ScreenBase* screen, bool isOverlay, std::function<void()> onShowComplete,
                std::function<void()> onFlowEnd) {
    // A refused call runs neither callback, so callers that wait for one must look at the result.
    if (!Facade() || !screen || screen->_pIsShowing()) return false;
    if (isOverlay) {
        Facade()->ShowPopupOverlay(screen, std::move(onShowComplete), std::move(onFlowEnd));
    } else {
        Facade()->ShowScreen(screen, false, true, std::move(onShowComplete));
    }
    Log::Info("{} ShowScreen - {}", kLogTag, screen->Name());
    return true;
}

bool ShowScreen(std::string_view screenName, bool isOverlay, std::function<void()> onFlowEnd) {
    if (!Facade() || screenName.empty()) return false;
    // If no screen is found, the null goes to the overload above, which returns false.
    return ShowScreen(Facade()->FindScreen(screenName), isOverlay, nullptr, std::move(onFlowEnd));
}

void EndScreenFlow(ScreenBase* screen) {
    // IsScreenShowing is also false for null, which makes the uses of the screen below valid.
    if (!Facade() || !IsScreenShowing(screen)) return;
    Log::Info("{} EndScreenFlow - {}", kLogTag, screen->Name());
    screen->EndFlow();
}

bool IsScreenShowing(const ScreenBase* screen) { return screen && screen->_pIsShowing(); }

bool IsScreenOnTop(const ScreenBase* screen) { return Facade() && screen && Facade()->IsScreenOnTop(screen); }

void AddLayerToScreen(ScreenBase* screen, ScreenBase* layer) {
    if (screen && !IsScreenShowing(layer)) screen->AddLayer(layer);
}

void RemoveLayerFromScreen(ScreenBase* screen, ScreenBase* layer) {
    // A null layer counts as not showing, so it is skipped here too.
    if (screen && IsScreenShowing(layer)) screen->RemoveLayer(layer);
}

}  // namespace ScreenHelper
