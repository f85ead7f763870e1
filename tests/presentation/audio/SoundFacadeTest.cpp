/*
 * Checks the sound facade mostly by ear: sounds run through a real mixer, Listen records the
 * resulting mix, and each group's share is read from the level at its own frequency. Where hearing
 * would be too coarse, tests read the mixer's decibels, the state of the sources, the log or the
 * key-value store. Boot writes the tones first, PlaceFacade then spawns a facade from JSON, and
 * StartFacade steps the engine until the facade reports that it exists. The last tests start the
 * engine themselves, to follow stored levels from one launch to the next.
 */
#include "presentation/audio/SoundFacade.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/platform/KeyValueStore.h"
#include "presentation/audio/AudioListenerPriority.h"
#include "presentation/audio/SoundTypes.h"
#include "presentation/ui/ControlTypes.h"
#include "presentation/ui/ProjectButton.h"
#include "support/LoopbackTest.h"
#include "support/Touches.h"

namespace {

using enum SoundFacade::eVolumeChannels;

// Each group plays a tone of its own, so that the mix can be taken apart.
constexpr float kCalmHertz = 300;
constexpr float kTenseHertz = 500;
constexpr float kGuiHertz = 700;
constexpr float kGameHertz = 900;

// The common setup, which tests change through PlaceFacade. GUI and GAME differ in clip and mixer
// group but not in volume, so their tones compare directly. HIGH and TOP reuse the game tone and
// differ in pool priority, and EMPTY has no clips at all. The pool sizes of four and three matter
// to the tests that fill a pool.
constexpr std::string_view kFacade = R"({
    "_saveLevels": true, "_oneShotPoolSize": 4, "_loopingPoolSize": 3, "_mixerProject": "data/audio/Mixer",
    "_mixerGroupMusicTrack1": "data/audio/Music1", "_mixerGroupMusicTrack2": "data/audio/Music2",
    "_music": [{"musicGroupName": "CALM", "audioClips": ["sounds/Calm"], "volume": 0.5},
               {"musicGroupName": "TENSE", "resourceLoadedAudioClips": ["Tense"], "volume": 0.5}],
    "_soundEffectGroups": [
        {"soundGroupName": "GUI", "audioClips": ["sounds/Gui"], "mixer": "data/audio/SfxGui", "volume": 0.5},
        {"soundGroupName": "GAME", "audioClips": ["sounds/Game"], "mixer": "data/audio/SfxGame", "volume": 0.5},
        {"soundGroupName": "HIGH", "audioClips": ["sounds/Game"], "poolPriority": 1},
        {"soundGroupName": "TOP", "audioClips": ["sounds/Game"], "poolPriority": 2},
        {"soundGroupName": "EMPTY"}]
})";

class SoundFacadeTest : public LoopbackTest {
protected:
    // The types must be registered before any JSON that names them is spawned. "Tense" is written
    // under resources/ because the facade lists it among its resourceLoadedAudioClips, which leave
    // the folder out; the other clips are listed with their whole path.
    void Boot() override {
        RegisterSoundTypes();
        RegisterControlTypes();
        WriteTone("sounds/Calm", kCalmHertz);
        WriteTone("resources/Tense", kTenseHertz);
        WriteTone("sounds/Gui", kGuiHertz);
        WriteTone("sounds/Game", kGameHertz);
    }

    // Spawns the facade without waiting for it to load, which the launch that ends early depends
    // on. The update replaces whole top-level fields, so a change to "_music" must bring the
    // complete list with it.
    SceneObject& PlaceFacade(const Json& changes = Json::object()) {
        Json fields = Json::parse(kFacade);
        fields.update(changes);
        return Spawn(Json{{"components", {{"SoundFacade", fields}}}}.dump());
    }

    // Steps until the instance exists before handing it out, because a facade that has only been
    // spawned cannot be used yet.
    SoundFacade& StartFacade(const Json& changes = Json::object()) {
        PlaceFacade(changes);
        EXPECT_TRUE(StepUntil(SoundFacade::_pExists));
        return *SoundFacade::_pInstance();
    }

