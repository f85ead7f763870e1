#include "services/social/FacebookBackend_FacebookSDK.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "foundation/extensions/JsonExtensions.h"

using Backend = FacebookBackend_FacebookSDK;

void Backend::InitFacebook(Action onComplete) {
    const auto finish = [onComplete](const SocialNetwork::Result&) {
        if (onComplete) onComplete();
    };
    SocialNetwork::Current().Initialise([finish] {
        SocialNetwork& network = SocialNetwork::Current();
        if (network.IsInitialised()) network.ActivateApp();
        network.IsInitialised() && network.IsLoggedIn() ? network.RefreshAccessToken(finish) : finish({});
    });
}

void Backend::Login(std::span<const std::string> extPerms, Action callback) {
    const auto finish = [callback](const SocialNetwork::Result&) {
        if (callback) callback();
    };
    if (!_pIsInitialised()) return finish({});
    const bool publishes =
        std::ranges::any_of(extPerms, [](const std::string& name) { return Text::Contains(name, "publish"); });
    SocialNetwork::Current().LogIn(publishes ? SocialNetwork::Permissions::Publish : SocialNetwork::Permissions::Read,
                                   extPerms, finish);
}

void Backend::GetUserInfo(OnAnswer callback) {
    Ask("me?fields=id,name,first_name,last_name,email", UserInfoAnswer, std::move(callback));
}

void Backend::GetFriends(OnAnswer callback) { Ask("me/friends", FriendsAnswer, std::move(callback)); }

void Backend::Ask(const std::string& query, JsonNode (*toAnswer)(const JsonNode&), OnAnswer callback) {
    SocialNetwork::Current().Get(query, [toAnswer, callback](const SocialNetwork::Result& result) {
        if (!callback) return;
        const bool isObject = result.values && result.values->IsObject();
        callback(CheckResultForErrors(result) ? ErrorAnswer(result.error)
                                              : toAnswer(isObject ? result.values : nullptr));
    });
}

JsonNode Backend::UserInfoAnswer(const JsonNode& values) {
    JsonData::Object info;
    for (const std::string key : {"id", "name", "first_name", "last_name", "email"}) {
        if (const JsonNode value = Extensions::TryGet(values, key)) {
            info.Set(key, value);
        } else if (key != "email") {
            return ErrorAnswer("The user info lacks \"" + key + '"');
        }
    }
    return DataAnswer(std::move(info));
}

JsonNode Backend::FriendsAnswer(const JsonNode& values) {
    const JsonNode entries = Extensions::TryGet(values, "data", JsonType::Array);
    if (!entries) return ErrorAnswer("The friends answer lacks its \"data\" list");
    JsonData::Array ids;
    for (const JsonNode& entry : entries->Elements()) {
        const std::string id = entry && entry->IsObject() ? Extensions::TryGetString(entry, "id") : "";
        if (!id.empty()) ids.push_back(JsonData::Make(id));
    }
    return DataAnswer(std::move(ids));
}

void Backend::Share(const Story&, OnSent) { throw NotSupportedError("Share not implemented"); }

void Backend::Invite(const std::string&, const std::string&, OnSent) {
    throw NotSupportedError("Invite not implemented");
}
