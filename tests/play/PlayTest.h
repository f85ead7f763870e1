#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bot/Bot.h"
#include "engine/core/Json.h"
#include "support/GameTest.h"

/// The whole game in the hands of a `Bot`, from an empty data folder. Each `Launch` is one run of the app.
class PlayTest : public GameTest {
protected:
    bool StartsByItself() const override { return false; }
    void Boot() override;

    /// Until the bot is done or `until` holds. Fails, with the bot's account, when it is stuck or an error is logged.
    testing::AssertionResult Play(Bot& bot, const std::function<bool()>& until = nullptr);
    /// Lets a bot of its own do that, and prints how its missions went.
    testing::AssertionResult Play(Agenda agenda, const std::function<bool()>& until = nullptr);

    /// Every mission, the later ones with companions; every upgrade that they pay for; a new look.
    static Agenda WholeGame();

    /// Marks the tutorial as done in a new save, which then starts in the home base.
    void SkipTutorial();

    static bool IsIn(std::string_view scene) { return Scenes::Active().Name() == scene; }
    /// More zombies are about than one who stands still can hold off.
    static bool IsBesieged();
    static bool IsShowing(std::string_view screen);
    /// A button or a slider's row on a screen or a layer.
    static SceneObject& Control(std::string_view screen, std::string_view name);
    /// Waits for the screen, taps its button, and waits for the click.
    void Press(std::string_view screen, std::string_view button);

    /// A record as it lies on the disk; null when there is none.
    Json Stored(std::string_view key) const;
    /// One parameter of each custom analytics event of this name so far.
    std::vector<std::string> Reported(std::string_view event, std::string_view parameter) const;
};
