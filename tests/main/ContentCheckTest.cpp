/*
 * Plants faults in the content and expects CheckContent to report them in lines that hold certain
 * words. Patch changes a shipped file or starts a new one, and AddMission builds a scene and its
 * mission from short pieces of JSON. A test writes its files first and then runs the check, which
 * returns the mistakes as a list of lines; the settings test does so twice, because one bad file
 * hides another. Some tests also look for silence, so that missions without a fault bring no line.
 */
#include "main/check/ContentCheck.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/core/Text.h"
#include "engine/platform/BuildPaths.h"
#include "support/EngineTest.h"
#include "support/JsonCorpus.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

/// A JSON merge patch to a shipped file, or the whole of a new one, and words of the line that must report it.
struct Fault {
    // Has no extension, since Patch appends .json. A later fault may name the same path again to
    // build on the earlier patch.
    std::string path;
    std::string patch;
    // ExpectFound looks for these words in any line, whatever file it names, so they should not
    // also fit the line of another fault.
    std::string words;
};

/// The same for a mission of its own, on a field whose north is fenced off but for a gate at (0, 0, 6).
struct MissionFault {
    // Scene entries that each end in a comma, as Put writes them. Empty text leaves the field as
    // it is.
    std::string objects;
    // Steps with commas between them but none at the end, as they fill an array by themselves.
    std::string steps;
    std::string words;
};

// The fence runs along z = 6 in two rows of ten pieces, 4 apart: x = -40 to -4 and x = 4 to 40,
// which leaves x = 0 open. Wood and ammunition lie south of it at z = 0 and the location north at
// z = 18, so whatever stands in the gap decides whether a player gets there. OBJECTS comes before
// the other entries, hence the closing comma of the inserted text.
constexpr char kField[] = R"({"objects": [OBJECTS
    {"template": "templates/world/MissionRig", "overrides": {
        "Navigation": {"position": [0, 0, 8], "components": {"NavMeshSurface": {"_size": [20, 20, 28]}}}}},
    {"template": "templates/props/Ground"},
    {"template": "templates/props/FenceChain", "at": [[-40, 0, 6], [4, 0, 6]], "repeat": {"count": 10, "step": [4, 0, 0]}},
    {"template": "templates/world/Ammo", "position": [6, 0, 0]},
    {"template": "templates/world/Wood", "position": [-6, 0, 0]},
    {"template": "templates/world/Location", "position": [0, 0, 18]}]})";

std::string Gather(int wood) {
    return fmt::format(R"({{"_type": "GATHER_RESOURCES", "_resources": ["WOOD", {}]}})", wood);
}

// The change to phase TWO counts for the step after this one. A gate that waits for TWO is still
// shut while these objectives are open, which the mission cases below rely on.
std::string StepOf(const std::string& objectives) {
    return fmt::format(R"({{"_objectives": [{}], "_changeZombiePhaseTo": "TWO"}})", objectives);
}

// Put("world/Wood", 3, 0) gives an entry at [3, 0, 0] with "active": true and a comma after it, so
// that calls can be joined with +. A comma also stands before the last argument, which therefore
// must not be empty.
std::string Put(std::string_view what, int x, int z, std::string_view more = R"("active": true)") {
    return fmt::format(R"({{"template": "templates/{}", "position": [{}, 0, {}], {}}},)", what, x, z, more);
}

class ContentCheckTest : public EngineTest {
protected:
    void Patch(const std::string& path, const std::string& patch) {
        const auto file = Content::FindFile(path, ".json");
        // Without a file at the path the patch is merged into an empty object and so becomes the
        // whole file.
        Json json = file ? ParseJson(Content::ReadFile(*file)) : Json::object();
        // A merge patch removes a member set to null and replaces an array whole: {"events": null}
        // drops the events, a list of one row drops all the other rows, and {} changes nothing.
        json.merge_patch(ParseJson(patch));
        WriteContent(path + ".json", json.dump());
    }

    void AddMission(const std::string& name, const std::string& objects, const std::string& steps) {
        std::string scene = kField;
        // The 7 is the length of OBJECTS. The search minds the case, so it passes over the
        // "objects" key in front of it.
        WriteContent("scenes/" + name + ".json", scene.replace(scene.find("OBJECTS"), 7, objects));
        // One name serves as file name, id and scene, so a line about the mission or its scene can
        // be traced to its case.
        Patch("data/missions/" + name,
              fmt::format(R"({{"type": "Mission", "_id": "{0}", "_scene": "{0}", "_missionSteps": [{1}]}})", name,
                          steps));
    }

