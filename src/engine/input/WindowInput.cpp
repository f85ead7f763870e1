/*
 * Turns SDL events from the window into input events, which wait in `_gathered` until `Poll`
 * passes them on. The constructor makes this object the input source and the destructor withdraws
 * it; the window has to outlive it. The left mouse button acts as finger 0 and touching fingers
 * are numbered from 1, so the two never share a number.
 */
#include "engine/input/WindowInput.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/Display.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"

namespace {

constexpr int kMouseFinger = 0;

// Relies on `Key` listing letters and function keys without gaps, in SDL's order: D is 3 after A
// in both.
Key After(Key first, int count) { return static_cast<Key>(static_cast<int>(first) + count); }

std::optional<Key> KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return After(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return After(Key::F1, code - SDL_SCANCODE_F1);
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_ESCAPE:
        // The back button of an Android device, so it and Escape read as the same key.
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        default: return std::nullopt;
    }
}

// Goes by symbol, not by scancode as `KeyAt` does, so Ctrl+C follows the letter on the user's
// layout.
std::optional<char32_t> EditKeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_LEFT: return EditKey::kLeft;
        case SDLK_RIGHT: return EditKey::kRight;
        case SDLK_BACKSPACE: return EditKey::kBackspace;
        case SDLK_DELETE: return EditKey::kDelete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::kEnter;
        // A plain c gives nothing here, as its character arrives through `SDL_TEXTINPUT`.
        case SDLK_c: return (key.mod & KMOD_CTRL) != 0 ? std::optional(EditKey::kCopy) : std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

WindowInput::WindowInput(Window& window) : _window(window) {
    // Each device is read as itself, so that no press counts twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    OpenAccelerometer();
    _window._OnEvent.Subscribe(this, &WindowInput::Translate);
    Input::SetSource(this);
}

WindowInput::~WindowInput() {
    // Withdrawn first, so that `Input` no longer points at this object while it is taken apart. No
    // earlier source is put back.
    Input::SetSource(nullptr);
    _window._OnEvent.Unsubscribe(this);
    if (_accelerometer) SDL_SensorClose(_accelerometer);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void WindowInput::OpenAccelerometer() {
    // A failure is no error: the other input works without tilt.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors() && !_accelerometer; ++i) {
        // An accelerometer that fails to open leaves the pointer null, and the search goes on to
        // the next one.
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) _accelerometer = SDL_SensorOpen(i);
    }
}

void WindowInput::Poll(std::vector<InputEvent>& events) { _gathered.Poll(events); }

void WindowInput::CopyToClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void WindowInput::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return _gathered.Type(Text::ToUtf32(event.text.text));
        case SDL_SENSORUPDATE: {
            const float* push = event.sensor.data;
            // At rest an accelerometer measures the push against gravity, hence the minus: a
            // device flat on its back reads about (0, 0, 9.8), which gives (0, 0, -1).
            return _gathered.Tilt(-Vector3{push[0], push[1], push[2]}.Normalized());
        }
        case SDL_WINDOWEVENT:
            // The release may go to another window after this, which would leave a finger down for
            // good.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelFingers();
            return;
        default: return TranslateMouse(event);
    }
}

void WindowInput::TranslateMouse(const SDL_Event& event) {
    const auto pointAt = [this](int x, int y) {
        // Also remembers the point, because a wheel turn is reported at the last known mouse
        // position.
        return _mouse = _window.ToDisplayPoint(static_cast<float>(x), static_cast<float>(y));
    };
    if (event.type == SDL_MOUSEMOTION) {
        _gathered.FingerMove(kMouseFinger, pointAt(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        _gathered.FingerDown(kMouseFinger, pointAt(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        _gathered.FingerUp(kMouseFinger, pointAt(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        _gathered.TurnWheel(_mouse, event.wheel.preciseY);
    }
}

void WindowInput::TranslateFinger(const SDL_TouchFingerEvent& event) {
    // A touch pad reports fingers too, but it moves the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    auto finger = std::ranges::find(_fingers, std::optional<int64_t>(event.fingerId));
    if (finger == _fingers.end()) {
        // A finger unknown here, such as one cancelled when focus was lost, is ignored until it
        // goes down anew.
        if (event.type != SDL_FINGERDOWN) return;
        // A free slot is used before a new one is added, so numbers stay small: with 1 and 2 down
        // and 1 lifted, the next finger is 1 again.
        finger = std::ranges::find(_fingers, std::optional<int64_t>());
        if (finger == _fingers.end()) finger = _fingers.emplace(finger);
        *finger = event.fingerId;
    }
    const int id = static_cast<int>(finger - _fingers.begin()) + 1;
    // SDL gives 0 to 1 from the top left, so y is flipped: 0.25 on a display 800 pixels high
    // becomes 0.75 * 800 = 600 from the bottom.
    const Vector2 position = Vector2::Scale({event.x, 1 - event.y}, Display::Size());
    if (event.type == SDL_FINGERDOWN) return _gathered.FingerDown(id, position);
    if (event.type == SDL_FINGERMOTION) return _gathered.FingerMove(id, position);
    _gathered.FingerUp(id, position);
    // The slot is emptied, not erased, since erasing it would renumber the fingers behind it.
    finger->reset();
}

void WindowInput::TranslateKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyAt(event.keysym.scancode);
    if (event.type == SDL_KEYUP) {
        if (key) _gathered.KeyUp(*key);
        return;
    }
    // Key repeat is no new press, but it does repeat the editing key below, so a held Backspace
    // goes on deleting.
    if (key && event.repeat == 0) _gathered.KeyDown(*key);
    if (const std::optional<char32_t> edit = EditKeyOf(event.keysym)) _gathered.Type({&*edit, 1});
}

void WindowInput::CancelFingers() {
    // Slot n has number n + 1, so the last number equals the size, hence `<=`. Numbers that are
    // not down get a cancel too, which `InputState` ignores.
    for (int id = kMouseFinger; id <= std::ssize(_fingers); ++id) _gathered.FingerCancel(id);
    _fingers.clear();
}
