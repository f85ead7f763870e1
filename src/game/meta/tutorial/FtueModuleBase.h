#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

class ProjectButton;
template <class E>
class EnumBuilder;

/// One milestone of the tutorial mission. A module waits for it, and tells the controller.
class FtueModuleBase : public std::enable_shared_from_this<FtueModuleBase> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[FtueModuleBase] ";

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
    virtual void Initialise() {}
    /// In the tutorial scene, once the module before this one is complete.
    virtual bool CanStart() const;
    virtual void Start();
    virtual void Finish();
    virtual void ForceFinish() { Finish(); }
    /// Stops waiting, and stays incomplete.
    void Cancel();

    bool HasMinStartRequirements() const { return true; }
    bool IsAnyDependentModuleWaitingToStart() const;

    static void EnableAllButtons();
    static void DisableAllButtons();
    static void DisableAllButtonsExcept(std::span<const std::string> ids);
    static void DisableAllButtonsExcept(std::span<const Ref<ProjectButton>> buttons);

protected:
    /// Runs once the tutorial scene has its managers and its player. The module finishes when this ends.
    virtual Routine AwaitMilestone() = 0;
    /// Ends every subscription, as the module may be gone soon after.
    virtual void StopListening() {}

    std::vector<eModuleType> _requiredCompletedModules;

private:
    /// Owns the module, as finishing takes it out of the controller's list.
    static Routine Run(std::shared_ptr<FtueModuleBase> module);

    static inline bool _sIsRunning = false;

    RoutineHandle _corountine;
};

void Describe(EnumBuilder<FtueModuleBase::eModuleType>& type);
