#include "services/social/Fakebook.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/extensions/JsonExtensions.h"

namespace {

constexpr char kMailDomain[] = "@example.com";

const std::string* TextOf(const JsonNode& entry, std::string_view key) {
    const JsonNode member = entry && entry->IsObject() ? Extensions::TryGet(entry, key) : nullptr;
    return member ? member->As<std::string>() : nullptr;
}

}  // namespace

void Fakebook::Describe(TypeBuilder<Fakebook>& type) {
    type.Field("_initDataSrc", &Fakebook::_initDataSrc).Field("_username", &Fakebook::_username);
}

void Fakebook::Init() {
    _users.clear();
    _friendships.clear();
    _currUser = nullptr;
    InitData(_initDataSrc.Get());
}

void Fakebook::InitData(const TextAsset* source) {
    if (source) InitData(Extensions::LoadJson(source->Text()));
}

void Fakebook::InitData(const JsonNode& data) {
    const JsonNode users = data && data->IsObject() ? Extensions::TryGet(data, "users", JsonType::Array) : nullptr;
    if (!users) return;
    for (const JsonNode& entry : users->Elements()) {
        const std::string *id = TextOf(entry, "id"), *name = TextOf(entry, "name"), *picture = TextOf(entry, "pic");
        if (id && name && picture) _users.push_back(std::make_shared<User>(User{*id, *name, *picture}));
    }
    const JsonNode friends = Extensions::TryGet(data, "friends", JsonType::Array);
    if (!friends) return;
    for (const JsonNode& entry : friends->Elements()) {
        const std::string *a = TextOf(entry, "userA"), *b = TextOf(entry, "userB");
        if (a && b && FindUserById(*a) && FindUserById(*b))
            _friendships.push_back({FindUserById(*a), FindUserById(*b)});
    }
}

Fakebook::UserPtr Fakebook::FindUserById(std::string_view userId) const {
    const auto found = std::ranges::find(_users, userId, &User::_id);
    return found == _users.end() ? nullptr : *found;
}

Fakebook::UserPtr Fakebook::FindUserByName(std::string_view username) const {
    const auto found = std::ranges::find_if(
        _users, [&](const UserPtr& user) { return Text::EqualsIgnoreCase(user->_name, username); });
    return found == _users.end() ? nullptr : *found;
}

std::vector<Fakebook::UserPtr> Fakebook::BuildFriendsList(const UserPtr& user) const {
    std::vector<UserPtr> friends;
    for (const auto& [a, b] : _friendships) {
        if (a == user || b == user) friends.push_back(a == user ? b : a);
    }
    return friends;
}

void Fakebook::InitFacebook(Action onComplete) {
    if (onComplete) onComplete();
}

void Fakebook::Login(std::string_view username) {
    if (!username.empty()) _currUser = FindUserByName(username);
}

void Fakebook::Login(std::span<const std::string>, Action callback) {
    Login(_username);
    if (callback) callback();
}

void Fakebook::GetUserInfo(OnAnswer callback) {
    if (!callback) return;
    if (!_currUser) return callback(ErrorAnswer("no user info"));
    const auto text = [](std::string value) { return JsonData::Make(std::move(value)); };
    const std::string& name = _currUser->_name;
    callback(DataAnswer(JsonData::Object{{"id", text(_currUser->_id)},
                                         {"name", text(name)},
                                         {"first_name", text(name)},
                                         {"last_name", text("")},
                                         {"email", text(name + kMailDomain)}}));
}

void Fakebook::GetFriends(OnAnswer callback) {
    if (!callback) return;
    if (!_currUser) return callback(ErrorAnswer("no friends list"));
    JsonData::Array ids;
    for (const UserPtr& user : BuildFriendsList(_currUser)) ids.push_back(JsonData::Make(user->_id));
    callback(DataAnswer(std::move(ids)));
}

std::optional<std::string> Fakebook::OverrideProfilePicUrl(const std::string& facebookId, const std::string&,
                                                           bool isRedirect) {
    if (!isRedirect) Log::Warning("Fake Facebook implementation does not support 'no profile picture redirect'!");
    const UserPtr user = FindUserById(facebookId);
    return user ? user->_picUrl : "";
}
