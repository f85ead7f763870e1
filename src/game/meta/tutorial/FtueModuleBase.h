#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

class ProjectButton;
template <class E>
class EnumBuilder;

/// One milestone of the tutorial mission. A module waits for it, and tells the controller.
class FtueModuleBase {
public:
    /// The saved record holds these as numbers, and analytics as names.
    enum class eModuleType {
        NULL_ = -1,
        PLAYER_START,
        RESCUE_FIRST_SURVIVOR,
        RESCUE_ALL_SURVIVORS,
        REACH_HOME_BASE,
        KILL_ALL_ZOMBIES,
        NUM_MODULE_TYPES,
    };

    static bool _pIsRunning() { return _sIsRunning; }
    static void _pIsRunning(bool value) { _sIsRunning = value; }
    static inline Event<eModuleType> _OnFtueModuleStart;
    static inline Event<eModuleType> _OnFtueModuleFinish;

    virtual ~FtueModuleBase() = default;

    virtual eModuleType _pModuleType() const = 0;
    virtual void Initialise() = 0;
    virtual bool CanStart() const = 0;
    virtual void Start();
    virtual void Finish();
    virtual void ForceFinish();

    bool HasMinStartRequirements() const { return true; }
    bool IsAnyDependentModuleWaitingToStart() const;

    static void EnableAllButtons();
    static void DisableAllButtons();
    static void DisableAllButtonsExcept(const std::vector<std::string>& ids);
    static void DisableAllButtonsExcept(const std::vector<ProjectButton*>& buttons);

private:
    static inline bool _sIsRunning = false;
};

void Describe(EnumBuilder<FtueModuleBase::eModuleType>& type);