    // Reads the mixer by its content path, not through the facade, so it shows what was really
    // applied. This relies on Content::Load giving back the same mixer that the facade drives.
    static float Decibels(std::string_view parameter) {
        return Content::Load<AudioMixer>("data/audio/Mixer").Decibels(parameter).value();
    }

    // Every callback made here adds to the one counter of the fixture, so a test that hands out
    // several can tell only their sum. The callback holds this and must not outlive the fixture.
    DOnSoundCompleted CountCompletion() {
        return [this](const SoundFacadeSoundEffectInfo&) { ++_completions; };
    }

    int _completions = 0;
};

// Turns one channel at a time to half and compares each tone with a recording made at full volume.
// Clip and group volumes cancel out in the ratio, which leaves the gain of the channels alone.
TEST_F(SoundFacadeTest, EachChannelTurnsDownWhatPlaysThroughItAndNothingElse) {
    SoundFacade& sound = StartFacade();
    sound.PlayMusic("CALM");
    sound.PlayLoopingSFX("GUI");
    sound.PlayLoopingSFX("GAME");
    const Recording full = Listen();

    // The columns are the expected ratios for music, GUI and game. SFX_MASTER halves both kinds of
    // effects because it lies above their groups, while MUSIC_MASTER touches neither.
    const std::tuple<SoundFacade::eVolumeChannels, float, float, float> cases[] = {{MASTER, 0.5f, 0.5f, 0.5f},
                                                                                   {MUSIC_MASTER, 0.5f, 1, 1},
                                                                                   {SFX_MASTER, 1, 0.5f, 0.5f},
                                                                                   {SFX_GUI, 1, 0.5f, 1},
                                                                                   {SFX_GAME, 1, 1, 0.5f}};
    for (const auto& [channel, music, gui, game] : cases) {
        SCOPED_TRACE(SoundFacade::GetMizerGroupNameFromChannelType(channel));
        SoundFacade::SetVolumeLevel(channel, 0.5f);
        const Recording heard = Listen();
        EXPECT_NEAR(heard.Level(kCalmHertz) / full.Level(kCalmHertz), music, 0.01f);
        EXPECT_NEAR(heard.Level(kGuiHertz) / full.Level(kGuiHertz), gui, 0.01f);
        EXPECT_NEAR(heard.Level(kGameHertz) / full.Level(kGameHertz), game, 0.01f);
        // Restores the channel with a value above the range, so each following row also proves the
        // clamp to 1. If MASTER stayed at 1.5, the untouched tones of the next row would measure
        // 1.5 instead of 1.
        SoundFacade::SetVolumeLevel(channel, 1.5f);
    }
    // Zero has no logarithm, so the lowest level is held at 0.0001, which is 20 * log10(0.0001) =
    // -80 dB, the value the other tests expect of a silent channel.
    SoundFacade::SetVolumeLevel(MASTER, 0);
    EXPECT_EQ(SoundFacade::GetVolumeLevel(MASTER), 0.0001f);
    EXPECT_LT(Listen().Peak(), 1e-4f);
    // The count of channels is not itself a channel, so the first index past the end must be
    // refused.
    EXPECT_THROW(SoundFacade::SetVolumeLevel(NUM_CHANNELS, 1), IndexError);
}

