/*
 * Switches the UI's event system off and on again. All requests meet in one shared
 * BooleanStateRequests, which applies its outcome through SetInputBlocked and reads the present
 * state through _pIsInputBlocked; the remembered event system serves as that state.
 */
#include "presentation/ui/UIInputBlocker.h"

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"

namespace KorviEngine::UIInputBlocker {
namespace {

constexpr char kLogTag[] = "[UIInputBlocker] ";

Ref<EventSystem> gBlockedEventSystem;

void SetInputBlocked(bool isBlocked) {
    // Unblocking goes to the system that was switched off, since the current one may be another by
    // then.
    EventSystem* system = isBlocked ? EventSystem::Current() : gBlockedEventSystem.Get();
    if (!system) return Log::Error("{}SetInputBlocked: No {} EventSystem", kLogTag, isBlocked ? "current" : "blocked");
    gBlockedEventSystem = isBlocked ? system : nullptr;
    system->SetEnabled(!isBlocked);
}

}  // namespace

void RequestInputBlocked(bool wantBlocked, const BooleanStateRequests::Source& requester, int priority) {
    static BooleanStateRequests blockRequests(SetInputBlocked, _pIsInputBlocked);
    blockRequests.RequestState(wantBlocked, requester, priority);
}

bool _pIsInputBlocked() { return gBlockedEventSystem != nullptr; }

}  // namespace KorviEngine::UIInputBlocker
