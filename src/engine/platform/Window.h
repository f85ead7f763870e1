#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

class Engine;
struct SDL_Window;
union SDL_Event;

struct WindowOptions {
    std::string title = "Tolven";
    /// In the desktop's units, which a dense screen fills with more pixels.
    int width = 1280;
    int height = 720;
    bool isFullscreen = false;
    bool waitsForVBlank = true;
};

struct DisplayResolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    bool operator==(const DisplayResolution&) const = default;
};

/// The window and its OpenGL ES 3 context: `engine.Add<Window>(engine, options)`, before the modules are installed.
/// It keeps `Display` up to date, pauses the engine while minimised and asks it to quit when closed. F11 toggles full
/// screen. Throws `NotSupportedError`, with a text for the player, when it cannot open.
class Window {
public:
    Window(Engine& engine, const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Every event, in the frame's input phase, after the window has acted on it.
    Event<const SDL_Event&> _OnEvent;

    /// For whoever runs the frames to call in place of one while the engine is paused: sleeps until something happens.
    void WaitForEvents();

    /// From a mouse event's coordinates to display pixels from the bottom left.
    Vector2 ToDisplayPoint(float x, float y) const;

    /// In the desktop's units.
    void Resize(int width, int height);
    bool IsFullscreen() const;
    void SetFullscreen(bool isFullscreen);

    std::vector<DisplayResolution> Resolutions() const;
    DisplayResolution CurrentResolution() const;

    /// Draws at this size from now on, stretched over the window.
    void SetResolution(int width, int height, bool isFullscreen);

    /// 0 for no limit of its own.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return _targetFrameRate; }

    /// How many vertical blanks a frame waits for.
    void SetVSyncCount(int count);

    /// No one can see it, so nothing is presented and no frame waits.
    bool IsOffscreen() const { return _isOffscreen; }
    int PixelWidth() const { return _pixelWidth; }
    int PixelHeight() const { return _pixelHeight; }

    /// Shows what was drawn, and waits for the next frame's turn.
    void Present();

private:
    /// Keeps SDL's video running.
    struct Video {
        Video();
        ~Video();
    };

    void PumpEvents();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void Measure();
    void KeepPace();

    Engine& _engine;
    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _isOffscreen;
    int _pixelWidth = 0;
    int _pixelHeight = 0;
    DisplayResolution _fixedResolution;
    int _targetFrameRate = 0;
    double _nextFrameTime = 0;
};
