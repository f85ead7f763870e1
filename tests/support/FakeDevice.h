#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/platform/DeviceInfo.h"

/// A phone whose answers a test sets, and which remembers what it was asked to do. Every `EngineTest` runs on one:
/// `Engine::Get<FakeDevice>()`.
struct FakeDevice final : DeviceInfo {
    const DeviceFacts& Facts() const override { return facts; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void SetSleepTimeout(int seconds) override { sleepTimeout = seconds; }

    bool HasPermission(std::string_view permission) const override { return permissions.contains(permission); }
    void RequestPermissions(std::span<const std::string> wanted, int) override {
        permissions.insert(wanted.begin(), wanted.end());
    }
    bool AreNotificationsEnabled() const override { return areNotificationsEnabled; }

    std::optional<std::string> TelephonyId() const override { return telephonyId; }
    std::string SecureId() const override { return secureId; }
    std::optional<std::string> WifiAddress() const override { return wifiAddress; }

    DeviceFacts facts{.uniqueId = "test-device",
                      .model = "Test phone",
                      .name = "test",
                      .kind = "Handheld",
                      .operatingSystem = "Android OS 10 / API-29 (test)",
                      .processor = "Test processor",
                      .processorCount = 6,
                      .memoryMegabytes = 2500};
    std::vector<std::string> openedUrls;
    std::optional<int> sleepTimeout;
    std::set<std::string, std::less<>> permissions;
    bool areNotificationsEnabled = true;
    std::optional<std::string> telephonyId;
    std::string secureId;
    std::optional<std::string> wifiAddress;
};
