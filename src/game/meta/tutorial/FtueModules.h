#pragma once

#include "game/meta/tutorial/FtueModuleBase.h"

class DialogueHandler;

/// A module whose milestone is the end of someone's dialogue.
class FtueDialogueModule : public FtueModuleBase {
protected:
    void ListenTo(DialogueHandler& speaker);
    /// Also ends when the speaker is gone.
    Routine AwaitDialogue();

private:
    void StopListening() override;

    Ref<DialogueHandler> _speaker;
    bool _isDialogueComplete = false;
};

/// The player's opening words.
class FtueModulePlayerStart : public FtueDialogueModule {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[FtueModulePlayerStart] ";

    eModuleType _pModuleType() const override { return eModuleType::PLAYER_START; }

private:
    Routine AwaitMilestone() override;
};

/// The first survivor stands still until the player has heard them out, and is rescued then.
class FtueModuleRescueFirstSurvivor : public FtueDialogueModule {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[FtueModuleRescueFirstSurvivor] ";

    eModuleType _pModuleType() const override { return eModuleType::RESCUE_FIRST_SURVIVOR; }

private:
    Routine AwaitMilestone() override;
};

class FtueModuleRescueAllSurvivors : public FtueModuleBase {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[FtueModuleRescueAllSurvivors] ";

    eModuleType _pModuleType() const override { return eModuleType::RESCUE_ALL_SURVIVORS; }

private:
    Routine AwaitMilestone() override;
};

class FtueModuleReachHomeBase : public FtueModuleBase {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[FtueModuleReachHomeBase] ";

    eModuleType _pModuleType() const override { return eModuleType::REACH_HOME_BASE; }
    void Start() override;

private:
    Routine AwaitMilestone() override;
    void StopListening() override;

    bool _hasReachedHomeBase = false;
};

/// Despite its name, waits for the whole mission.
class FtueModuleKillAllZombies : public FtueModuleBase {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[FtueModuleKillAllZombies] ";

    eModuleType _pModuleType() const override { return eModuleType::KILL_ALL_ZOMBIES; }

private:
    Routine AwaitMilestone() override;
};
