/*
 * Answers login, token refresh and queries at once with the same error, so nothing here sets an
 * access token. App events and purchases become journal entries instead.
 */
#include "services/social/SocialNetwork.h"

#include "engine/core/Engine.h"
#include "foundation/math/Decimal.h"
#include "services/analytics/AnalyticsJournal.h"

namespace {

void AnswerOffline(const SocialNetwork::OnResult& onResult) {
    if (onResult) onResult({"This build does not contact the social network"});
}

}  // namespace

SocialNetwork& SocialNetwork::Current() {
    // A provided network wins; the plain one is added only when the lookup finds none.
    SocialNetwork* provided = Engine::Find<SocialNetwork>();
    return provided ? *provided : Engine::Current().Add<SocialNetwork>();
}

void SocialNetwork::Initialise(std::function<void()> onComplete) {
    // Set before the callback, so that code run by it already sees `IsInitialised()` as true.
    _isInitialised = true;
    if (onComplete) onComplete();
}

void SocialNetwork::ActivateApp() { LogAppEvent("activate"); }

void SocialNetwork::LogIn(Permissions, std::span<const std::string>, OnResult onResult) { AnswerOffline(onResult); }

void SocialNetwork::RefreshAccessToken(OnResult onResult) { AnswerOffline(onResult); }

void SocialNetwork::Get(const std::string&, OnResult onResult) { AnswerOffline(onResult); }

void SocialNetwork::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                const AnalyticsData& parameters) {
    // A missing sum is passed as an empty value, which keeps it distinct from a real 0.
    AnalyticsJournal::NewAppEvent(name, valueToSum ? AnalyticsValue(*valueToSum) : AnalyticsValue(), parameters);
}

void SocialNetwork::LogPurchase(const Decimal& amount, const std::string& currency, AnalyticsData parameters) {
    // `parameters` is a copy, so the caller's data does not gain the currency.
    parameters.Set("currency", currency);
    AnalyticsJournal::NewAppEvent("purchase", amount.ToString(), parameters);
}
