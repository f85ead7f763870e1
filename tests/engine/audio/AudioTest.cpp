/*
 * Tests sound playback from loading a file to what reaches the output. Tests of timing and loading
 * run without a device, so they rest on the clock alone. The others listen to a loopback recording
 * and measure the tone's level by frequency and side. A last group checks the built sound files
 * themselves, without an engine.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/platform/BuildPaths.h"
#include "engine/platform/DesktopDevice.h"
#include "support/LoopbackTest.h"

namespace {

constexpr float kHertz = 440;

class AudioTest : public LoopbackTest {
protected:
    // Starts a tone that lasts one second. The timing tests count on that length, and the
    // listening tests must take their recordings before it is over or turn looping on.
    AudioSource& PlayTone(int channels = 1) {
        WriteTone("sounds/Tone", kHertz, 1, channels);
        auto& source = Make<AudioSource>();
        source.SetClip(&Content::Load<AudioClip>("sounds/Tone"));
        source.Play();
        return source;
    }
};

// Provides no device, so a source has to keep its play time without one.
class SilentAudioTest : public AudioTest {
    void ProvideDevices(Engine&) override {}
};

// The two checks close in on the end from both sides: 0.95 and 1.05 s at normal pitch, 0.45 and
// 0.55 s at double pitch. With a time scale of 0 the sound still runs.
TEST_F(SilentAudioTest, AClipEndsOnTimeByItsPitchWhateverTheTimeScale) {
    Time::SetScale(0);
    AudioSource& source = PlayTone();
    StepSeconds(0.95f);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.SetPitch(2);
    source.Play();
    StepSeconds(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudioTest, TimeInTheBackgroundDoesNotCount) {
    AudioSource& source = PlayTone();
    Step(2);
    _engine->SetPaused(true);
    // If the jump of the clock during the pause counted, the one-second tone would be over.
    _clock->Skip(60);
    _engine->SetPaused(false);
    Step();
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(SilentAudioTest, AFileThatIsNoUsableWavIsAContentError) {
    using namespace std::string_view_literals;
    WriteContent("sounds/Text.wav", "This is no sound at all.");
    // The sv suffix keeps the zero bytes inside the text, where a plain literal would end at the
    // first one. This file stops right after its format tag, and the next has data but no format.
    WriteContent("sounds/Cut.wav", "RIFF\4\0\0\0WAVEfmt "sv);
    WriteContent("sounds/Formless.wav", "RIFF\4\0\0\0WAVEdata\0\0\0\0"sv);
    for (const char* path : {"sounds/Text", "sounds/Cut", "sounds/Formless"}) {
        EXPECT_THROW(Content::Load<AudioClip>(path), ContentError) << path;
    }
}

TEST_F(AudioTest, ALoopIsHeardAtItsPitchUntilItsObjectGoes) {
    AudioSource& source = PlayTone();
    source.SetLooping(true);
    source.SetPitch(1.5f);
    // Waits past the end of a single playing, so what is recorded next can only come from the
    // loop. Pitch 1.5 moves 440 Hz to 660, and nothing may remain at 440.
    Listen(90);
    const Recording heard = Listen();
    EXPECT_GT(heard.Level(1.5f * kHertz), 0.3f);
    EXPECT_LT(heard.Level(kHertz), 0.01f);

    DestroyNow(&source.Object());
    EXPECT_LT(Listen().Peak(), 1e-4f);
}

TEST_F(AudioTest, APositionedSoundComesFromItsSideOfTheListener) {
    SceneObject& ears = Make<AudioListener>().Object();
    AudioSource& source = PlayTone();
    source.SetSpatialBlend(1);
    source.Object().SetPosition({3, 0, 0});
    const Recording onTheRight = Listen();
    EXPECT_GT(onTheRight.Right(kHertz), 5 * onTheRight.Left(kHertz));

    // The source stays where it is. Turning the listener half round swaps the ears.
    ears.SetEulerAngles({0, 180, 0});
    const Recording turnedRound = Listen();
    EXPECT_GT(turnedRound.Left(kHertz), 5 * turnedRound.Right(kHertz));

    // A full spread removes the direction, so both sides become equal although the source has not
    // moved.
    source.SetSpread(180);
    const Recording allAround = Listen();
    EXPECT_NEAR(allAround.Left(kHertz), allAround.Right(kHertz), 0.005f);
}

TEST_F(AudioTest, DistanceFadesASoundByItsRolloffAndBlend) {
    Make<AudioListener>();
    AudioSource& source = PlayTone();
    source.SetLooping(true);
    source.SetMinDistance(2);
    source.SetMaxDistance(10);
    // The level before any distance effect. The cases compare with it, so the loudness of the tone
    // itself cancels out.
    const float full = Listen().Level(kHertz);

    using enum AudioRolloff;
    // Rolloff, distance, blend, expected gain, with a range of 2 to 10. Logarithmic is 2 /
    // distance and stops falling at 10: 4 gives 0.5 and 50 gives 0.2. Linear at 4 is (10 - 4) /
    // (10 - 2) = 0.75. Blend 0.5 at distance 11 is midway between silent and full.
    const std::tuple<AudioRolloff, float, float, float> cases[] = {
        {Logarithmic, 1, 1, 1}, {Logarithmic, 4, 1, 0.5f}, {Logarithmic, 50, 1, 0.2f}, {Linear, 11, 1, 0},
        {Linear, 4, 1, 0.75f},  {Linear, 11, 0.5f, 0.5f},  {Linear, 11, 0, 1}};
    for (const auto& [rolloff, distance, blend, gain] : cases) {
        source.SetRolloff(rolloff);
        source.SetSpatialBlend(blend);
        source.Object().SetPosition({0, 0, distance});
        EXPECT_NEAR(Listen().Level(kHertz) / full, gain, 0.02f) << distance << " away, blend " << blend;
    }
}

TEST_F(AudioTest, AStereoClipCanBePanned) {
    PlayTone(2).SetPan(-1);
    const Recording heard = Listen();
    EXPECT_GT(heard.Left(kHertz), 5 * heard.Right(kHertz));
}

TEST_F(AudioTest, MoreSoundsThanVoicesNeitherClipNorUseThemUp) {
    AudioSource& first = PlayTone();
    // 301 equal tones start together, so their plain sum would be far above full scale.
    for (int copy = 0; copy < 300; ++copy) Instantiate(first).Play();
    EXPECT_LE(Listen().Peak(), 1.001f);

    // Lets the tones end. Their voices must be free again, or the first source could not be heard.
    Listen(90);
    first.Play();
    EXPECT_GT(Listen().Level(kHertz), 0.1f);
}

TEST_F(AudioTest, SoundsThatPeakTogetherAreTurnedDownUnderTheCeilingAndBackUpAfter) {
    WriteTone("sounds/Tone", kHertz, 0.5f);
    const auto playTones = [&](int count) {
        for (int tone = 0; tone < count; ++tone) {
            auto& source = Make<AudioSource>();
            source.SetClip(&Content::Load<AudioClip>("sounds/Tone"));
            source.Play();
        }
        return Listen(12);
    };
    const Recording alone = playTones(1);
    Listen(60);
    // Copies that start in one frame are in phase, and would sum to more than full scale.
    const Recording together = playTones(4);
    // Makes sure the test means something: four tones simply added would exceed full scale.
    EXPECT_GT(4 * alone.Peak(), 1);
    EXPECT_LE(together.Peak(), 0.891f);
    EXPECT_GT(together.Peak(), 0.85f) << "Turned down further than the ceiling asks.";
    Listen(60);
    // After a pause a single tone is as loud as at the start, so the turning down has not stuck.
    EXPECT_NEAR(playTones(1).Peak(), alone.Peak(), 0.01f);
}

// Reads the sounds in the generated content folder, which must have been built first.
TEST(BuiltSounds, NoneIsSilentOrClipsAndNoneJumpsFromItsEndToItsStart) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(BuildPaths::GeneratedContent() / "sounds")) {
        SCOPED_TRACE(entry.path().filename());
        const WavFile file = WavFile::Open(entry.path());
        const std::vector<int16_t> samples = file.ReadSamples();
        // The two ways of reading a file must give the same samples.
        file.ShowSamples([&](std::span<const int16_t> shown) { EXPECT_TRUE(std::ranges::equal(shown, samples)); });
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // int16_t is widened to int before the minus sign, so -32768 can be negated without
        // overflow.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(8000), testing::Lt(30000)));

        // The first channel of the last frame. The loop below reads 200 steps inward from both
        // ends, so a sound needs at least 201 frames.
        const size_t last = samples.size() - file.channels;
        int steepestNearby = 0;
        for (size_t i = 0, step = file.channels; i < 200 * step; i += step) {
            steepestNearby = std::max({steepestNearby, std::abs(samples[i + step] - samples[i]),
                                       std::abs(samples[last - i] - samples[last - i - step])});
        }
        // The jump from end to start may be no bigger than the steepest step near either end, so a
        // loop has no audible click at its seam.
        EXPECT_LE(std::abs(samples.front() - samples[last]), steepestNearby);
        ++count;
    }
    // Keeps the test from passing on an empty or half-built folder.
    EXPECT_GT(count, 35);
}

TEST(DesktopDevice, OpensOnlyWebAddresses) {
    // Has to exist before the call to record its warning, as there is no fixture here.
    LogRecorder log;
    DesktopDevice().OpenUrl("file:///bin/sh");
    EXPECT_TRUE(log.Take(LogKind::Warning, "Not a web address"));
}

}  // namespace
