#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/platform/BuildPaths.h"
#include "play/PlayTest.h"
#include "presentation/audio/SoundFacade.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRate = AudioDevice::kLoopbackRate;
constexpr size_t kSamplesPerFrame = 2 * kRate / 60;
/// What the player stays to hear where the bot would move on at once.
constexpr float kSecondsInTheMenu = 20;
constexpr float kSecondsAtHome = 20;

/// The clips whose starts are written down, to measure each against what plays beside it.
constexpr std::string_view kMarkedClips[] = {"GunFire1",
                                             "GunFire2",
                                             "GunFire3",
                                             "GunFire4",
                                             "Splat1",
                                             "Splat2",
                                             "Splat3",
                                             "Splat4",
                                             "Pickup",
                                             "Reload",
                                             "TakeDamage1",
                                             "TakeDamage2",
                                             "TakeDamage3",
                                             "ZombieAttack1",
                                             "ZombieAttack2",
                                             "ZombieAttack3",
                                             "ZombieAttack4",
                                             "Explosion1",
                                             "Explosion2",
                                             "BarrelExplosion1",
                                             "BarrelExplosion2",
                                             "ZombieScream1",
                                             "ZombieScream2",
                                             "CarCrash",
                                             "ObjectiveUpdate",
                                             "ObjectiveComplete",
                                             "LevelUp",
                                             "MissionComplete",
                                             "Break1",
                                             "Break2",
                                             "Heal",
                                             "Upgrade",
                                             "ButtonClick",
                                             "Cash"};

template <class T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

/// A stereo file of 32-bit float samples.
void WriteWav(const fs::path& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto bytes = static_cast<uint32_t>(samples.size() * sizeof(float));
    out.write("RIFF", 4);
    Put<uint32_t>(out, 4 + 8 + 16 + 8 + bytes);
    out.write("WAVEfmt ", 8);
    Put<uint32_t>(out, 16);
    Put<uint16_t>(out, 3);
    Put<uint16_t>(out, 2);
    Put<uint32_t>(out, kRate);
    Put<uint32_t>(out, kRate * 2 * sizeof(float));
    Put<uint16_t>(out, 2 * sizeof(float));
    Put<uint16_t>(out, 32);
    out.write("data", 4);
    Put<uint32_t>(out, bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

/// Plays the game with the bot on the loopback device, and writes what it heard into the folder named by
/// TOLVEN_RECORDINGS: the whole mix, the music alone and the effects alone, each from the same play, and a list of when
/// each scene began and each marked clip started.
class Listen : public PlayTest {
protected:
    void SetUp() override {
        _folder = std::getenv("TOLVEN_RECORDINGS") ? std::getenv("TOLVEN_RECORDINGS") : "";
        PlayTest::SetUp();
        if (_folder.empty()) GTEST_SKIP() << "This records the game's sound for measuring.";
    }

    void ProvideDevices(Engine& engine) override { engine.Provide(AudioDevice::OpenLoopback()); }

    /// `solo` leaves only these effect groups audible, beside the music.
    void Record(const std::string& take, std::optional<SoundFacade::eVolumeChannels> muted,
                const std::set<std::string>& solo = {}) {
        std::filesystem::remove_all(DataPath());
        std::filesystem::create_directory(DataPath());
        if (!solo.empty()) {
            std::ifstream in(BuildPaths::Content() / "templates/boot/Sound.json");
            Json sound = ParseJson(std::string(std::istreambuf_iterator<char>(in), {}));
            for (Json& group : sound["components"]["SoundFacade"]["_soundEffectGroups"]) {
                if (!solo.contains(group["soundGroupName"].get<std::string>())) group["volume"] = 0;
            }
            WriteContent("templates/boot/Sound.json", sound.dump());
        }
        const auto play = [&] {
            ASSERT_TRUE(StepUntil([] { return SoundFacade::_pExists(); }));
            const auto hear = [&] {
                if (muted) SoundFacade::RequestMuteChannel(*muted, true, this, 100);
                Hear();
                return false;
            };
            const auto hearFor = [&](float seconds) {
                for (const float end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
                    Step();
                    hear();
                }
            };
            Bot bot({.outings = {{"MissionYard"}, {"MissionClinic", 1}}});
            ASSERT_TRUE(Play(bot, [&] { return hear() || IsIn("CharacterSelect"); }));
            hearFor(kSecondsInTheMenu);
            ASSERT_TRUE(Play(bot, [&] { return hear() || IsIn("HomeBase"); }));
            hearFor(kSecondsAtHome);
            ASSERT_TRUE(Play(bot, [&] { return hear() || bot.IsDone(); }));
            WriteWav(_folder / (take + ".wav"), _samples);
            std::ofstream(_folder / (take + ".txt")) << _marks;
        };
        Launch(play, Ending::Quit, 1);
    }

private:
    void Hear() {
        const size_t start = _samples.size();
        _samples.resize(start + kSamplesPerFrame);
        Engine::Get<AudioDevice>().Render(std::span(_samples).subspan(start));
        const double seconds = static_cast<double>(start) / (2.0 * kRate);

        const std::string scene = std::string(Scenes::Active().Name());
        if (scene != _scene) _marks += fmt::format("{:.3f} scene {}\n", seconds, scene);
        _scene = scene;

        SoundFacade* sound = SoundFacade::_pInstance();
        const auto listeners = Scenes::FindComponents<AudioListener>();
        const Vector3 ear = listeners.empty() ? Vector3() : listeners.front()->Object().Position();
        std::map<const AudioSource*, std::pair<std::string_view, float>> now;
        for (const std::string_view clip : kMarkedClips) {
            std::vector<Ref<AudioSource>> sources;
            sound->GetAllPlayingAudioSourcesByClipName(clip, sources);
            for (const Ref<AudioSource>& source : sources) {
                if (!source->IsPlaying()) continue;
                now[source.Get()] = {clip, source->PlaybackTime()};
                const auto before = _playing.find(source.Get());
                if (before == _playing.end() || before->second.first != clip ||
                    before->second.second > source->PlaybackTime()) {
                    _marks +=
                        fmt::format("{:.3f} {} {:.3f} {:.1f}\n", seconds, clip, source->Volume(),
                                    source->SpatialBlend() > 0 ? (source->Object().Position() - ear).Length() : 0);
                }
            }
        }
        _playing = std::move(now);
    }

    fs::path _folder;
    std::vector<float> _samples;
    std::string _marks;
    std::string _scene;
    std::map<const AudioSource*, std::pair<std::string_view, float>> _playing;
};

TEST_F(Listen, ToTheWholeMix) { Record("mix", std::nullopt); }
TEST_F(Listen, ToTheMusicAlone) { Record("music", SoundFacade::eVolumeChannels::SFX_MASTER); }
TEST_F(Listen, ToTheEffectsAlone) { Record("effects", SoundFacade::eVolumeChannels::MUSIC_MASTER); }
TEST_F(Listen, ToTheHitsAlone) { Record("hits", SoundFacade::eVolumeChannels::MUSIC_MASTER, {"SPLAT", "TAKE_DAMAGE"}); }
TEST_F(Listen, ToThePickupsAlone) {
    Record("pickups", SoundFacade::eVolumeChannels::MUSIC_MASTER, {"PICKUP", "RELOAD"});
}
TEST_F(Listen, ToTheShotsAlone) { Record("shots", SoundFacade::eVolumeChannels::MUSIC_MASTER, {"GUN_FIRE"}); }

}  // namespace