TEST_F(SoundFacadeTest, AChannelIsSilentWhileThePlayerOrAnyRequesterMutesIt) {
    StartFacade();
    // Requests are told apart by the address of their context, so both objects must live until
    // their mutes are withdrawn.
    const BooleanStateRequests::Context advert, call;
    SoundFacade::RequestMuteChannel(SFX_GAME, true, &advert, 0);
    SoundFacade::RequestMuteChannel(SFX_GAME, true, &call, 5);
    // A level set during a mute must be remembered without lifting the mute; the last line of this
    // test finds it again.
    SoundFacade::SetVolumeLevel(SFX_GAME, 0.5f);
    SoundFacade::RequestMuteChannel(SFX_GAME, false, &call, 5);
    EXPECT_EQ(Decibels("SFXGameVolume"), -80);
    // A mute by request must not show up as the player's own choice, or the two could no longer be
    // withdrawn separately.
    EXPECT_FALSE(SoundFacade::IsChannelMutedByUser(SFX_GAME));

    SoundFacade::UserMuteChannel(SFX_GAME, true);
    // This ends the last request, so from here on only the player's mute holds the channel at -80
    // dB.
    SoundFacade::RequestMuteChannel(SFX_GAME, false, &advert, 0);
    EXPECT_EQ(Decibels("SFXGameVolume"), -80);
    SoundFacade::UserMuteChannel(SFX_GAME, false);
    // With no mute left, the half volume set earlier takes effect: 20 * log10(0.5) = -6.02 dB.
    EXPECT_NEAR(Decibels("SFXGameVolume"), -6.02f, 0.01f);
}

