#pragma once

#include "services/social/IFacebookBackend.h"
#include "services/social/SocialNetwork.h"

/// The backend over the `SocialNetwork`.
class FacebookBackend_FacebookSDK : public IFacebookBackend {
public:
    static bool _pIsInitialised() { return SocialNetwork::Current().IsInitialised(); }
    static bool CheckResultForErrors(const SocialNetwork::Result& result) { return !result.error.empty(); }

    void InitBackend() override {}
    void InitFacebook(Action onComplete) override;
    void Login(std::span<const std::string> extPerms, Action callback) override;
    void Logout() override { SocialNetwork::Current().LogOut(); }
    bool _pIsLoggedIn() const override { return SocialNetwork::Current().IsLoggedIn(); }
    std::optional<std::string> _pAccessToken() const override { return SocialNetwork::Current().AccessToken(); }

    void GetUserInfo(OnAnswer callback) override;
    void GetFriends(OnAnswer callback) override;
    /// These two raise `NotSupportedError`.
    void Share(const Story& story, OnSent callback) override;
    void Invite(const std::string& title, const std::string& message, OnSent callback) override;
    std::optional<std::string> OverrideProfilePicUrl(const std::string&, const std::string&, bool) override {
        return std::nullopt;
    }
    void SetAdvertiserTrackingEnabled(bool enabled) override {
        SocialNetwork::Current().SetAdvertiserTracking(enabled);
    }

private:
    static void Ask(const std::string& query, JsonNode (*toAnswer)(const JsonNode& values), OnAnswer callback);
    static JsonNode UserInfoAnswer(const JsonNode& values);
    static JsonNode FriendsAnswer(const JsonNode& values);
};
