/*
 * Looks the provider up at each call, so one provided later takes effect without a restart.
 */
#include "app/lifecycle/NetworkTime.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

DateTime NetworkTime::NowLocal() {
    auto* source = Engine::Find<INetworkTime>();
    return source ? source->_pFallbackNowLocal() : Time::LocalDate();
}
