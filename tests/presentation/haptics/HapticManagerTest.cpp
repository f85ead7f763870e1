/*
 * Plays haptic types against a fake vibrator that writes each call down as text, which the tests
 * compare with the expected call. RunOn supplies the vibrator and the operating system's name,
 * from which the manager must read the API level, and Feel returns what one haptic produced.
 */
#include "presentation/haptics/HapticManager.h"

#include <utility>

#include <fmt/ranges.h>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Vibrator.h"
#include "support/EngineTest.h"
#include "support/FakeDevice.h"

namespace {

using enum HapticManager::eHapticType;

// Each overload writes a different form, so the text shows which was called as well as its values:
// a lone number, a list with its repeat index, or a wave with "at" before the amplitudes.
struct FakeVibrator final : Vibrator {
    void Vibrate(int64_t milliseconds) override { felt += fmt::format("{}", milliseconds); }
    void Vibrate(std::span<const int64_t> pattern, int repeatFrom) override {
        felt += fmt::format("{} {}", pattern, repeatFrom);
    }
    void Vibrate(const VibrationWave& wave) override {
        felt += fmt::format("{} at {} {}", wave.milliseconds, wave.amplitudes, wave.repeatFrom);
    }
    void Cancel() override { felt.clear(); }

    std::string felt;
};

class HapticManagerTest : public EngineTest {
protected:
    void RunOn(std::string operatingSystem) {
        Engine::Get<FakeDevice>().facts.operatingSystem = std::move(operatingSystem);
        _engine->Provide<Vibrator>(_vibrator);
    }

    // Empties the record as it reads it, so each call reports its own haptic alone.
    std::string Feel(HapticManager::eHapticType type) {
        HapticManager::DoHaptic(type);
        return std::exchange(_vibrator->felt, {});
    }

    std::shared_ptr<FakeVibrator> _vibrator = std::make_shared<FakeVibrator>();
};

TEST_F(HapticManagerTest, NewerPhonesGetAmplitudes) {
    RunOn("Android OS 8 / API-26 (test)");
    EXPECT_EQ(Feel(SELECTION), "[20] at [40] -1");
    EXPECT_EQ(Feel(MEDIUM_IMPACT), "[40] at [120] -1");
    // Pauses and pulses alternate, beginning with a pause of 0, so every pause has the amplitude
    // 0. The final -1 means that the pattern is not repeated.
    EXPECT_EQ(Feel(FAILURE), "[0, 40, 20, 40, 20, 80, 20, 20] at [0, 120, 0, 120, 0, 255, 0, 40] -1");
}

TEST_F(HapticManagerTest, OlderPhonesGetOnlyDurations) {
    RunOn("Android OS 7 / API-25 (test)");
    EXPECT_EQ(Feel(HEAVY_IMPACT), "80");
    EXPECT_EQ(Feel(SUCCESS), "[0, 20, 20, 80] -1");
}

TEST_F(HapticManagerTest, OnlyAStoredOneOrNoValueSwitchesItOn) {
    RunOn("Android OS 7 / API-25 (test)");
    HapticManager::ToggleVibrate();
    // The default of -1 proves that a 0 was really stored and that the key is not merely absent.
    EXPECT_EQ(_engine->Store().GetInt("vibrate", -1), 0);
    EXPECT_EQ(Feel(SELECTION), "");
    _engine->Store().SetInt("vibrate", 2);
    EXPECT_EQ(Feel(SELECTION), "");
    // The stored 2 counts as off, so the toggle switches vibration on.
    HapticManager::ToggleVibrate();
    EXPECT_EQ(Feel(SELECTION), "20");
}

TEST_F(HapticManagerTest, FailuresAreSilentAndNotRemembered) {
    EXPECT_EQ(Feel(SELECTION), "") << "with no vibrator";
    RunOn("No level here");
    EXPECT_EQ(Feel(SELECTION), "");
    // The two failures before this must not be cached, or a vibrator and a readable level that
    // turn up later would go unused.
    RunOn("API-23 ");
    EXPECT_EQ(Feel(SELECTION), "20");
}

}  // namespace
