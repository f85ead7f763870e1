/*
 * Works as a start-up job that is over within its first call. On a handheld device with a window
 * it reads the current resolution, derives one of the same shape with a short side of 720 or 1080,
 * applies it, and then takes the frame rate from the display. The supported resolutions are only
 * logged and have no part in the choice.
 */
#include "app/startup/GraphicsLimiter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/platform/DeviceInfo.h"
#include "foundation/extensions/TextExtensions.h"

namespace {

constexpr const char* kLogTag = "[GraphicsLimiter] ";

float Ratio(int a, int b) { return static_cast<float>(a) / static_cast<float>(b); }

bool IsMobile() {
    const auto* device = Engine::Find<DeviceInfo>();
    return device && device->Facts().kind == "Handheld";
}

void Apply(Window& display, int width, int height) {
    display.SetResolution(width, height, true);
    const Vector2 wanted{static_cast<float>(width), static_cast<float>(height)};
    // Read back after the change, so that the log and the frame rate follow what the window
    // reports and not what was asked for.
    const DisplayResolution current = display.CurrentResolution();
    Log::Info("{}attempt to set: {}, res set to: {{{}, {}}}", kLogTag, Extensions::TextOf(wanted), current.width,
              current.height);
    Log::Info("{}setting target framerate to {}", kLogTag, current.refreshRate);
    display.SetTargetFrameRate(current.refreshRate);
    display.SetVSyncCount(1);
}

}  // namespace

void GraphicsLimiter::OnStartInitialising() {
    _pInitialisationState(InitialisationState::INITIALISING);
    if (IsMobile() && Engine::Find<Window>()) SetScreenSize();
    // Reached on devices that are left alone too, since jobs that depend on this one wait for
    // `FINISHED`.
    _pInitialisationState(InitialisationState::FINISHED);
}

void GraphicsLimiter::SetScreenSize() {
    Log::Info("{}SettingNew Res...", kLogTag);
    auto& display = Engine::Get<Window>();
    _supportedRes = display.Resolutions();
    _originalRes = display.CurrentResolution();

    const bool isFlipped = _originalRes.height > _originalRes.width;
    const auto [shortSide, longSide] = std::minmax(_originalRes.width, _originalRes.height);
    const float aspect = Ratio(longSide, shortSide);
    Log::Info("{}Found aspect: {}, is flipped: {}", kLogTag, NumberText::Format(aspect), NumberText::Format(isFlipped));
    LogSupportedResolutions(aspect);
    if (const auto limited = Limit(_originalRes)) Apply(display, limited->width, limited->height);
}

// Only a short side above 1080 gets 1080; one from 720 to 1080 gets 720. So 3200x1440 becomes
// 2400x1080, 2400x1080 becomes 1600x720, and 1280x720 stays as it is. The long side is rounded to
// the nearest pixel, because the float ratio may fall just short of a whole number. A portrait
// display keeps its orientation: 1080x2400 becomes 720x1600.
std::optional<DisplayResolution> GraphicsLimiter::Limit(DisplayResolution display) {
    const auto [shortSide, longSide] = std::minmax(display.width, display.height);
    if (shortSide < LOW_DEFAULT) return std::nullopt;
    const int newShort = shortSide > MED_DEFAULT ? MED_DEFAULT : LOW_DEFAULT;
    const int newLong = static_cast<int>(std::lrint(Ratio(longSide, shortSide) * static_cast<float>(newShort)));
    if (display.height > display.width) return DisplayResolution{newShort, newLong, display.refreshRate};
    return DisplayResolution{newLong, newShort, display.refreshRate};
}

void GraphicsLimiter::LogSupportedResolutions(float aspect) const {
    for (const DisplayResolution& resolution : _supportedRes) {
        Log::Info("Supported resolution - width: {}, height: {}", resolution.width, resolution.height);
        Log::Info("{}", Ratio(resolution.width, resolution.height) == aspect ? "Matching aspect"
                                                                             : "Non matching aspect, ignore");
    }
}
