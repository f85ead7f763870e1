#pragma once

#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/SceneObject.h"
#include "services/social/IFacebookBackend.h"

/// A made-up social network, read from {"users": [{"id", "name", "pic"}], "friends": [{"userA", "userB"}]}. An entry
/// that does not fit is skipped.
class Fakebook : public Component, public IFacebookBackend {
public:
    struct User {
        std::string _id;
        std::string _name;
        std::string _picUrl;
    };
    using UserPtr = std::shared_ptr<const User>;

    static void Describe(TypeBuilder<Fakebook>& type);

    void Init();
    void InitData(const TextAsset* source);
    void InitData(const JsonNode& data);
    /// An empty name changes nothing.
    void Login(std::string_view username);
    UserPtr FindUserById(std::string_view userId) const;
    UserPtr FindUserByName(std::string_view username) const;
    std::vector<UserPtr> BuildFriendsList(const UserPtr& user) const;

    void InitBackend() override { Init(); }
    void InitFacebook(Action onComplete) override;
    void Login(std::span<const std::string> extPerms, Action callback) override;
    void Logout() override { _currUser = nullptr; }
    bool _pIsLoggedIn() const override { return _currUser != nullptr; }
    std::optional<std::string> _pAccessToken() const override { return std::nullopt; }
    void GetUserInfo(OnAnswer callback) override;
    void GetFriends(OnAnswer callback) override;
    /// These two never call back.
    void Share(const Story&, OnSent) override {}
    void Invite(const std::string&, const std::string&, OnSent) override {}
    std::optional<std::string> OverrideProfilePicUrl(const std::string& facebookId, const std::string& type,
                                                     bool isRedirect) override;
    void SetAdvertiserTrackingEnabled(bool) override {}

private:
    struct Friendship {
        UserPtr _userA;
        UserPtr _userB;
    };

    Ref<TextAsset> _initDataSrc;
    std::string _username;
    std::vector<UserPtr> _users;
    std::vector<Friendship> _friendships;
    UserPtr _currUser;
};
