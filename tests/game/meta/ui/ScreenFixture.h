#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "presentation/screens/ScreenBase.h"
#include "support/GameTest.h"
#include "support/Touches.h"

class InventoryItemData;

/// The real game with its real screens, over a bare home base and a bare mission scene.
///
/// Mission select lists "Timber Run", two more and a locked one. The first has three steps: gather 3 wood and rescue 2;
/// reach the warehouse; reach the home base.
class ScreenFixture : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void GoHome(int survivors = 0);
    /// By touch, from the home base, with its first `companions` survivors.
    void StartMission(int companions = 0);
    void OpenLoadout();

    static ScreenBase& Screen(std::string_view name);
    /// The screen, not a layer, that is in front.
    static std::string CurrentScreen();
    /// The first step of the path may lie at any depth.
    static SceneObject& Part(std::string_view screen, std::string_view path);
    /// Of every visible label on or below the object.
    static std::vector<std::string> Texts(const SceneObject& object);
    static InventoryItemData* Item(const std::string& name);

    /// Taps, and waits for the button's punch and the next screen's entrance.
    void Press(const SceneObject& button);
    void Press(std::string_view screen, std::string_view path) { Press(Part(screen, path)); }

    std::optional<Touches> _hands;
};