    /// Whether the line begins with a file of the content, as every line must.
    static bool NamesItsFile(const std::string& mistake) {
        // Cuts at the first ": ", so "sounds/Buzz.json: layer 1: wave" gives sounds/Buzz.json,
        // which is then looked up as sounds/Buzz with the extension .json.
        const std::filesystem::path file = mistake.substr(0, mistake.find(": "));
        const std::string stem = std::filesystem::path(file).replace_extension().generic_string();
        return file.has_extension() && Content::FindFile(stem, file.extension().string()).has_value();
    }

    /// One check finds them all, as loading the content is what takes the time.
    void ExpectFound(const std::vector<Fault>& faults) {
        for (const Fault& fault : faults) Patch(fault.path, fault.patch);
        const std::vector<std::string> mistakes = CheckContent();
        // Further lines are allowed, because one patch can cause several mistakes.
        for (const Fault& fault : faults) EXPECT_THAT(mistakes, Contains(HasSubstr(fault.words)));
    }
};

TEST_F(ContentCheckTest, AFileThatCannotBeLoadedIsNamedThoughNothingUsesIt) {
    // These two are not JSON and cannot go through Patch. Their entries in the list below only add
    // an empty .json file of the same name and carry the words to look for.
    WriteContent("sprites/Broken.svg", "<svg");
    WriteContent("sounds/Broken.wav", "RIFF");
    ExpectFound({
        {"models/Broken", R"({"parts": [{"box": 1, "color": "mauve"}]})", "models/Broken.json"},
        {"materials/Broken", R"({"shader": "Velvet"})", "materials/Broken.json"},
        {"particles/Broken", R"({"emitters": [{"shape": "Heart"}]})", "particles/Broken.json"},
        {"clips/Broken", R"({"length": "long"})", "clips/Broken.json"},
        {"animators/Broken", R"({"layers": [{"clip": "clips/None"}]})", "animators/Broken.json"},
        {"templates/Broken", R"({"components": {"Teleporter": {}}})", "templates/Broken.json"},
        {"data/Broken", R"({"type": "Mission", "_reward": 1})", "data/Broken.json"},
        {"scenes/Broken", R"({"objects": [{"template": "templates/None"}]})", "scenes/Broken.json"},
        {"sprites/Broken", "{}", "sprites/Broken.svg"},
        {"sounds/Broken", "{}", "sounds/Broken.wav"},
    });
}

TEST_F(ContentCheckTest, ContentThatLoadsButBreaksARuleIsRejected) {
    // The change is one more JSON member, such as a layer or overrides, set beside the name of the
    // shipped template that it alters.
    const auto variant = [](std::string_view base, std::string_view change) {
        return fmt::format(R"({{"template": "templates/{}", {}}})", base, change);
    };
    const std::string survivorsToo = R"({"components": {"InteractionTrigger": {"_survivorInteraction": true}}})";
    // All these patches are in place together, so each must leave the others' mistakes visible.
    // Where a path comes back with {}, as data/areas/Power does, the second entry adds no fault:
    // it expects another line that the patches already made must cause.
    ExpectFound({
        {"data/items/Copy", R"({"type": "InventoryItemData", "_name": "No id"})", "_id is missing"},
        {"data/Noon", R"({"type": "TimeOfDayData", "_id": "noon"})", "looks for its lighting in"},
        {"resources/TimeOfDay/Day", R"({"_changeLighting": false})", "must carry lighting"},
        {"resources/TimeOfDay/Dusk", R"({"_activateOnPhase": null})", "_activateOnPhase of NOT_SET"},
        {"templates/A", variant("world/Door", R"("overrides": {"Area": )" + survivorsToo + "}"), "the player only"},
        {"templates/B", variant("world/Door", R"("overrides": {"Closer": {"position": [0, 0, 2]}})"),
         "beyond its door"},
        {"templates/C",
         variant("world/Door",
                 R"("components": {"Door": {"_interactiveOnPhase": "TWO", "_interactAreaPfx": "./Lock"}})"),
         "trigger under _interactAreaPfx"},
        {"templates/D", variant("world/Barrel", R"("layer": "Default")"), "in the layer Barrel"},
        {"templates/E", variant("zombies/Basic", R"("tag": "Prop")"), "needs the tag Zombie"},
        {"templates/F", variant("zombies/Basic", R"("layer": "UI")"), "not in the _hitMask"},
        {"templates/G", variant("characters/Player", R"("layer": "Default")"), "stops bullets"},
        {"templates/H", R"({"components": {"PrefabPool": {"_prefabs": [["templates/zombies/Tank", 1]]}}})",
         "must grow"},
        {"data/characters/ZombieFast", R"({"_attackRange": 5})", "_attackRange of at most 4.25"},
        {"clips/zombie/Smash", R"({"events": null})", "ZombieTank.json: no clip raises OnZombieAttack"},
        {"data/GameData", R"({"_zombieBonus": [["BASIC", 5, 2]]})", "no row for TANK"},
        {"data/GameData", R"({"_missionTimeBonus": [[60, 10]]})", "must ascend from 0"},
        {"data/areas/Power", R"({"_upgradeData": [[1, 2, [["WOOD", 1]]]]})", "must need base level 1"},
        {"data/areas/Power", "{}", "_upgrades needs 2 visuals"},
        {"data/areas/Medical", R"({"_upgradeData": [[99, 1, [["FOOD", 1]]]]})", "costs food"},
        {"data/areas/Medical", "{}", "needs player level 99"},
        {"data/missions/MissionPool", R"({"_missions": ["data/missions/Ftue", "data/missions/Yard"]})",
         "costs FUEL, which no mission yields"},
        {"data/missions/MissionPool", "{}", "the first mission pays for no upgrade"},
        {"data/missions/Ftue", R"({"_missionSteps": [{"_objectives": [{"_numSurvivors": 3}]}]})", "then one more step"},
        {"data/missions/Yard", R"({"_scene": "", "_missionSteps": []})", "there is no scene"},
        {"data/events/OpenMissionSelect", R"({"_listeners": []})", "opens mission select"},
        {"clips/ui/FtueIntro", R"({"loop": true})", "needs a clip that ends"},
        {"clips/ui/BloodSplat", R"({"events": null})", "ends its flow with OnTweenComplete"},
        {"templates/ui/overlays/ScreenOverlayTakeDamage", R"({"components": {"Animation": {"_unscaledTime": false}}})",
         "needs _unscaledTime"},
        {"data/weapons/Pistol", R"({"_maxAmmo": 7})", "needs 7 _slots"},
        {"data/weapons/Pistol", R"({"_fireSfx": "BANG"})", "no sound group BANG"},
        {"templates/boot/Sound", R"({"components": {"SoundFacade": {"_music": []}}})", "music group MUSIC_MISSION"},
        {"templates/boot/Sound", R"({"components": {"SoundFacade": {"_loopingPoolSize": 8}}})", "_loopingPoolSize"},
    });
}

