#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/ScriptedInput.h"

class Window;
struct _SDL_Sensor;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;
union SDL_Event;

/// The window's touch screen, mouse and keyboard, and the device's accelerometer. The left mouse button is a finger.
class WindowInput : public InputSource {
public:
    explicit WindowInput(Window& window);
    ~WindowInput() override;
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    void Poll(std::vector<InputEvent>& events) override;
    bool HasTiltSensor() const override { return _accelerometer != nullptr; }
    void CopyToClipboard(const std::string& text) override;

private:
    void OpenAccelerometer();
    void Translate(const SDL_Event& event);
    void TranslateMouse(const SDL_Event& event);
    void TranslateFinger(const SDL_TouchFingerEvent& event);
    void TranslateKey(const SDL_KeyboardEvent& event);
    void CancelFingers();

    Window& _window;
    /// What has happened since the last poll.
    ScriptedInput _gathered;
    /// The system's ids of the fingers that are down, by our own less 1. Ours are small and used again.
    std::vector<std::optional<int64_t>> _fingers;
    Vector2 _mouse;
    _SDL_Sensor* _accelerometer = nullptr;
};