TEST_F(SoundFacadeTest, MusicCrossFadesWhileTheGameIsPaused) {
    SoundFacade& sound = StartFacade();
    sound.PlayMusic("CALM");
    const float full = Listen().Level(kCalmHertz);
    // With the time scale at zero, a fade that ran on game time would never move.
    Time::SetScale(0);

    sound.PlayMusic("TENSE", 2);
    // Lets the first part of the two-second fade pass, so that the next recording falls around its
    // middle.
    Listen(52);
    const Recording halfway = Listen();
    // Comes to about 0.29, well under half, so the fade is not linear in amplitude. Both tracks
    // have the same gain at the middle. TENSE may be measured against the full level of CALM
    // because both groups have the volume 0.5.
    const float halfwayGain = std::pow(10.f, -10.72f / 20);
    EXPECT_NEAR(halfway.Level(kCalmHertz) / full, halfwayGain, 0.02f);
    EXPECT_NEAR(halfway.Level(kTenseHertz) / full, halfwayGain, 0.02f);

    Listen(60);
    const Recording after = Listen();
    EXPECT_NEAR(after.Level(kCalmHertz) / full, 0, 0.001f);
    EXPECT_NEAR(after.Level(kTenseHertz) / full, 1, 0.01f);
    // The old track has to stop, not just fall silent, or it would keep playing unheard.
    EXPECT_FALSE(sound.Object().FindChild("Music1")->GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(SoundFacadeTest, MusicRestartsOnlyWhenRetriggeredOrAfterItHasFadedOut) {
    SoundFacade& sound = StartFacade();
    const auto isOn = [&](const char* track) {
        return sound.Object().FindChild(track)->GetComponent<AudioSource>()->IsPlaying();
    };
    sound.PlayMusic("CALM");
    sound.PlayMusic("CALM");
    // The second call for the group already playing changes nothing. A restart would have moved
    // the music to the other track.
    EXPECT_TRUE(isOn("Music1") && !isOn("Music2"));
    // A retrigger starts the group anew on the other track, and the cut stops the first track
    // within the same call.
    sound.PlayMusic("CALM", -1, true);
    EXPECT_TRUE(!isOn("Music1") && isOn("Music2")) << "a negative time is a cut";

    sound.FadeMusicOut(1);
    // Asking for the group while it fades out does not rescue it: the fade runs to its end and
    // both tracks stop. Only after that does the same request start the music again, on the track
    // that was not used last.
    sound.PlayMusic("CALM");
    StepSeconds(1.1f);
    EXPECT_FALSE(isOn("Music1") || isOn("Music2"));
    sound.PlayMusic("CALM");
    EXPECT_TRUE(isOn("Music1"));
    sound.FadeMusicOut(-1);
    EXPECT_FALSE(isOn("Music1"));

    sound.PlayMusic("POLKA");
    EXPECT_TRUE(_log.TakeError("No Music with Group ID Key: POLKA"));
}

TEST_F(SoundFacadeTest, FadedGameEffectsComeBackWithTheNextSceneIfAskedTo) {
    SoundFacade& sound = StartFacade();
    sound.FadeGameSFXOut(1, true);
    Step(30);
    // Thirty steps are half of the one-second fade, and the level equals that of the music's
    // cross-fade at its middle, so both follow the same curve.
    EXPECT_NEAR(Decibels("SFXGameVolume"), -10.72f, 0.1f);
    StepSeconds(1);
    EXPECT_EQ(Decibels("SFXGameVolume"), -80);
    LoadScene("[]");
    // The scene load brings the channel back to the player's level, which is 1 here and therefore
    // 0 dB.
    EXPECT_EQ(Decibels("SFXGameVolume"), 0);

    sound.FadeGameSFXOut(1, true);
    // The later call wins on both counts: its negative time cuts the running fade short, and its
    // false withdraws the promise to come back, so the channel is still at -80 dB after the scene
    // load.
    sound.FadeGameSFXOut(-1, false);
    LoadScene("[]");
    EXPECT_EQ(Decibels("SFXGameVolume"), -80);
}

TEST_F(SoundFacadeTest, WithoutAMixerSoundsStillPlayAndStoredLevelsStay) {
    _engine->Store().SetFloat("sfv_1", 0.3f);
    // Removes only the mixer project; the groups keep their mixer names. Playing, cross-fading and
    // fading effects must all get by without a mixer to drive.
    SoundFacade& sound = StartFacade({{"_mixerProject", nullptr}});
    sound.PlayMusic("CALM", 0.1f);
    sound.FadeGameSFXOut(0.1f, false);
    EXPECT_TRUE(sound.PlayOneShotSFX("GUI")->IsPlaying());
    StepSeconds(0.2f);
    // Without a mixer there is no level to read and the answer is 0. That 0 must not reach the
    // store.
    EXPECT_EQ(SoundFacade::GetVolumeLevel(MASTER), 0);

    // Destroying the facade is a moment at which levels could be saved. Writing the 0 read above
    // would cost the player the stored 0.3.
    DestroyNow(&sound.Object());
    EXPECT_FALSE(SoundFacade::_pExists());
    EXPECT_EQ(_engine->Store().GetFloat("sfv_1"), 0.3f);
}

// Four plays fill the pool, and each play after that must either take over an element of lower
// priority or return null.
TEST_F(SoundFacadeTest, AFullPoolGivesUpItsEarliestSoundOfTheLowestPriority) {
    SoundFacade& sound = StartFacade();
    sound.PlayOneShotSFX("HIGH");
    AudioSource* earliest = sound.PlayOneShotSFX("GAME", 0.f, CountCompletion());
    AudioSource* later = sound.PlayOneShotSFX("GUI");
    sound.PlayOneShotSFX("TOP");
    EXPECT_EQ(earliest->Name(), "OneShotSFXPool2");

    // GAME is refused because nothing in the pool ranks below it; equal priority is not enough.
    // TOP then takes the earlier of the two lowest sounds and HIGH the later. The pool now holds
    // only HIGH and TOP, so another HIGH finds nothing lower.
    EXPECT_EQ(sound.PlayOneShotSFX("GAME"), nullptr);
    EXPECT_EQ(sound.PlayOneShotSFX("TOP"), earliest);
    EXPECT_EQ(sound.PlayOneShotSFX("HIGH"), later);
    EXPECT_EQ(sound.PlayOneShotSFX("HIGH"), nullptr);

    StepSeconds(1.2f);
    EXPECT_EQ(_completions, 0) << "a stolen sound never completes";
    // A GAME sound cannot displace another, so four successful plays prove that all four elements
    // were free again, the stolen ones included.
    for (int play = 0; play < 4; ++play) EXPECT_NE(sound.PlayOneShotSFX("GAME"), nullptr);
}

TEST_F(SoundFacadeTest, PlaysThatCannotBeServedSaySo) {
    // With no looping elements at all, even the highest priority has nothing to take over.
    SoundFacade& sound = StartFacade({{"_loopingPoolSize", 0}});
    EXPECT_EQ(sound.PlayLoopingSFX("TOP"), nullptr);
    EXPECT_TRUE(_log.TakeError("No free elements!"));
    EXPECT_EQ(sound.PlayOneShotSFX("KAZOO"), nullptr);
    EXPECT_TRUE(_log.TakeError("No SFX with Group ID Key: KAZOO"));
    // An unknown spawn behaviour throws, whereas an unknown group is only logged and returns null.
    EXPECT_THROW(sound.PlayOneShotSFX("GAME", 0.f, nullptr, {}, "Unheard"), IndexError);
}

TEST_F(SoundFacadeTest, ADelayRunsOnUnscaledTimeAndStoppingCancelsIt) {
    SoundFacade& sound = StartFacade();
    // Only unscaled time moves now, so a delay counted in game time would never run out.
    Time::SetScale(0);
    AudioSource* oneShot = sound.PlayOneShotSFX("GAME", 0.75f);
    AudioSource* loop = sound.PlayLoopingSFX("GAME", 0.75f, CountCompletion());
    StepSeconds(0.7f);
    EXPECT_FALSE(oneShot->IsPlaying());

    // Stops the loop while it is still waiting, 0.05 seconds before it was due. The one-shot with
    // the same delay is left alone and starts on time.
    sound.StopAllLoopingAudio();
    StepSeconds(0.1f);
    EXPECT_TRUE(oneShot->IsPlaying());
    EXPECT_FALSE(loop->IsPlaying());
    // Cancelling the waiting loop still reports its completion, unlike the theft of a pool
    // element.
    EXPECT_EQ(_completions, 1);
}

TEST_F(SoundFacadeTest, SpawnBehavioursReuseTheGroupsElementInTheSamePool) {
    SoundFacade& sound = StartFacade();
    const auto play = [&](std::string_view behaviour) { return sound.PlayOneShotSFX("GAME", 0.f, {}, {}, behaviour); };
    // With no GAME element in use yet, the behaviour has nothing to build on and an ordinary play
    // begins.
    AudioSource* source = play("SoundSpawnBehaviourIncreaseExistingVolume");
    StepSeconds(0.5f);
    EXPECT_EQ(play("SoundSpawnBehaviourIncreaseExistingVolume"), source);
    EXPECT_EQ(play("SoundSpawnBehaviourIncreasePitch"), source);
    // The two reuses raised the volume from the group's 0.5 to 0.6 and the pitch to 1.1. The
    // playback time shows that the sound ran on without a restart.
    EXPECT_FLOAT_EQ(source->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.1f);
    EXPECT_GT(source->PlaybackTime(), 0.4f);

    // A retrigger keeps the element but starts it afresh: the time returns to 0 and the raised
    // volume to the group's 0.5.
    EXPECT_EQ(play("SoundSpawnBehaviourRetrigger"), source);
    EXPECT_EQ(source->PlaybackTime(), 0);
    EXPECT_EQ(source->Volume(), 0.5f);
    // Reuse stays within one pool, so a loop never takes over the group's one-shot element.
    EXPECT_NE(sound.PlayLoopingSFX("GAME", 0.f, {}, {}, "SoundSpawnBehaviourRetrigger"), source);
}

TEST_F(SoundFacadeTest, AnElementRestartedByItsOwnCallbackStaysInUse) {
    SoundFacade& sound = StartFacade();
    // The callback asks for the same group again while its own element is just finishing. The
    // retrigger takes that element, so whatever is tidied up after the callback must not mark it
    // as free.
    AudioSource* source = sound.PlayOneShotSFX("GAME", 0.f, [&](const SoundFacadeSoundEffectInfo& finished) {
        sound.PlayOneShotSFX(finished.soundGroupName, 0.f, CountCompletion(), "encore", "SoundSpawnBehaviourRetrigger");
    });
    StepSeconds(1.5f);
    EXPECT_EQ(sound.GetPlayingAudioSourceByTag("encore"), source);
    // If the element had gone back to the pool, this play could take it and cut the encore off.
    EXPECT_NE(sound.PlayOneShotSFX("GUI"), source);
    StepSeconds(1);
    EXPECT_EQ(_completions, 1);
}

TEST_F(SoundFacadeTest, LoopsAreFoundAndStoppedByGroupClipTagTargetOrSource) {
    SoundFacade& sound = StartFacade();
    SceneObject& zombie = SceneObject::Create("Zombie");
    // Loops throughout the test, to show that each way of stopping hits only its own target.
    AudioSource* bystander = sound.PlayLoopingSFX("GUI");
    // A request with no clip, delayed for longer than the test lasts. The searches and stops below
    // have to cope with it.
    sound.PlayLoopingSFX("EMPTY", 100.f);
    AudioSource* voice = nullptr;
    // The lambdas capture voice by reference, so the last one stops the source of the current
    // round and not the null it starts with.
    const std::function<void()> stops[] = {
        [&] { sound.StopAllLoopingAudioByGroupName("GAME"); }, [&] { sound.StopAllLoopingAudioByClipName("Game"); },
        [&] { sound.StopAllLoopingAudioByTag("voice"); }, [&] { sound.StopAllLoopingAudioByTrackedTransform(&zombie); },
        [&] { sound.StopLoopingAudioByAudioSource(voice); }};
    for (const auto& stop : stops) {
        voice = sound.PlayLoopingSFX("GAME", &zombie, 0, nullptr, "voice");
        ASSERT_EQ(sound.GetPlayingAudioSourceByClipName("Game"), voice);
        stop();
        Step();
        EXPECT_EQ(sound.GetPlayingAudioSourceByTag("voice"), nullptr);
        EXPECT_TRUE(bystander->IsPlaying());
    }

    AudioSource* click = sound.PlayOneShotSFX("GUI");
    // Starts with an old entry, to prove that the search replaces the contents of the list.
    // One-shot sources come before looping ones in the result.
    std::vector<Ref<AudioSource>> found{voice};
    sound.GetAllPlayingAudioSourcesByClipName("Gui", found);
    EXPECT_EQ(std::vector<AudioSource*>(found.begin(), found.end()), (std::vector{click, bystander}));
    EXPECT_EQ(sound.GetPlayingAudioSourceByClipName(""), nullptr);
}

TEST_F(SoundFacadeTest, SoundsAndTheListenerFollowTheirTargetUntilItGoes) {
    SoundFacade& sound = StartFacade();
    SceneObject& player = Spawn(R"({"components": {"MakeAudioListenerFollowThisOnAwake": {}}})");
    AudioSource* source = sound.PlayLoopingSFX("GAME", &player);
    player.SetPosition({1, 2, 3});
    // One step carries the sound and the listener to the player. After the player is destroyed
    // both must stay at its last position, without touching the dead object.
    Step();
    DestroyNow(&player);
    Step();
    EXPECT_EQ(source->Object().Position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(sound.Object().FindChild("Listener")->Position(), (Vector3{1, 2, 3}));
}

TEST_F(SoundFacadeTest, OnlyTheFirstActiveListenerOfTheHighestPriorityIsOn) {
    std::vector<SceneObject*> ears;
    for (int priority : {1, 5, 5}) {
        const Json components{{"AudioListener", Json::object()}, {"AudioListenerPriority", {{"_priority", priority}}}};
        ears.push_back(&Spawn(Json{{"components", components}}.dump()));
    }
    // Spells one digit per listener in order of creation, so "010" means that only the second is
    // on.
    const auto switches = [&] {
        std::string text;
        for (SceneObject* object : ears) text += object->GetComponent<AudioListener>()->IsEnabled() ? '1' : '0';
        return text;
    };
    // Of the two listeners with priority 5 the earlier wins. Once its object is inactive the other
    // takes over, and when that one's priority component is disabled the choice falls to priority
    // 1. Each switch happens within the call, without a step.
    EXPECT_EQ(switches(), "010");
    ears[1]->SetActive(false);
    EXPECT_EQ(switches(), "001");
    ears[2]->GetComponent<AudioListenerPriority>()->SetEnabled(false);
    EXPECT_EQ(switches(), "100");

    // Held through a Ref because the component removes itself when it finds no listener; the Ref
    // then turns false, where a plain pointer would dangle.
    const Ref<AudioListenerPriority> deaf = &Make<AudioListenerPriority>();
    Step();
    EXPECT_TRUE(_log.TakeError("There is no AudioListener attached to this object"));
    EXPECT_FALSE(deaf);
}

TEST_F(SoundFacadeTest, EveryGroupOfTheGameIsHeardAndObeysTheMasterVolume) {
    Instantiate(Content::Load<SceneObject>("templates/boot/Sound"));
    ASSERT_TRUE(StepUntil(SoundFacade::_pExists));
    SoundFacade& sound = *SoundFacade::_pInstance();
    // Expects silence under a muted master first and sound after the mute is lifted. A group that
    // bypassed the master would fail the first check, and one with no audible clip the second.
    const auto expectHeard = [&](const std::string& id) {
        SoundFacade::UserMuteChannel(MASTER, true);
        EXPECT_LT(Listen(1).Peak(), 1e-4f) << id;
        SoundFacade::UserMuteChannel(MASTER, false);
        EXPECT_GT(Listen(120).Peak(), 0.02f) << id;
    };

    // Takes the group names from the template itself, so groups added there later are tested too.
    const Json fields = Content::LoadJson("templates/boot/Sound")["components"]["SoundFacade"];
    for (const Json& group : fields["_soundEffectGroups"]) {
        const std::string id = group["soundGroupName"];
        sound.PlayLoopingSFX(id);
        expectHeard(id);
        // Without this stop, the loop could still be heard in the next round and hide a silent
        // group.
        sound.StopAllLoopingAudio();
    }
    for (const Json& group : fields["_music"]) {
        const std::string id = group["musicGroupName"];
        sound.PlayMusic(id);
        expectHeard(id);
    }
}

TEST_F(SoundFacadeTest, AButtonSoundsAtTheTouchAndHoldsEveryButtonUntilItsPunchIsOver) {
    SoundFacade& sound = StartFacade();
    Time::SetScale(0);
    // The buttons use different sound groups, so the clip that plays tells which of them accepted
    // the touch.
    SceneObject& canvas = Spawn(R"({"components": {"Canvas": {}, "EventSystem": {}}, "children": [
        {"name": "Ok", "components": {"RectTransform": {"size": [200, 100], "position": [-200, 0]},
                                      "ProjectButton": {"_audioGroup": "GUI"}}},
        {"name": "Back", "components": {"RectTransform": {"size": [200, 100], "position": [200, 0]},
                                        "ProjectButton": {"_audioGroup": "GAME"}}}]})");
    ProjectButton& ok = *canvas.FindChild("Ok")->GetComponent<ProjectButton>();
    ProjectButton& back = *canvas.FindChild("Back")->GetComponent<ProjectButton>();
    std::string clicks;
    ok._OnPressed.Subscribe([&] { clicks += "ok "; });
    back._OnPressed.Subscribe([&] { clicks += "back "; });
    const auto sounding = [&](std::string_view clip) { return sound.GetPlayingAudioSourceByClipName(clip) != nullptr; };

    Touches touches;
    touches.Tap(ok);
    EXPECT_TRUE(sounding("Gui"));
    touches.Tap(back);
    EXPECT_FALSE(sounding("Game")) << "a touch during another button's punch is dropped, sound and all";
    // The sound starts with the touch, but the press is reported only after the punch, which is
    // over within the next 0.25 seconds.
    EXPECT_EQ(clicks, "");
    StepSeconds(0.25f);
    EXPECT_EQ(clicks, "ok ");

    touches.Tap(ok);
    // Hides the button in the middle of its punch. The check at the end looks only at how the text
    // ends, so it leaves open whether the hidden button still reports its press.
    ok.Object().SetActive(false);
    touches.Tap(back);
    EXPECT_TRUE(sounding("Game")) << "hiding a punching button frees the others at once";
    StepSeconds(0.25f);
    EXPECT_THAT(clicks, testing::EndsWith("back "));
}

// Leaves the start of the engine to the tests, so each Launch is a separate run of the game over
// the same stored values.
class SoundLevelsTest : public SoundFacadeTest {
    bool StartsByItself() const override { return false; }
};

TEST_F(SoundLevelsTest, SurviveARestartAndALaunchThatEndsBeforeTheyAreLoaded) {
    Launch([&] {
        StartFacade();
        SoundFacade::SetVolumeLevel(MUSIC_MASTER, 0.5f);
        SoundFacade::UserMuteChannel(SFX_GUI, true);
    });
    // This launch ends before the facade has loaded its levels. Saving on the way out would
    // overwrite the stored values with defaults.
    Launch([&] { PlaceFacade(); });
    Launch([&] {
        // The keys end in the channel's number: sfv_ holds the volume and sfm_ the player's mute,
        // with MUSIC_MASTER as 1, SFX_MASTER as 2 and SFX_GUI as 3.
        EXPECT_EQ(_engine->Store().GetFloat("sfv_1"), 0.5f);
        EXPECT_EQ(_engine->Store().GetInt("sfm_3"), 1);
        // Both values are out of range: a mute of 2 still counts as muted, and a volume of 3 is
        // brought down to 1.
        _engine->Store().SetInt("sfm_2", 2);
        _engine->Store().SetFloat("sfv_2", 3);
        StartFacade();
        EXPECT_NEAR(Decibels("MusicMasterVolume"), -6.02f, 0.01f);
        EXPECT_EQ(Decibels("SFXGUIVolume"), -80);
        // The mute and the level are kept apart, so a muted channel still reports the volume it
        // will return to.
        EXPECT_EQ(SoundFacade::GetVolumeLevel(SFX_GUI), 1);
        EXPECT_TRUE(SoundFacade::IsChannelMutedByUser(SFX_MASTER));
        EXPECT_EQ(SoundFacade::GetVolumeLevel(SFX_MASTER), 1);
    });
}

TEST_F(SoundLevelsTest, AnUnreadableLevelLeavesTheChannelAsItWasAndIsKept) {
    Launch([&] {
        _engine->Store().SetString("sfv_1", "loud");
        _engine->Store().SetString("sfm_1", "no");
        StartFacade();
        // Text that cannot be read as a number leaves the default in force, here full volume and
        // no mute.
        EXPECT_EQ(SoundFacade::GetVolumeLevel(MUSIC_MASTER), 1);
        EXPECT_FALSE(SoundFacade::IsChannelMutedByUser(MUSIC_MASTER));
        // The unreadable text is kept under a key of its own, so nothing the player had stored is
        // lost.
        EXPECT_EQ(_engine->Store().GetString("sfv_1_Unreadable"), "loud");
        EXPECT_EQ(_engine->Store().GetString("sfm_1_Unreadable"), "no");
        EXPECT_TRUE(_log.TakeError("sfv_1 holds the text \"loud\", which is no number"));
        EXPECT_TRUE(_log.TakeError("sfm_1 holds the text \"no\", which is no integer"));
    });
}

}  // namespace