TEST_F(ContentCheckTest, AMissionThatMayNotBeFinishableIsRejected) {
    const std::string goHome = R"({"_type": "REACH_LOCATION"})";
    const std::string woodThenHome = StepOf(Gather(1)) + ',' + StepOf(goHome);
    // Stands in the gap of the fence and keeps the north closed during the first step, since it
    // reacts only from phase TWO on.
    const std::string phaseGate = Put("world/Gate", 0, 6, R"("components": {"Door": {"_interactiveOnPhase": "TWO"}})");
    // With its Closer active this gate shuts behind the player, so the check counts what lies
    // beyond it. The field's own wood and ammunition at z = 0 are then out of reach.
    const std::string shuttingGate = Put("world/Gate", 0, 6, R"("overrides": {"Closer": {"active": true}})");
    // Three zombies at an interval of 5 are too slow to pass as one quick wave; the single zombie
    // at 0.5 in waveAtHome passes.
    const std::string slowSpawner = Put("zombies/Spawner", 0, 0, R"("components": {"ZombieSpawner": {"_id": "slow",
        "_spawnWaves": [{"_amount": 3, "_interval": 5, "_spawnPoints": ["."]}]}})");
    // A wave at the place that the step before leads to, which a player comes to only on arriving there when its
    // trigger lies within the place's.
    const auto waveAtHome = [](std::string_view id, float size) {
        // The spawner shares the position (0, 0, 18) with the field's location, so the size alone
        // decides which trigger reaches further out.
        return Put("zombies/Spawner", 0, 18,
                   fmt::format(R"("components": {{"ZombieSpawner": {{"_id": "{0}",
            "_spawnWaves": [{{"_amount": 1, "_interval": 0.5, "_spawnPoints": ["."]}}]}}}},
            "overrides": {{"Trigger": {{"components": {{"BoxCollider": {{"_size": [{1}, 3, {1}]}}}}}}}})",
                               id, size));
    };
    const auto homeThenWave = [](std::string_view id) {
        return fmt::format(R"({{"_objectives": [{{"_type": "REACH_LOCATION"}}]}},
            {{"_objectives": [{{"_type": "KILL_SPAWNER_ZOMBIES", "_spawnerId": "{}"}}]}})",
                           id);
    };
    // Positions decide many of these cases. Wood at (3, 12) lies north of the fence: the piece at
    // (-6, 0) is enough for Gather(1), yet the step also pins the one behind the shut gate. Two
    // pieces against a need of one leave 2 - 1 = 1 pinned while the wave objective keeps the step
    // open. Ammunition at (5, 12) limits the first shutting gate case to the wood; the next case
    // leaves it out and finds none beyond the gate. Survivors at (3, 1) and (1, 3) share an id
    // although their coordinates are swapped.
    const std::vector<MissionFault> faults{
        {"", StepOf(R"({"_type": "RAID"})"), "nothing completes a RAID"},
        {"", StepOf(""), "without objectives"},
        {"", StepOf(Gather(2)), "needs 2, and the scene has 1"},
        {"", StepOf(goHome) + ',' + StepOf(goHome), "two steps in a row"},
        {"", StepOf(Gather(1) + ',' + goHome), "its pins point at two kinds of thing"},
        {Put("world/Wood", 3, 0) + waveAtHome("after", 2),
         StepOf(Gather(1) + R"(, {"_type": "KILL_SPAWNER_ZOMBIES", "_spawnerId": "after"})"),
         "1 more than it needs keep their pins"},
        {phaseGate + Put("world/Wood", 3, 12), StepOf(Gather(1)), "pins it, and it cannot be reached in that step"},
        {Put("characters/Survivor", 3, 0), StepOf(R"({"_numSurvivors": 1})"), "no survivor to spare"},
        {slowSpawner, StepOf(R"({"_type": "KILL_SPAWNER_ZOMBIES", "_spawnerId": "slow"})"), "one quick wave"},
        {Put("world/Gate", 0, 6), woodThenHome, "can be done before its step"},
        {waveAtHome("wide", 3), homeThenWave("wide"), "can be done before its step"},
        {Put("props/FenceChain", 0, 6), woodThenHome, "needs 1, and 0 can be reached"},
        {phaseGate, StepOf(goHome), "needs 1, and 0 can be reached"},
        {Put("world/GateKeycard", 0, 6) + Put("world/Keycard", 5, 12), StepOf(goHome), "0 can be reached"},
        {shuttingGate + Put("world/Ammo", 5, 12), StepOf(Gather(1)), "0 can be reached beyond the door that shuts"},
        {shuttingGate, StepOf(goHome), "no respawning ammunition"},
        {Put("world/Metal", 60, 0), StepOf(goHome), "cannot be reached in any step"},
        {Put("world/Metal", 1, 10) + Put("world/MusicCue", 1, 10), StepOf(goHome), "shares the id \"1010\""},
        {Put("characters/Survivor", 3, 1) + Put("characters/Survivor", 1, 3), StepOf(goHome), "shares the id \"1003\""},
        {Put("world/Metal", 2, 2, R"("active": false)"), StepOf(goHome), "must be active at the start"},
    };
    // The extension keeps the names apart: "Faulty1" would also be found in Faulty10.json, but
    // "Faulty1.json" is not.
    const auto nameOf = [](size_t index) { return fmt::format("Faulty{}.json", index); };
    for (size_t i = 0; i < faults.size(); ++i)
        AddMission(fmt::format("Faulty{}", i), faults[i].objects, faults[i].steps);
    // The same gate as in the faulty cases, but here the first step needs only the wood south of
    // it, and the phase has changed before the second step leads north.
    AddMission("Sound1", phaseGate, woodThenHome);
    // The keycard at z = 2 lies on the near side of its gate at z = 6, unlike the one at z = 12 in
    // the faulty case.
    AddMission("Sound2", Put("world/GateKeycard", 0, 6) + Put("world/Keycard", 3, 2), StepOf(goHome));
    // A trigger of 2.6 still lies within the location's own, while the 3 of the "wide" case does
    // not, so the limit is somewhere between them.
    AddMission("Sound3", waveAtHome("within", 2.6f), homeThenWave("within"));

    const std::vector<std::string> mistakes = CheckContent();
    for (size_t i = 0; i < faults.size(); ++i) {
        // Both parts must stand in the same line, or the words of one mission could cover for
        // another.
        EXPECT_THAT(mistakes, Contains(AllOf(HasSubstr(nameOf(i)), HasSubstr(faults[i].words))));
    }
    // Neither the Sound missions nor the shipped content may bring a line of their own.
    EXPECT_THAT(mistakes, testing::Each(HasSubstr("Faulty")));
}

