#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"

/// The real game at 1280x720 on a fixed step, with an offscreen window, in an empty data folder of its own.
class RunningGame {
public:
    RunningGame();
    ~RunningGame();

    void Step(int frames = 1);
    /// Throws when the condition takes too long.
    void StepUntil(const std::function<bool()>& condition);
    void StepUntilIn(std::string_view scene);

    /// From character select to the home base, as a player who has finished the tutorial and has a full team.
    void SkipToHomeBase();
    void EnterMission(std::string_view scene);
    void LeaveMission();

    /// The longest frame so far in which a scene was loaded.
    double SlowestLoadMilliseconds() const { return _slowestLoad; }

private:
    std::filesystem::path _folder;
    std::unique_ptr<Engine> _engine;
    bool _hasLoadedInFrame = false;
    double _slowestLoad = 0;
};
