#include "foundation/misc/AndroidUtils.h"

#include <md5.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/DeviceInfo.h"

namespace KorviEngine::AndroidUtils {
namespace {

constexpr std::string_view kLogTag = "[AndroidUtils] ";
constexpr const char* kNoAddress = "00000000000000000000000000000000";

DeviceInfo& Device() { return Engine::Get<DeviceInfo>(); }

std::string GetMd5Hash(std::string_view input) {
    if (input.empty()) return {};
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(input.data()), input.size(), digits);
}

}  // namespace

bool IsPermissionGranted(std::string_view perm) { return Device().HasPermission(perm); }

void RequestPermissions(std::span<const std::string> perms, int requestId) {
    if (perms.empty()) return;
    Log::Info("{}Calling requestPermissions with {} perms ({}, ...), and request ID {}", kLogTag, perms.size(),
              perms.front(), requestId);
    Device().RequestPermissions(perms, requestId);
}

bool AreNotificationsEnabled() { return Device().AreNotificationsEnabled(); }

std::string GetDeviceUniqueIdentifier_ReadPhoneState(bool oldBehaviour) {
    const std::optional<std::string> telephonyId = Device().TelephonyId();
    const bool usesSecureId = oldBehaviour ? telephonyId == "" : !telephonyId;
    std::string id = usesSecureId ? Device().SecureId() : telephonyId.value_or("");
    if (id.empty()) id = Text::Replace(Device().WifiAddress().value_or(kNoAddress), ":", "");
    return GetMd5Hash(id);
}

}  // namespace KorviEngine::AndroidUtils
