/*
 * Records the sound of whole plays and measures how loud their parts are. Record steps the game,
 * and after each frame Hear asks the loopback device for exactly one frame of sound, so a place in
 * the samples is also a time in the play. Each test has its own fixture, so the takes reach
 * Measure only through the folder, and the recording tests must have run first. Measure takes its
 * times from the marks of the "mix" take alone and applies them to the other takes, which holds
 * only while each play runs alike.
 */
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/platform/BuildPaths.h"
#include "play/Loudness.h"
#include "play/PlayTest.h"
#include "presentation/audio/SoundFacade.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRate = AudioDevice::kLoopbackRate;
// Counts floats of both channels for a sixtieth of a second: a rate of 48000 would give 1600,
// which is 800 for each ear. The rate must divide evenly, or sound and play would drift apart.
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

// Writes the bytes as they lie in memory, which suits WAV on a little-endian machine. Callers name
// T, because it decides the width of the header field.
template <class T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

/// A stereo file of 32-bit float samples.
void WriteWav(const fs::path& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    // WAV holds its sizes in 32 bits, so the samples must stay under 4 GiB.
    const auto bytes = static_cast<uint32_t>(samples.size() * sizeof(float));
    out.write("RIFF", 4);
    // The size of all that follows this field: 4 for "WAVE", 8 + 16 for the format chunk, 8 for
    // the head of the data chunk, then the samples.
    Put<uint32_t>(out, 4 + 8 + 16 + 8 + bytes);
    out.write("WAVEfmt ", 8);
    Put<uint32_t>(out, 16);
    // Format 3 is floating point, followed by the number of channels. Further down, the block size
    // is 8 bytes, one float for each of the two channels.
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
/// TOLVEN_RECORDINGS: the whole mix, the music alone, the effects alone and three groups of them alone, each from the
/// same play, and a list of when each scene began and each marked clip started. Then measures them.
class Listen : public PlayTest {
protected:
    void SetUp() override {
        _folder = std::getenv("TOLVEN_RECORDINGS") ? std::getenv("TOLVEN_RECORDINGS") : "";
        PlayTest::SetUp();
        // Skips only after the base is set up, because TearDown runs for a skipped test too.
        if (_folder.empty()) GTEST_SKIP() << "This records the game's sound for measuring.";
    }

    void ProvideDevices(Engine& engine) override { engine.Provide(AudioDevice::OpenLoopback()); }

    /// `solo` leaves only these effect groups audible, beside the music.
    void Record(const std::string& take, std::optional<SoundFacade::eVolumeChannels> muted,
                const std::set<std::string>& solo = {}) {
        // Each take starts from an empty data folder, so that no save of an earlier take changes
        // the play.
        std::filesystem::remove_all(DataPath());
        std::filesystem::create_directory(DataPath());
        if (!solo.empty()) {
            // A mute request covers a whole channel, so single groups are silenced by a volume of
            // 0 in the sound template, written before the launch.
            std::ifstream in(BuildPaths::Content() / "templates/boot/Sound.json");
            Json sound = ParseJson(std::string(std::istreambuf_iterator<char>(in), {}));
            for (Json& group : sound["components"]["SoundFacade"]["_soundEffectGroups"]) {
                if (!solo.contains(group["soundGroupName"].get<std::string>())) group["volume"] = 0;
            }
            WriteContent("templates/boot/Sound.json", sound.dump());
        }
        const auto play = [&] {
            // Hear needs the sound facade, so recording begins once it exists, and second 0 of the
            // take is that moment and not the launch.
            ASSERT_TRUE(StepUntil([] { return SoundFacade::_pExists(); }));
            // Returns false so that it can stand before each stop condition: `hear() || ...`
            // records the frame and then lets the condition decide. The mute is asked for again on
            // each frame.
            const auto hear = [&] {
                if (muted) SoundFacade::RequestMuteChannel(*muted, true, this, 100);
                Hear();
                return false;
            };
            const auto hearFor = [&](float seconds) {
                // Runs on unscaled time, so a paused or slowed game does not stretch the wait.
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
            // Reached only when the bot is done. An assertion that fails earlier leaves the
            // lambda, and nothing is written for this take.
            WriteWav(_folder / (take + ".wav"), _samples);
            std::ofstream(_folder / (take + ".txt")) << _marks;
        };
        Launch(play, Ending::Quit, 1);
    }

    /// Prints, and writes into the folder, how loud each scene of the recorded play was, and how far each shot, hit,
    /// pickup and reload stood above the music beside it.
    void Measure() const;

    fs::path _folder;

private:
    // Adds one frame of sound and writes down what began in it. It must be called once per step,
    // or the times of the marks no longer fit the play.
    void Hear() {
        const size_t start = _samples.size();
        _samples.resize(start + kSamplesPerFrame);
        // The span is taken after the resize, which may move the buffer.
        Engine::Get<AudioDevice>().Render(std::span(_samples).subspan(start));
        // Both channels are counted in start, hence the 2: at a rate of 48000, sample 96000 is at
        // 1.000 s.
        const double seconds = static_cast<double>(start) / (2.0 * kRate);

        const std::string scene = std::string(Scenes::Active().Name());
        // The remembered name starts out empty, so the first frame marks its scene too.
        if (scene != _scene) _marks += fmt::format("{:.3f} scene {}\n", seconds, scene);
        _scene = scene;

        SoundFacade* sound = SoundFacade::_pInstance();
        const auto listeners = Scenes::FindComponents<AudioListener>();
        // Without a listener, distances are measured from the origin.
        const Vector3 ear = listeners.empty() ? Vector3() : listeners.front()->Object().Position();
        std::map<const AudioSource*, std::pair<std::string_view, float>> now;
        for (const std::string_view clip : kMarkedClips) {
            std::vector<Ref<AudioSource>> sources;
            sound->GetAllPlayingAudioSourcesByClipName(clip, sources);
            for (const Ref<AudioSource>& source : sources) {
                if (!source->IsPlaying()) continue;
                now[source.Get()] = {clip, source->PlaybackTime()};
                const auto before = _playing.find(source.Get());
                // A clip has started if its source was silent the frame before, played another
                // clip, or has gone back in time: 0.20 s and then 0.05 s is a new start on the
                // same source.
                if (before == _playing.end() || before->second.first != clip ||
                    before->second.second > source->PlaybackTime()) {
                    _marks +=
                        fmt::format("{:.3f} {} {:.3f} {:.1f}\n", seconds, clip, source->Volume(),
                                    source->SpatialBlend() > 0 ? (source->Object().Position() - ear).Length() : 0);
                }
            }
        }
        // Replaces the whole map, so a source that fell silent is forgotten and counts as a new
        // start when it plays again.
        _playing = std::move(now);
    }

    std::vector<float> _samples;
    std::string _marks;
    std::string _scene;
    // The sources serve as keys only and are not followed. The names point into kMarkedClips,
    // which outlives them.
    std::map<const AudioSource*, std::pair<std::string_view, float>> _playing;
};

TEST_F(Listen, ToTheWholeMix) { Record("mix", std::nullopt); }
// The channel given is the one to silence, so music alone mutes the effects and the takes below
// mute the music.
TEST_F(Listen, ToTheMusicAlone) { Record("music", SoundFacade::eVolumeChannels::SFX_MASTER); }
TEST_F(Listen, ToTheEffectsAlone) { Record("effects", SoundFacade::eVolumeChannels::MUSIC_MASTER); }
TEST_F(Listen, ToTheHitsAlone) { Record("hits", SoundFacade::eVolumeChannels::MUSIC_MASTER, {"SPLAT", "TAKE_DAMAGE"}); }
TEST_F(Listen, ToThePickupsAlone) {
    Record("pickups", SoundFacade::eVolumeChannels::MUSIC_MASTER, {"PICKUP", "RELOAD"});
}
TEST_F(Listen, ToTheShotsAlone) { Record("shots", SoundFacade::eVolumeChannels::MUSIC_MASTER, {"GUN_FIRE"}); }
TEST_F(Listen, AndMeasureWhatItHeard) { Measure(); }

// One line of the list. For a scene, `what` is the name of the scene, otherwise that of the clip.
struct Mark {
    double seconds = 0;
    std::string what;
    float distance = 0;
    bool isScene = false;
};

/// The value that `share` of them lie under.
double Quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // Needs at least one value, since the size less one would wrap round at zero. The index is cut
    // down: of 10 values, 0.5 gives index 4 and 0.1 gives index 0, the lowest.
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

void Listen::Measure() const {
    std::vector<Mark> marks;
    std::ifstream list(_folder / "mix.txt");
    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        Mark mark;
        float volume = 0;
        words >> mark.seconds >> mark.what;
        mark.isScene = mark.what == "scene";
        // A scene reads "12.500 scene HomeBase" and a clip "12.517 Pickup 0.800 3.2". The volume
        // is read only to get to the distance behind it.
        if (mark.isScene) {
            words >> mark.what;
        } else {
            words >> volume >> mark.distance;
        }
        marks.push_back(mark);
    }
    ASSERT_FALSE(marks.empty()) << "Record the takes first.";
    // The transparent comparison lets the map be searched by the string_view in Kind.
    std::map<std::string, Loudness, std::less<>> takes;
    for (const std::string take : {"mix", "music", "effects", "hits", "pickups", "shots"}) {
        takes.emplace(take, Loudness::OfFile(_folder / (take + ".wav")));
    }
    const Loudness& mix = takes.at("mix");
    const Loudness& music = takes.at("music");

    struct Scene {
        std::string name;
        double from, to;
    };
    std::vector<Scene> scenes;
    for (const Mark& mark : marks) {
        if (!mark.isScene) continue;
        // A scene lasts until the next begins, and the last one until the mix ends. Short ones are
        // dropped only afterwards, so their time is not added to a neighbour.
        if (!scenes.empty()) scenes.back().to = mark.seconds;
        scenes.push_back({mark.what, mark.seconds, mix.Seconds()});
    }
    std::erase_if(scenes, [](const Scene& scene) { return scene.to - scene.from < 3; });

    std::string report = fmt::format("{:<16}{:>7}{:>7}{:>8}{:>8}{:>8}{:>8}{:>8}  10 s stretches (LUFS)\n", "scene",
                                     "from s", "to s", "LUFS", "peak", "RMS", "music", "effects");
    for (const Scene& scene : scenes) {
        std::string stretches;
        // Only full stretches count: a scene of 34 s gives three, and its last 4 s are left out.
        for (double from = scene.from; from + 10 <= scene.to; from += 10) {
            stretches += fmt::format(" {:.1f}", mix.Integrated(from, from + 10));
        }
        report += fmt::format("{:<16}{:7.1f}{:7.1f}{:8.1f}{:8.2f}{:8.1f}{:8.1f}{:8.1f} {}\n", scene.name, scene.from,
                              scene.to, mix.Integrated(scene.from, scene.to), mix.PeakDecibels(scene.from, scene.to),
                              mix.RmsDecibels(scene.from, scene.to), music.Integrated(scene.from, scene.to),
                              takes.at("effects").Integrated(scene.from, scene.to), stretches);
    }

    // Each against the music of the 3 s around it, from the start of the clip to its loudest 0.1 s.
    struct Kind {
        std::string_view name, take, clip;
        double seconds;
    };
    // The last name is a prefix, so "GunFire" gathers GunFire1 to GunFire4. Pickups and reloads
    // share a take and are told apart by their marks.
    const Kind kinds[] = {{"shot", "shots", "GunFire", 0.3},
                          {"hit", "hits", "Splat", 0.3},
                          {"pickup", "pickups", "Pickup", 0.3},
                          {"reload", "pickups", "Reload", 0.9}};
    constexpr float kNear = 12;
    report += fmt::format("\nWithin {} m of the listener, LU over the music: median, 10th percentile, lowest\n", kNear);
    for (const Scene& scene : scenes) {
        if (!scene.name.starts_with("Mission")) continue;
        for (const Kind& kind : kinds) {
            std::vector<double> over;
            for (const Mark& mark : marks) {
                if (mark.isScene || !mark.what.starts_with(kind.clip) || mark.distance > kNear) continue;
                if (mark.seconds < scene.from || mark.seconds >= scene.to) continue;
                // A reload that comes with a pickup is an ammunition box's, and counts as its pickup.
                const auto isPickedUp = [&](const Mark& other) {
                    return other.what == "Pickup" && std::abs(other.seconds - mark.seconds) < 0.1;
                };
                if (kind.clip == "Reload" && std::ranges::any_of(marks, isPickedUp)) continue;
                // The difference of two loudness values: a shot at -20 over music at -26 stands 6
                // LU above it. The clip is measured in the take of its own group, so other effects
                // do not add to it.
                over.push_back(takes.find(kind.take)->second.LoudestWithin(mark.seconds, mark.seconds + kind.seconds) -
                               music.Within(mark.seconds - 1.5, mark.seconds + 1.5));
            }
            // Quantile cannot take an empty list, so a kind that was not heard gets no row.
            if (over.empty()) continue;
            report += fmt::format("{:<16}{:<8}{:5} of them {:6.1f}{:6.1f}{:6.1f}\n", scene.name, kind.name, over.size(),
                                  Quantile(over, 0.5), Quantile(over, 0.1), Quantile(over, 0));
        }
    }
    fmt::print("{}", report);
    std::ofstream(_folder / "report.txt") << report;
}

}  // namespace
