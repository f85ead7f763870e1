#pragma once

#include <span>
#include <string>
#include <string_view>

/// Asks the engine's `DeviceInfo`, so all of it may be called on any device.
namespace KorviEngine::AndroidUtils {

bool IsPermissionGranted(std::string_view perm);
/// The user's answer comes later, and not through here. An empty list asks nothing.
void RequestPermissions(std::span<const std::string> perms, int requestId);
bool AreNotificationsEnabled();

/// The MD5 of the telephony id, else of the secure id, else of the Wi-Fi address. The secure id stands in for a
/// telephony id that is refused; with `oldBehaviour`, for one that is empty instead.
std::string GetDeviceUniqueIdentifier_ReadPhoneState(bool oldBehaviour);

}  // namespace KorviEngine::AndroidUtils
