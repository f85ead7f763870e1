#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

template <class E>
class EnumBuilder;

/// The player's one persistent id, made on first demand, and their answer to the question of data collection.
namespace UserTrackingFacade {

enum class EUserIDType { NULL_, APP_SPECIFIC, KORVI_GUID, DEVICE_UID, IOS_IDFA };
enum class EUserConsentState { NOT_DETERMINED, CONSENT_GIVEN, CONSENT_DENIED };
enum class EDataProtectionLaw { NULL_, GDPR, CCPA };

void Describe(EnumBuilder<EUserIDType>& type);

inline constexpr char LOG_TAG[] = "[UserTrackingFacade] ";
inline constexpr char EMPTY_GUID[] = "00000000-0000-0000-0000-000000000000";

inline Event<> _OnUserIDChanged;
inline Event<> _OnUserConsentStateChanged;

/// The first call settles on the device's id, or on a new GUID when the device has none.
std::optional<std::string> TryGetUserID();
/// One stored text serves every kind of id, so these make a new one only while there is none.
std::optional<std::string> TryGetKorviGuidUserID();
std::optional<std::string> TryGetDeviceUniqueIDUserID();
std::optional<std::string> TryGetiOSIDFAUserID();
void SetAppSpecificUserID(const std::string& userID);
bool IsValidGuid(std::string_view guid);

inline std::optional<std::string> _pUserID() { return TryGetUserID(); }
inline void _pUserID(const std::string& value) { SetAppSpecificUserID(value); }
EUserIDType _pUserIDType();
void _pUserIDType(EUserIDType value);
/// Empty while there is none.
std::string _pCachedUserID();
void _pCachedUserID(const std::string& value);

EUserConsentState _pUserConsent();
void _pUserConsent(EUserConsentState value);
inline void SetUserConsentGiven() { _pUserConsent(EUserConsentState::CONSENT_GIVEN); }
inline void SetUserConsentDenied() { _pUserConsent(EUserConsentState::CONSENT_DENIED); }
inline void ResetUserConsent() { _pUserConsent(EUserConsentState::NOT_DETERMINED); }
bool _pIsUserConsentDetermined();
bool _pIsUserConsentGiven();
bool _pIsUserConsentDenied();
inline bool IsUserSubjectToDataProtectionLaw(EDataProtectionLaw law) { return law == EDataProtectionLaw::GDPR; }

inline void OnUserIDChanged() { _OnUserIDChanged.Raise(); }
inline void OnUserConsentChanged() { _OnUserConsentStateChanged.Raise(); }

}  // namespace UserTrackingFacade

namespace UserConsentStateExtensions {

using UserTrackingFacade::EUserConsentState;

constexpr bool IsConsentDetermined(EUserConsentState state) { return state != EUserConsentState::NOT_DETERMINED; }
constexpr bool IsConsentGiven(EUserConsentState state) { return state == EUserConsentState::CONSENT_GIVEN; }
constexpr bool IsConsentDenied(EUserConsentState state) { return state == EUserConsentState::CONSENT_DENIED; }

/// Nothing while the player has not answered.
constexpr std::optional<bool> ToBool(EUserConsentState state) {
    if (IsConsentGiven(state) || IsConsentDenied(state)) return IsConsentGiven(state);
    return std::nullopt;
}

}  // namespace UserConsentStateExtensions

namespace KorviEngine {
namespace UserTrackingFacade = ::UserTrackingFacade;
}