TEST_F(ContentCheckTest, TheSettingsAndTheSoundRecipesAreReadToo) {
    WriteContent("settings/Online.json", "{");
    WriteContent("settings/Physics.json", R"({"gravity": "down"})");
    // An object where a list is expected. While the layers are broken the fault in Physics.json
    // stays unreported, so it takes two checks to see both.
    WriteContent("settings/Layers.json", R"({"Default": 0})");
    WriteContent("sounds/Broken.json", "{");
    WriteContent("sounds/Buzz.json", R"({"seconds": 1, "layers": [{"wave": "buzz"}]})");
    WriteContent("sounds/Loud.json", R"({"seconds": 1, "peak": 3, "layers": []})");
    const std::vector<std::string> recipes{"sounds/Broken.json: parse error",
                                           "sounds/Buzz.json: layer 1: wave: unknown name \"buzz\"",
                                           "sounds/Loud.json: a peak above 0 dB would clip"};
    const std::vector<std::string> first = CheckContent();
    EXPECT_THAT(first, Contains(StartsWith("settings/Layers.json: expected a list")));
    EXPECT_THAT(first, testing::Not(Contains(StartsWith("settings/Physics.json")))) << "read with the layers";
    for (const std::string& words : recipes) EXPECT_THAT(first, Contains(StartsWith(words)));

    // Puts the shipped layers back, which lets the second check get as far as the gravity.
    WriteContent("settings/Layers.json", Content::ReadFile(BuildPaths::Content() / "settings/Layers.json"));
    const std::vector<std::string> then = CheckContent();
    for (const char* words : {"settings/Online.json: parse error", "settings/Physics.json: gravity: "}) {
        EXPECT_THAT(then, Contains(StartsWith(words)));
    }
    EXPECT_THAT(then, testing::Each(testing::Truly(NamesItsFile)));
}

