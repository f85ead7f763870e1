#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Decides from the player's progress where a start lands.
class FrontEndController : public Component {
public:
    static constexpr char CURRENT_MISSION_SAVE_KEY[] = "FeCCmSk";

    /// Replaces the loaded scene, behind the loading screen.
    static void LoadScene(const std::string& sceneName);

private:
    void OnCreate() override;
};
