#pragma once

#include <optional>
#include <vector>

#include "app/startup/InitialisationProxy.h"
#include "engine/platform/Window.h"

/// At start-up, lowers a phone's resolution and ties the frame rate to its refresh rate. Does nothing elsewhere.
class GraphicsLimiter : public Component, public InitialisationProxy::ITarget {
public:
    /// The two sizes for the screen's short side, in pixels.
    static constexpr int LOW_DEFAULT = 720;
    static constexpr int MED_DEFAULT = 1080;

    /// The resolution to draw at on such a display; none for one too small to be limited.
    static std::optional<DisplayResolution> Limit(DisplayResolution display);

    void OnStartInitialising() override;

protected:
    void SetScreenSize();

private:
    void LogSupportedResolutions(float aspect) const;

    std::vector<DisplayResolution> _supportedRes;
    DisplayResolution _originalRes;
};
