/*
 * Turns a feedback type into a vibration of fixed length and strength, and hands it to the
 * platform's `Vibrator`. `DoHaptic` and `DoVibrate` first ask the player's switch, which is kept
 * in the key-value store; the `AndroidVibrate` overloads do not. Wherever an amplitude is given,
 * the API level decides between an effect with amplitudes and a plain vibration. That level is
 * read once from the operating system's description and then cached. Effects share one wave
 * object, which is refilled for each play.
 */
#include "presentation/haptics/HapticManager.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Vibrator.h"

namespace HapticManager {
namespace {

constexpr std::string_view LOG_TAG = "[HapticManager] ";
constexpr bool IS_DEFAULT_ON = true;
constexpr std::string_view kSwitchKey = "vibrate";
constexpr int kLastLevelWithoutAmplitudes = 25;
// Marks a level that has not been read yet, and cannot be a real API level.
constexpr int kUnreadLevel = -1;
constexpr int kOnce = VibrationWave::kPlayOnce;
constexpr int64_t kPlainBuzzMilliseconds = 500;

constexpr int64_t _lightDuration = 20;
constexpr int64_t _mediumDuration = 40;
constexpr int64_t _heavyDuration = 80;
constexpr int _lightAmplitude = 40;
constexpr int _mediumAmplitude = 120;
constexpr int _heavyAmplitude = 255;

// Times alternate between pause and buzz, starting with a pause of 0. This one buzzes for 20 ms,
// rests for 20 and buzzes for 80, which makes 120 ms in all.
constexpr std::array<int64_t, 4> _successPattern{0, _lightDuration, _lightDuration, _heavyDuration};
// Pairs with the times by index, so both arrays need the same length. The zeros fall on the
// pauses, which lets the times work alone where amplitudes are dropped.
constexpr std::array _successPatternAmplitude{0, _lightAmplitude, 0, _heavyAmplitude};
constexpr std::array<int64_t, 4> _warningPattern{0, _heavyDuration, _lightDuration, _mediumDuration};
constexpr std::array _warningPatternAmplitude{0, _heavyAmplitude, 0, _mediumAmplitude};
// The longest pattern, at eight entries. `VibrationEffectClassInitialization` takes its size as
// the room to reserve, so a longer one added elsewhere would make the wave grow on first use.
constexpr std::array<int64_t, 8> _failurePattern{0,
                                                 _mediumDuration,
                                                 _lightDuration,
                                                 _mediumDuration,
                                                 _lightDuration,
                                                 _heavyDuration,
                                                 _lightDuration,
                                                 _lightDuration};
constexpr std::array _failurePatternAmplitude{0, _mediumAmplitude, 0, _mediumAmplitude,
                                              0, _heavyAmplitude,  0, _lightAmplitude};

int _sdkVersion = kUnreadLevel;

/// The last one played. It is refilled, so that a shot allocates nothing.
VibrationWave VibrationEffect;

bool HasAmplitudes() { return AndroidSDKVersion() > kLastLevelWithoutAmplitudes; }

void PlayEffect(std::span<const int64_t> pattern, std::span<const int> amplitudes, int repeat) {
    // Costs nothing once the room is there, since `reserve` never shrinks a vector. Calling it
    // here means nobody has to ready the wave beforehand.
    VibrationEffectClassInitialization();
    VibrationEffect.milliseconds.assign(pattern.begin(), pattern.end());
    VibrationEffect.amplitudes.assign(amplitudes.begin(), amplitudes.end());
    VibrationEffect.repeatFrom = repeat;
    Engine::Get<Vibrator>().Vibrate(VibrationEffect);
}

void Play(eHapticType type) {
    using enum eHapticType;
    switch (type) {
        case SELECTION:
        case LIGHT_IMPACT: return AndroidVibrate(_lightDuration, _lightAmplitude);
        case MEDIUM_IMPACT: return AndroidVibrate(_mediumDuration, _mediumAmplitude);
        case HEAVY_IMPACT: return AndroidVibrate(_heavyDuration, _heavyAmplitude);
        case SUCCESS: return AndroidVibrate(_successPattern, _successPatternAmplitude, kOnce);
        case WARNING: return AndroidVibrate(_warningPattern, _warningPatternAmplitude, kOnce);
        case FAILURE: return AndroidVibrate(_failurePattern, _failurePatternAmplitude, kOnce);
    }
}

}  // namespace

void DoHaptic(eHapticType type) {
    // `Find` gives null where there is no vibrator, so that case ends here without the cost of an
    // exception. What is caught below is a failure while playing, such as an API level that cannot
    // be read.
    if (!IsActive() || !Engine::Find<Vibrator>()) return;
    try {
        Play(type);
    } catch (const std::exception&) {
        // A phone that will not vibrate is no reason to disturb the game, or to fill the log on every shot.
    }
}

void DoVibrate() {
    if (!IsActive()) return Log::Info("{}Vibrate DISABLED", LOG_TAG);
    Log::Info("{}Standard Vibrate", LOG_TAG);
    // Passes a bare duration, so it does not depend on the API level. Unlike `DoHaptic`, it logs
    // on each call and lets exceptions through.
    if (Vibrator* vibrator = Engine::Find<Vibrator>()) vibrator->Vibrate(kPlainBuzzMilliseconds);
}

// Only a stored 1 counts as on. With nothing stored the default, which converts to 1, makes it on.
bool IsActive() { return Engine::Current().Store().GetInt(kSwitchKey, IS_DEFAULT_ON) == 1; }

void SetIsActive(bool isActive) { Engine::Current().Store().SetInt(kSwitchKey, isActive); }

void ToggleVibrate() { SetIsActive(!IsActive()); }

void AndroidVibrate(int64_t milliseconds) { Engine::Get<Vibrator>().Vibrate(milliseconds); }

void AndroidVibrate(int64_t milliseconds, int amplitude) {
    if (!HasAmplitudes()) return AndroidVibrate(milliseconds);
    // Both spans view the parameters themselves, which live until `PlayEffect` has copied them
    // into the wave.
    PlayEffect({&milliseconds, 1}, {&amplitude, 1}, kOnce);
}

// The empty amplitudes matter only above API level 25; below that the pattern is sent without them
// anyway.
void AndroidVibrate(std::span<const int64_t> pattern, int repeat) { AndroidVibrate(pattern, {}, repeat); }

void AndroidVibrate(std::span<const int64_t> pattern, std::span<const int> amplitudes, int repeat) {
    if (HasAmplitudes()) return PlayEffect(pattern, amplitudes, repeat);
    Engine::Get<Vibrator>().Vibrate(pattern, repeat);
}

void AndroidCancelVibrations() { Engine::Get<Vibrator>().Cancel(); }

int AndroidSDKVersion() {
    if (_sdkVersion != kUnreadLevel) return _sdkVersion;

    // As in "Android OS 10 / API-29 (...)".
    const std::string& system = Engine::Get<DeviceInfo>().Facts().operatingSystem;
    // Takes up to three characters after the first hyphen. For "API-29 (" that is "29 ", so the
    // parser has to accept the trailing space.
    const size_t hyphen = system.find('-');
    const auto level = hyphen == system.npos ? std::nullopt : NumberText::ParseInt(system.substr(hyphen + 1, 3));
    if (!level) throw FormatError("No API level in \"" + system + '"');
    // Cached only after a successful parse. A failure throws and leaves the marker in place, so
    // the next call reads the description again.
    return _sdkVersion = *level;
}

void VibrationEffectClassInitialization() {
    VibrationEffect.milliseconds.reserve(_failurePattern.size());
    VibrationEffect.amplitudes.reserve(_failurePattern.size());
}

}  // namespace HapticManager
