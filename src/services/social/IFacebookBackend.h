#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "foundation/text/JsonData.h"

/// How the `FacebookFacade` reaches a social network.
class IFacebookBackend {
public:
    using Action = std::function<void()>;
    /// Gets an object that holds either "data" or, as text, "error".
    using OnAnswer = std::function<void(const JsonNode& answer)>;
    using OnSent = std::function<void(bool success)>;

    struct Story {
        std::string name;
        std::string caption;
        std::string summary;
        std::string url;
        std::string image;
    };

    virtual ~IFacebookBackend() = default;

    /// Once, when the facade takes the backend.
    virtual void InitBackend() = 0;
    /// These two call back once, successful or not.
    virtual void InitFacebook(Action onComplete) = 0;
    virtual void Login(std::span<const std::string> extPerms, Action callback) = 0;
    virtual void Logout() = 0;
    virtual bool _pIsLoggedIn() const = 0;
    virtual std::optional<std::string> _pAccessToken() const = 0;

    /// The data has "id", "name", "first_name", "last_name" and, when known, "email".
    virtual void GetUserInfo(OnAnswer callback) = 0;
    /// The data is an array of ids.
    virtual void GetFriends(OnAnswer callback) = 0;
    virtual void Share(const Story& story, OnSent callback) = 0;
    virtual void Invite(const std::string& title, const std::string& message, OnSent callback) = 0;
    /// Nothing for the network's own picture.
    virtual std::optional<std::string> OverrideProfilePicUrl(const std::string& facebookId, const std::string& type,
                                                             bool isRedirect) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;

protected:
    static JsonNode DataAnswer(JsonData::Value data) {
        return JsonData::Make(JsonData::Object{{"data", JsonData::Make(std::move(data))}});
    }
    static JsonNode ErrorAnswer(std::string error) {
        return JsonData::Make(JsonData::Object{{"error", JsonData::Make(std::move(error))}});
    }
};
