/*
 * Answers the device questions on a desktop: the facts are gathered at construction and kept,
 * while the Wi-Fi address is read anew on each call.
 */
#pragma once

#include "engine/platform/DeviceInfo.h"

/// A Linux PC: it has no radio, and a program needs no permissions.
class DesktopDevice final : public DeviceInfo {
public:
    DesktopDevice();

    const DeviceFacts& Facts() const override { return _facts; }
    void OpenUrl(const std::string& url) override;
    void SetSleepTimeout(int seconds) override;

    bool HasPermission(std::string_view) const override { return true; }
    void RequestPermissions(std::span<const std::string>, int) override {}
    bool AreNotificationsEnabled() const override { return true; }

    std::optional<std::string> TelephonyId() const override { return std::nullopt; }
    // This is the hashed id from the facts, so it is empty when the machine has no id of its own.
    std::string SecureId() const override { return _facts.uniqueId; }
    std::optional<std::string> WifiAddress() const override;

private:
    DeviceFacts _facts;
};
