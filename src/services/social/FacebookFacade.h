#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/startup/InitialisationProxy.h"
#include "services/social/IFacebookBackend.h"

/// The one entry to the social network. It initialises once in a run, at the moment that `_initType` names. Without a
/// backend an operation says so and still calls back, so that nobody waits for ever.
class FacebookFacade : public Component, public InitialisationProxy::ITarget {
public:
    using Action = IFacebookBackend::Action;

    static constexpr char LOG_TAG[] = "[FacebookFacade] ";

    static void Describe(TypeBuilder<FacebookFacade>& type);

    static FacebookFacade* _pInstance() { return _sInstance; }
    static std::vector<std::string> _pExtendedPermissions();
    static bool _pInitAdvertiserTrackingEnabled() { return _sInstance && _sInstance->_initAdvertiserTrackingEnabled; }

    static void ManualInitialize(Action onComplete = nullptr);
    /// The caller keeps the backend alive. One that is a component counts as none once it has been destroyed.
    static void InitFacade(IFacebookBackend* backend);
    static void InitFacebook(Action onComplete = nullptr);

    static void Login(Action callback, bool isRefreshUserInfo = true, bool isRefreshFriends = true);
    static void Logout();
    static bool _pIsLoggedIn();
    static const std::optional<std::string>& _pAccessToken() { return _accessToken; }

    static void RefreshUserInfo(Action callback = nullptr);
    static bool _pIsUserInfoValid() { return _userInfo != nullptr; }
    static std::string GetUserInfo(std::string_view infoKey, std::string defaultValue = {});
    static const std::string& _pUserId() { return _userId; }
    static std::string _pUserName() { return GetUserInfo("name", "no user"); }

    static void RefreshFriends(Action callback = nullptr);
    static bool _pIsFriendsListValid() { return _friends.has_value(); }
    static const std::optional<std::vector<std::string>>& _pFriendsList() { return _friends; }
    static int _pFriendsCount() { return _friends ? static_cast<int>(_friends->size()) : 0; }
    static std::string _pFriendsListCsv();

    static void Share(const IFacebookBackend::Story& story, IFacebookBackend::OnSent callback);
    static void Invite(const std::string& title, const std::string& message, IFacebookBackend::OnSent callback);
    static void SetAdvertiserTrackingEnabled(bool enabled);

    void OnStartInitialising() override;

private:
    static IFacebookBackend* Backend();
    /// Logs the lack of one.
    static IFacebookBackend* BackendFor(std::string_view operation = {});
    static bool CheckInit(EInitializeType checkType, Action onComplete = nullptr);
    static void InitAdvertiserTrackingEnabled();
    static void OnUserConsentStateChanged();
    static void TakeFriends(const JsonNode& data);

    void OnCreate() override;
    void OnFirstFrame() override;

    static inline Ref<FacebookFacade> _sInstance;
    static inline IFacebookBackend* _backend = nullptr;
    static inline Ref<EngineObject> _backendObject;
    static inline std::optional<std::vector<std::string>> _friends;
    static inline std::optional<std::string> _accessToken;
    static inline std::string _userId;
    static inline JsonNode _userInfo;

    EInitializeType _initType = EInitializeType::START;
    std::vector<std::string> _extendedPermissions;
    /// Holds until the player has given or denied consent.
    bool _initAdvertiserTrackingEnabled = false;
};
