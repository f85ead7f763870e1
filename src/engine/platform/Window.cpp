#include "engine/platform/Window.h"

#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Display.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace {

constexpr int kLongestSleepMilliseconds = 200;
constexpr int kMinWidth = 320;
constexpr int kMinHeight = 240;
constexpr int kUsualRefreshRate = 60;
constexpr float kDesktopDpi = 96;
/// Holds where waiting for the vertical blank silently does nothing.
constexpr int kFrameRateCeiling = 250;

[[noreturn]] void Fail(std::string_view what) { throw NotSupportedError(fmt::format("{} ({})", what, SDL_GetError())); }

[[noreturn]] void FailWithoutGles() {
    Fail("This game needs a display and a graphics driver with OpenGL ES 3.0, and found none");
}

/// Software GL allocates and frees large blocks all through a frame. Handing each back to the system costs a third of
/// the frame's time.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
#endif
}

/// The leak checker runs after the GL driver has been unloaded, and could then no longer tell the few blocks the driver
/// keeps to the end from ours. Under the sanitizers the driver therefore stays loaded.
void KeepGraphicsDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            const std::string_view name = library->dlpi_name;
            if (name.find("_dri.so") != std::string_view::npos || name.find("libEGL_mesa") != std::string_view::npos)
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

bool IsOffscreenDriver() { return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"; }

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.isFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) FailWithoutGles();
    SDL_SetWindowMinimumSize(window, std::min(kMinWidth, options.width), std::min(kMinHeight, options.height));
    return window;
}

/// Software GL sets up every triangle in the thread that calls it. Mesa can take the calls in a thread of its own,
/// where that work goes on beside the game's next frame, with those of its drivers that allow it (the software GL of
/// Mesa 22.3 does not); a player's own choice stands. The sanitizers watch one thread less.
void AskForAThreadOfCalls() {
#if !defined(__SANITIZE_ADDRESS__)
    setenv("mesa_glthread", "true", 0);
    // Else the driver says on every start that the setting came from here.
    setenv("MESA_DEBUG", "silent", 0);
#endif
}

SDL_GLContext CreateContext(SDL_Window* window) {
    AskForAThreadOfCalls();
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) FailWithoutGles();
    KeepGraphicsDriverLoaded();
    return context;
}

DisplayResolution ToResolution(const SDL_DisplayMode& mode) {
    return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate};
}

Vector2 SizeInDesktopUnits(SDL_Window* window) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

Window::Video::Video() {
    KeepFreedMemory();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("This game needs a display, and found none");
    // With no display SDL falls back to drawing unseen, and the game would seem to hang.
    if (IsOffscreenDriver() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NotSupportedError("This game needs a display, and found none (SDL_VIDEODRIVER=offscreen runs it unseen)");
    }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(Engine& engine, const WindowOptions& options)
    : _engine(engine),
      _window(OpenWindow(options), SDL_DestroyWindow),
      _context(CreateContext(_window.get()), SDL_GL_DeleteContext),
      _isOffscreen(IsOffscreenDriver()) {
    SetVSyncCount(options.waitsForVBlank ? 1 : 0);
    Measure();
    engine.On(FramePhase::Input).Subscribe(this, &Window::PumpEvents);
}

Window::~Window() = default;

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::WaitForEvents() {
    // Not for ever, so that the caller can see a signal.
    SDL_WaitEventTimeout(nullptr, kLongestSleepMilliseconds);
    PumpEvents();
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: _engine.RequestQuit(); break;
        case SDL_APP_WILLENTERBACKGROUND: _engine.SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: _engine.SetPaused(false); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) SetFullscreen(!IsFullscreen());
            break;
    }
    _OnEvent.Raise(event);
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_CLOSE: return _engine.RequestQuit();
        case SDL_WINDOWEVENT_MINIMIZED: return _engine.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return _engine.SetPaused(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return Measure();
    }
}

void Window::Measure() {
    SDL_GL_GetDrawableSize(_window.get(), &_pixelWidth, &_pixelHeight);
    const bool isFixed = _fixedResolution.width > 0;
    const int width = std::max(1, isFixed ? _fixedResolution.width : _pixelWidth);
    const int height = std::max(1, isFixed ? _fixedResolution.height : _pixelHeight);
    Display::SetDpi(kDesktopDpi * static_cast<float>(height) / SizeInDesktopUnits(_window.get()).y);
    Display::SetSize(width, height);
}

Vector2 Window::ToDisplayPoint(float x, float y) const {
    const Vector2 size = SizeInDesktopUnits(_window.get());
    return Vector2::Scale({x / size.x, 1 - y / size.y}, Display::Size());
}

void Window::Resize(int width, int height) {
    SDL_SetWindowSize(_window.get(), width, height);
    Measure();
}

bool Window::IsFullscreen() const { return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetFullscreen(bool isFullscreen) {
    SDL_SetWindowFullscreen(_window.get(), isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

std::vector<DisplayResolution> Window::Resolutions() const {
    const int display = SDL_GetWindowDisplayIndex(_window.get());
    std::vector<DisplayResolution> resolutions;
    SDL_DisplayMode mode;
    for (int i = 0; SDL_GetDisplayMode(display, i, &mode) == 0; ++i) resolutions.push_back(ToResolution(mode));
    return resolutions;
}

DisplayResolution Window::CurrentResolution() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    const DisplayResolution own = ToResolution(mode);
    return _fixedResolution.width > 0 ? DisplayResolution{Display::Width(), Display::Height(), own.refreshRate} : own;
}

void Window::SetResolution(int width, int height, bool isFullscreen) {
    if (width <= 0 || height <= 0) throw ArgumentError(fmt::format("A resolution cannot be {} by {}", width, height));
    _fixedResolution = {width, height};
    SetFullscreen(isFullscreen);
    Measure();
}

void Window::SetVSyncCount(int count) { SDL_GL_SetSwapInterval(count); }

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
    KeepPace();
}

void Window::KeepPace() {
    using Seconds = std::chrono::duration<double>;
    const double now = Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
    _nextFrameTime =
        std::max(now, _nextFrameTime + 1.0 / (_targetFrameRate > 0 ? _targetFrameRate : kFrameRateCeiling));
    std::this_thread::sleep_for(Seconds(_nextFrameTime - now));
}
