#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "foundation/text/JsonData.h"
#include "services/analytics/AnalyticsData.h"

struct Decimal;

/// The social network as this build has it: it starts at once, nobody can log in, nothing leaves the device, and app
/// events go to the analytics journal. A subclass provided to the engine takes its place.
class SocialNetwork {
public:
    struct Result {
        /// Empty on success.
        std::string error;
        JsonNode values;
    };
    using OnResult = std::function<void(const Result&)>;
    enum class Permissions { Read, Publish };

    static SocialNetwork& Current();

    virtual ~SocialNetwork() = default;

    virtual void Initialise(std::function<void()> onComplete);
    bool IsInitialised() const { return _isInitialised; }
    virtual void ActivateApp();
    void SetAdvertiserTracking(bool isEnabled) { _isAdvertiserTrackingEnabled = isEnabled; }
    bool IsAdvertiserTrackingEnabled() const { return _isAdvertiserTrackingEnabled; }

    virtual void LogIn(Permissions kind, std::span<const std::string> permissions, OnResult onResult);
    virtual void LogOut() { _accessToken.reset(); }
    bool IsLoggedIn() const { return _accessToken.has_value(); }
    const std::optional<std::string>& AccessToken() const { return _accessToken; }
    virtual void RefreshAccessToken(OnResult onResult);
    virtual void Get(const std::string& query, OnResult onResult);

    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum = {},
                             const AnalyticsData& parameters = {});
    virtual void LogPurchase(const Decimal& amount, const std::string& currency, AnalyticsData parameters);

protected:
    std::optional<std::string> _accessToken;

private:
    bool _isInitialised = false;
    bool _isAdvertiserTrackingEnabled = false;
};
