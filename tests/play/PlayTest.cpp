/*
 * Steps the game while a bot plays it, and lets tests look at what came of it: screens and zombies
 * in the running scene, the save database and the analytics log on the disk. `Press` builds on
 * `IsShowing` and `Control`: it waits for the screen first, because `Control` follows its pointers
 * at once and needs both the screen and the named object to be there.
 */
#include "play/PlayTest.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/startup/Facades.h"
#include "engine/platform/KeyValueStore.h"
#include "game/characters/zombies/Zombie.h"
#include "game/meta/tutorial/FtueController.h"
#include "presentation/screens/ScreenFacade.h"
#include "support/Touches.h"

namespace {

constexpr float kClickSeconds = 0.5f;
constexpr int kSiege = 25;

}  // namespace

void PlayTest::Boot() {
    GameTest::Boot();
    StartGame();
}

testing::AssertionResult PlayTest::Play(Bot& bot, const std::function<bool()>& until) {
    do {
        if (bot.IsStuck()) return testing::AssertionFailure() << "The bot is stuck.\n" << bot.Account();
        if (const auto errors = _log.Errors(); !errors.empty()) {
            return testing::AssertionFailure() << "An error was logged: " << errors.front() << '\n' << bot.Account();
        }
        bot.Act();
        Step();
        // Asked before `IsDone`, so a moment that comes in the bot's last step still counts.
        // Without `until`, success is the bot being done.
        if (until && until()) return testing::AssertionSuccess();
    } while (!bot.IsDone());
    if (until) return testing::AssertionFailure() << "The bot was done before the awaited moment.\n" << bot.Account();
    return testing::AssertionSuccess();
}

testing::AssertionResult PlayTest::Play(Agenda agenda, const std::function<bool()>& until) {
    Bot bot(std::move(agenda));
    const testing::AssertionResult result = Play(bot, until);
    for (const MissionReport& report : bot.Reports()) fmt::print("{}\n", report.ToString());
    bot.Rest();
    Step();
    return result;
}

Agenda PlayTest::WholeGame() {
    return {.outings = {{"MissionYard"}, {"MissionClinic", 1}, {"MissionDepot", 2}},
            .buysUpgrades = true,
            .changesLook = true};
}

void PlayTest::SkipTutorial() {
    ASSERT_TRUE(StepUntilIn("CharacterSelect"));
    FtueController::CompleteAll();
}

bool PlayTest::IsBesieged() {
    const auto isAlive = [](const Zombie* zombie) { return zombie && !zombie->_pIsDead(); };
    return std::ranges::count_if(Zombie::_pAllZombies(), isAlive) >= kSiege;
}

bool PlayTest::IsShowing(std::string_view screen) {
    const ScreenFacade* screens = Facades<ScreenFacade>::Instance();
    const ScreenBase* found = screens ? screens->FindScreen(screen) : nullptr;
    // A screen that is still tweening does not count, so `Press` holds its tap until the screen
    // has come to rest.
    return found && found->_pIsShowing() && !found->_pIsTweening();
}

SceneObject& PlayTest::Control(std::string_view screen, std::string_view name) {
    return *Facades<ScreenFacade>::Instance()->FindScreen(screen)->Object().FindDescendant(name);
}

void PlayTest::Press(std::string_view screen, std::string_view button) {
    ASSERT_TRUE(StepUntil([&] { return IsShowing(screen); })) << screen << " does not show.";
    Touches().Tap(Control(screen, button));
    StepSeconds(kClickSeconds);
}

Json PlayTest::Stored(std::string_view key) const {
    const std::string text = KeyValueStore(DataPath() / "save.sqlite3").GetString(key);
    return text.empty() ? Json() : Json::parse(text);
}

std::vector<std::string> PlayTest::Reported(std::string_view event, std::string_view parameter) const {
    // The leading semicolon, also put before the whole list below, lets the first parameter match
    // and keeps `level` from matching the end of a longer name. `level=A;time=9` becomes
    // `;level=A;time=9`, and the two cuts leave `A`. Every event of this name has to carry the
    // parameter, since `substr` throws when the label is not found.
    const std::string label = fmt::format(";{}=", parameter);
    std::vector<std::string> values;
    std::ifstream lines(DataPath() / "analytics.jsonl");
    for (std::string line; std::getline(lines, line);) {
        const Json call = Json::parse(line);
        if (call.at("call") != "custom" || call.at("name") != event) continue;
        const std::string parameters = ';' + call.at("value").get<std::string>();
        const std::string rest = parameters.substr(parameters.find(label)).substr(label.size());
        values.push_back(rest.substr(0, rest.find(';')));
    }
    return values;
}
