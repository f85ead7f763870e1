/*
 * Keeps three values in the player prefs: the kind of id, the id's text and the answer on consent.
 * `TryGetUserID` chooses by the kind; while none is set, it tries the device's id, then a new
 * GUID, and stores which one succeeded. The setters for the text and the consent ignore an equal
 * value, so their events are raised only on a real change. Setting the kind raises no event.
 */
#include "services/analytics/UserTrackingFacade.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Types.h"
#include "engine/platform/DeviceInfo.h"
#include "savedata/PlayerPrefsValue.h"

namespace UserTrackingFacade {
namespace {

// The keys and numbers outlive the program, so renaming a key or reordering the enums would lose
// or change what players have stored. The default 0 means `NULL_` for the kind and
// `NOT_DETERMINED` for the consent.
struct StoredValues {
    PlayerPrefsValue<int> userIDType{"UTF_UIDT", PlayerPrefsUtils::GetInt, PlayerPrefsUtils::SetInt, 0};
    PlayerPrefsValue<std::string> cachedUserID{"UTF_UIDC", PlayerPrefsUtils::GetString, PlayerPrefsUtils::SetString,
                                               std::string()};
    PlayerPrefsValue<int> userConsentState{"UTF_UCS", PlayerPrefsUtils::GetInt, PlayerPrefsUtils::SetInt, 0};
};

StoredValues& Stored() {
    // Built on first use and not during static initialisation, so the prefs are not touched before
    // something asks for a value.
    static StoredValues values;
    return values;
}

std::optional<std::string> StoredID() {
    // An empty text stands for no id, here and throughout this code.
    if (_pCachedUserID().empty()) return std::nullopt;
    return _pCachedUserID();
}

std::optional<std::string> TryInitializeUserID() {
    // Each attempt stores the id it finds, so the kind is set only once there is a text to go with
    // it. On a device without an id, the first attempt leaves the text empty and the GUID is tried
    // next.
    if (TryGetDeviceUniqueIDUserID()) {
        _pUserIDType(EUserIDType::DEVICE_UID);
    } else if (TryGetKorviGuidUserID()) {
        _pUserIDType(EUserIDType::KORVI_GUID);
    } else {
        // The kind stays `NULL_`, so the next request tries again.
        Log::Error("{}TryInitializeUserID: Failed to initialize user ID", LOG_TAG);
    }
    return StoredID();
}

}  // namespace

void Describe(EnumBuilder<EUserIDType>& type) {
    // Listed in the order of the enumerators, with "NULL" for `NULL_`; a new kind needs its name
    // at the same place.
    type.Values({"NULL", "APP_SPECIFIC", "KORVI_GUID", "DEVICE_UID", "IOS_IDFA"});
}

std::optional<std::string> TryGetUserID() {
    switch (_pUserIDType()) {
        case EUserIDType::NULL_: return TryInitializeUserID();
        case EUserIDType::APP_SPECIFIC: return StoredID();
        case EUserIDType::KORVI_GUID: return TryGetKorviGuidUserID();
        case EUserIDType::DEVICE_UID: return TryGetDeviceUniqueIDUserID();
        case EUserIDType::IOS_IDFA: return TryGetiOSIDFAUserID();
    }
    // Reached when the stored number matches no enumerator, since `_pUserIDType` casts it
    // unchecked.
    Log::Error("{}TryGetUserID: Unexpected user ID type: {}", LOG_TAG, EnumName(_pUserIDType()));
    return std::nullopt;
}

std::optional<std::string> TryGetKorviGuidUserID() {
    if (!StoredID()) _pCachedUserID(Random::NewGuid());
    // Reads the text back, so the result reflects what was really stored.
    if (!StoredID()) Log::Error("{}TryGetKorviGuidUserID: Failed to create GUID user ID", LOG_TAG);
    return StoredID();
}

std::optional<std::string> TryGetDeviceUniqueIDUserID() {
    // An id already stored is kept, even if the device would now report another.
    if (!StoredID()) _pCachedUserID(Engine::Get<DeviceInfo>().Facts().uniqueId);
    if (!StoredID()) Log::Error("{}TryGetDeviceUniqueIDUserID: Unable to get device unique ID", LOG_TAG);
    return StoredID();
}

std::optional<std::string> TryGetiOSIDFAUserID() {
    Log::Error("{}TryGetiOSIDFAUserID: Can't use IDFA on this platform", LOG_TAG);
    return std::nullopt;
}

void SetAppSpecificUserID(const std::string& userID) {
    // Refused because storing an empty text would erase the present id.
    if (userID.empty()) return Log::Error("{}SetAppSpecificUserID: Null or empty user ID", LOG_TAG);
    if (_pUserIDType() != EUserIDType::NULL_ && _pUserIDType() != EUserIDType::APP_SPECIFIC) {
        // Only a warning: the new id still takes over. With a GUID stored, setting "abc" logs
        // this, replaces the text and turns the kind into `APP_SPECIFIC`.
        Log::Warning("{}SetAppSpecificUserID: User ID type already set: {}", LOG_TAG, EnumName(_pUserIDType()));
    }
    _pCachedUserID(userID);
    _pUserIDType(EUserIDType::APP_SPECIFIC);
}

// Refuses just the empty text and `EMPTY_GUID`; the format is not examined.
bool IsValidGuid(std::string_view guid) { return !guid.empty() && guid != EMPTY_GUID; }

EUserIDType _pUserIDType() { return static_cast<EUserIDType>(Stored().userIDType._pValue()); }

void _pUserIDType(EUserIDType value) { Stored().userIDType._pValue(static_cast<int>(value)); }

std::string _pCachedUserID() { return Stored().cachedUserID._pValue(); }

void _pCachedUserID(const std::string& value) {
    if (value == _pCachedUserID()) return;
    Stored().cachedUserID._pValue(value);
    // Raised after the store, so listeners that read the id get the new one.
    OnUserIDChanged();
}

EUserConsentState _pUserConsent() { return static_cast<EUserConsentState>(Stored().userConsentState._pValue()); }

void _pUserConsent(EUserConsentState value) {
    // Giving the same answer twice writes nothing and raises no event.
    if (value == _pUserConsent()) return;
    Stored().userConsentState._pValue(static_cast<int>(value));
    OnUserConsentChanged();
}

bool _pIsUserConsentDetermined() { return UserConsentStateExtensions::IsConsentDetermined(_pUserConsent()); }

bool _pIsUserConsentGiven() { return UserConsentStateExtensions::IsConsentGiven(_pUserConsent()); }

bool _pIsUserConsentDenied() { return UserConsentStateExtensions::IsConsentDenied(_pUserConsent()); }

}  // namespace UserTrackingFacade
