#include "services/social/FacebookFacade.h"

#include "app/lifecycle/SoleInstance.h"
#include "engine/core/Text.h"
#include "foundation/extensions/JsonExtensions.h"
#include "services/analytics/UserTrackingFacade.h"
#include "services/social/FacebookBackend_FacebookSDK.h"

namespace {

void Call(const FacebookFacade::Action& action) {
    if (action) action();
}

/// Null, with the reason logged, for an answer without data.
JsonNode DataOf(const JsonNode& answer) {
    if (const JsonNode error = Extensions::TryGet(answer, "error")) {
        Log::Error("{}", error->ToString());
        return nullptr;
    }
    const JsonNode data = Extensions::TryGet(answer, "data");
    if (!data) Log::Warning("{}Unexpected response data", FacebookFacade::LOG_TAG);
    return data;
}

void RefuseToSend(std::string_view activity, const IFacebookBackend::OnSent& callback) {
    Log::Warning("Initialise Facebook facade before {}.", activity);
    if (callback) callback(false);
}

}  // namespace

void FacebookFacade::Describe(TypeBuilder<FacebookFacade>& type) {
    type.Field("_initType", &FacebookFacade::_initType)
        .Field("_extendedPermissions", &FacebookFacade::_extendedPermissions)
        .Field("_initAdvertiserTrackingEnabled", &FacebookFacade::_initAdvertiserTrackingEnabled);
}

void FacebookFacade::OnCreate() {
    if (ClaimSoleInstance(_sInstance, *this, LOG_TAG)) CheckInit(EInitializeType::AWAKE);
}

void FacebookFacade::OnFirstFrame() { CheckInit(EInitializeType::START); }

void FacebookFacade::OnStartInitialising() {
    _pInitialisationState(InitialisationState::INITIALISING);
    const auto finish = [self = Ref(this)] {
        if (self) self->_pInitialisationState(InitialisationState::FINISHED);
    };
    if (!CheckInit(EInitializeType::INIT_FACADE, finish)) finish();
}

IFacebookBackend* FacebookFacade::Backend() { return _backendObject.IsStale() ? nullptr : _backend; }

IFacebookBackend* FacebookFacade::BackendFor(std::string_view operation) {
    if (!Backend()) Log::Error("{}{}{}No backend", LOG_TAG, operation, operation.empty() ? "" : ": ");
    return Backend();
}

bool FacebookFacade::CheckInit(EInitializeType checkType, Action onComplete) {
    if (Backend() || checkType != (_sInstance ? _sInstance->_initType : EInitializeType::MANUAL)) return false;
    static FacebookBackend_FacebookSDK backend;
    InitFacade(&backend);
    InitFacebook(std::move(onComplete));
    return true;
}

void FacebookFacade::ManualInitialize(Action onComplete) {
    if (CheckInit(EInitializeType::MANUAL, onComplete)) return;
    Log::Error("{}ManualInitialize: Invalid manual init", LOG_TAG);
    Call(onComplete);
}

void FacebookFacade::InitFacade(IFacebookBackend* backend) {
    if (Backend()) return Log::Error("{}InitFacade: Already initialized", LOG_TAG);
    if (!backend) return Log::Error("{}InitFacade: Must specify backend", LOG_TAG);
    _backend = backend;
    _backendObject = dynamic_cast<EngineObject*>(backend);
    backend->InitBackend();
}

void FacebookFacade::InitFacebook(Action onComplete) {
    const auto finish = [onComplete] {
        InitAdvertiserTrackingEnabled();
        Call(onComplete);
    };
    BackendFor("InitFacebook") ? _backend->InitFacebook(finish) : finish();
}

void FacebookFacade::InitAdvertiserTrackingEnabled() {
    if (!BackendFor("InitAdvertiserTrackingEnabled")) return;
    UserTrackingFacade::_OnUserConsentStateChanged.Subscribe(OnUserConsentStateChanged);
    _backend->SetAdvertiserTrackingEnabled(UserConsentStateExtensions::ToBool(UserTrackingFacade::_pUserConsent())
                                               .value_or(_pInitAdvertiserTrackingEnabled()));
}

void FacebookFacade::OnUserConsentStateChanged() {
    if (BackendFor("OnUserConsentStateChanged"))
        _backend->SetAdvertiserTrackingEnabled(UserTrackingFacade::_pIsUserConsentGiven());
}

void FacebookFacade::SetAdvertiserTrackingEnabled(bool enabled) {
    if (BackendFor()) _backend->SetAdvertiserTrackingEnabled(enabled);
}

std::vector<std::string> FacebookFacade::_pExtendedPermissions() {
    return _sInstance ? _sInstance->_extendedPermissions : std::vector<std::string>();
}

bool FacebookFacade::_pIsLoggedIn() { return Backend() && _backend->_pIsLoggedIn(); }

void FacebookFacade::Login(Action callback, bool isRefreshUserInfo, bool isRefreshFriends) {
    if (!BackendFor()) return Call(callback);
    const Action finish = [=] { isRefreshFriends ? RefreshFriends(callback) : Call(callback); };
    _backend->Login(_pExtendedPermissions(), [=] {
        _accessToken = Backend() ? _backend->_pAccessToken() : std::nullopt;
        if (_pIsLoggedIn()) return isRefreshUserInfo ? RefreshUserInfo(finish) : finish();
        Log::Warning("{}Login failed", LOG_TAG);
        Call(callback);
    });
}

void FacebookFacade::Logout() {
    if (BackendFor()) _backend->Logout();
}

void FacebookFacade::RefreshUserInfo(Action callback) {
    _userInfo = nullptr;
    if (!BackendFor()) return Call(callback);
    _backend->GetUserInfo([callback](const JsonNode& answer) {
        _userInfo = DataOf(answer);
        if (_userInfo) _userId = GetUserInfo("id");
        Call(callback);
    });
}

std::string FacebookFacade::GetUserInfo(std::string_view infoKey, std::string defaultValue) {
    return _userInfo && _userInfo->IsObject() ? Extensions::TryGetString(_userInfo, infoKey, defaultValue)
                                              : defaultValue;
}

void FacebookFacade::RefreshFriends(Action callback) {
    _friends.reset();
    if (!BackendFor()) return Call(callback);
    _backend->GetFriends([callback](const JsonNode& answer) {
        if (const JsonNode data = DataOf(answer)) TakeFriends(data);
        Call(callback);
    });
}

void FacebookFacade::TakeFriends(const JsonNode& data) {
    if (!data->IsArray()) return Log::Warning("{}Unexpected friends data", LOG_TAG);
    _friends.emplace();
    for (size_t i = 0; i < data->Elements().size(); ++i) {
        const JsonNode& element = data->Elements()[i];
        const std::string* id = element ? element->As<std::string>() : nullptr;
        id ? _friends->push_back(*id) : Log::Warning("{}Not adding friend[{}]", LOG_TAG, i);
    }
}

std::string FacebookFacade::_pFriendsListCsv() { return _friends ? Text::Join(*_friends, ",") : ""; }

void FacebookFacade::Share(const IFacebookBackend::Story& story, IFacebookBackend::OnSent callback) {
    Backend() ? _backend->Share(story, callback) : RefuseToSend("sharing", callback);
}

void FacebookFacade::Invite(const std::string& title, const std::string& message, IFacebookBackend::OnSent callback) {
    Backend() ? _backend->Invite(title, message, callback) : RefuseToSend("inviting", callback);
}
