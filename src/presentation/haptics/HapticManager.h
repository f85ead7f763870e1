#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

/// Vibration feedback, which the player can switch off.
namespace HapticManager {

enum class eHapticType { SELECTION, SUCCESS, WARNING, FAILURE, LIGHT_IMPACT, MEDIUM_IMPACT, HEAVY_IMPACT };

/// Best effort: where the device cannot vibrate, nothing happens and nothing is logged.
void DoHaptic(eHapticType type);
/// The device's plain buzz.
void DoVibrate();

bool IsActive();
void SetIsActive(bool isActive);
void ToggleVibrate();

/// These ignore the player's switch, and throw when there is no vibrator or its API level cannot be read. Amplitudes
/// run from 1 to 255, and are dropped at API level 25 and below. A `repeat` of -1 plays the pattern once.
void AndroidVibrate(int64_t milliseconds);
void AndroidVibrate(int64_t milliseconds, int amplitude);
void AndroidVibrate(std::span<const int64_t> pattern, int repeat);
void AndroidVibrate(std::span<const int64_t> pattern, std::span<const int> amplitudes, int repeat);
void AndroidCancelVibrations();
int AndroidSDKVersion();
/// Readies what vibrations with amplitudes need, ahead of the first.
void VibrationEffectClassInitialization();

inline bool IsAndroid() { return true; }
inline bool IsiOS() { return false; }

// The feedback generators of iOS, which this build does not have. Callers need not test for the platform.
inline bool IsHapticsSupported() { return false; }
inline std::optional<std::string> iOSSDKVersion() { return std::nullopt; }
inline void iOSInitializeHaptics() {}
inline void iOSReleaseHaptics() {}
inline void iOSTriggerHaptics(eHapticType) {}
inline void InstantiateFeedbackGenerators() {}
inline void ReleaseFeedbackGenerators() {}
inline void SelectionHaptic() {}
inline void SuccessHaptic() {}
inline void WarningHaptic() {}
inline void FailureHaptic() {}
inline void LightImpactHaptic() {}
inline void MediumImpactHaptic() {}
inline void HeavyImpactHaptic() {}

}  // namespace HapticManager
