#pragma once

#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "support/GameTest.h"
#include "support/Touches.h"

class Player;

/// Launches of the whole game, with the shipped front end, character select and home base, played by touch.
///
/// The tutorial mission is a small one. Its player starts at the origin, with no zombie about. Survivors
/// wait 6, 12 and 18 ahead (the first talks), and then come the home base at 24 and the warehouse at 30.
class CampFixture : public GameTest {
protected:
    void SetUp() override;
    bool StartsByItself() const override { return false; }

    /// A launch that starts as the app does. `body` runs once the front end has led to `scene`.
    void PlayFrom(const std::string& scene, const std::function<void()>& body, Ending ending = Ending::Quit);
    /// A launch that stops before the front end.
    void PlayBare(const std::function<void()>& body);
    /// Stores a player who has chosen the sheriff's look and finished the tutorial, and then `change`.
    void Settle(const std::function<void()>& change = nullptr);

    static bool Shows(std::string_view screen);
    static SceneObject& Part(std::string_view screen, std::string_view name);
    static Player& ThePlayer();
    static void AddSurvivors(int firstLook, int count);
    static void AddItem(const std::string& name, int amount);

    /// Taps as soon as it can be tapped, and waits for the click.
    void Press(std::string_view screen, std::string_view button);
    /// In a straight line by the left stick, until there or until the stick is taken away.
    void WalkTo(float x, float z);
    void TapScreen();
    void TapThroughDialogue();

    std::optional<Touches> _hands;
};
