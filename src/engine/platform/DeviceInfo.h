#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// What does not change while the game runs.
struct DeviceFacts {
    /// The same on every launch; empty when the device has none.
    std::string uniqueId;
    std::string model;
    std::string name;
    /// "Desktop" or "Handheld".
    std::string kind;
    std::string operatingSystem;
    std::string processor;
    int processorCount = 1;
    int memoryMegabytes = 0;
    bool hasAccelerometer = false;
    bool hasGyroscope = false;
    bool hasLocationService = false;
};

/// The machine that the game runs on, and what the game may ask of its system. Reached by `Engine::Get<DeviceInfo>()`.
class DeviceInfo {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepSetting = -2;

    virtual ~DeviceInfo() = default;

    virtual const DeviceFacts& Facts() const = 0;

    /// Shows a web address in the user's browser.
    virtual void OpenUrl(const std::string& url) = 0;

    /// Seconds until an untouched screen dims, or one of the constants above.
    virtual void SetSleepTimeout(int seconds) = 0;

    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermissions(std::span<const std::string> permissions, int requestId) = 0;
    virtual bool AreNotificationsEnabled() const = 0;

    /// The id of the phone's radio; nothing when the system refuses to tell.
    virtual std::optional<std::string> TelephonyId() const = 0;
    /// The id that the system gives this app.
    virtual std::string SecureId() const = 0;
    /// The Wi-Fi hardware address, as "aa:bb:cc:dd:ee:ff"; nothing when it cannot be read.
    virtual std::optional<std::string> WifiAddress() const = 0;
};