TEST_F(ContentCheckTest, TheParserCorpusAndHostileNamesAreEachReportedWholeAndByFile) {
    std::vector<std::string> refused, parsed;
    for (const JsonCorpus::Text& text : JsonCorpus::Texts()) {
        // The number is the text's index, taken from its address. That works only as long as
        // Texts() returns the same storage at each call.
        const std::string file = fmt::format("data/corpus/Text{}.json", &text - JsonCorpus::Texts().data());
        WriteContent(file, text.json);
        // A text with a verdict other than these two goes into neither list, but its file is
        // written and any line about it must still pass the last loop.
        if (text.verdict == JsonCorpus::Verdict::IsRefused) refused.push_back(file);
        if (text.verdict == JsonCorpus::Verdict::Parses) parsed.push_back(file);
    }
    std::vector<std::pair<std::string, std::string>> named;
    std::vector<std::string> malformed;
    for (const JsonCorpus::Trouble& trouble : JsonCorpus::TroubleStrings()) {
        // Exactly one of the two lists grows in each round, so the sum of their sizes is a fresh
        // number every time.
        const std::string file = fmt::format("templates/hostile/Named{}.json", named.size() + malformed.size());
        if (trouble.isValidUtf8) {
            // The name must be stored before the next statement, which reads it back through
            // named.back() and lets Json escape it.
            named.emplace_back(file, "templates/" + trouble.text);
            WriteContent(file,
                         fmt::format(R"({{"children": [{{"template": {}}}]}})", Json(named.back().second).dump()));
        } else {
            malformed.push_back(file);
            // Json's dump throws on invalid UTF-8, so this text is put between the quotes as raw
            // bytes. What the parser makes of it is left open, and only the file name is expected
            // below.
            WriteContent(file, R"({"children": [{"template": "templates/)" + trouble.text + R"("}]})");
        }
    }

    const std::vector<std::string> mistakes = CheckContent();
    for (const std::string& file : refused) EXPECT_THAT(mistakes, Contains(StartsWith(file + ": parse error")));
    // These texts may still be refused as data files, but not for their syntax.
    for (const std::string& file : parsed) {
        EXPECT_THAT(mistakes, testing::Not(Contains(StartsWith(file + ": parse error"))));
    }
    for (const auto& [file, name] : named) {
        // The line must show the name in its printable form and uncut, so the expected text goes
        // through the same function.
        const std::string whole = Text::Printable(name);
        EXPECT_THAT(mistakes, Contains(AllOf(StartsWith(file + ": "), HasSubstr(whole)))) << whole;
    }
    for (const std::string& file : malformed) EXPECT_THAT(mistakes, Contains(StartsWith(file + ": ")));
    for (const std::string& mistake : mistakes) {
        EXPECT_TRUE(NamesItsFile(mistake)) << mistake;
        // Holds when Printable finds nothing to change in a line. As the lines already contain
        // printable forms of names, Printable has to leave its own output as it is.
        EXPECT_EQ(mistake, Text::Printable(mistake)) << "a character that could hide or cut the line";
    }
}

}  // namespace
