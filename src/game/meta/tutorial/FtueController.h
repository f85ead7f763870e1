/*
 * Keeps the tutorial modules still to do, the active one and the saved record of those done, all
 * as static state shared by the static methods. The instance is needed as well, because each
 * module's coroutine runs on it. A module asks IsModuleComplete about its predecessor before it
 * may start, and reports back through OnFinishModule. Whether a module is running is not stored
 * here but read from FtueModuleBase.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/startup/InitialisationProxy.h"
#include "app/startup/KorviMonoSingleton.h"
#include "engine/content/KeptFields.h"
#include "game/meta/tutorial/FtueModuleBase.h"

/// Runs the tutorial's modules one at a time, and remembers those that are done.
class FtueController : public KorviMonoSingleton<FtueController>, public InitialisationProxy::ITarget {
public:
    using eModuleType = FtueModuleBase::eModuleType;

    static constexpr char SK_COMPLETED_FTUE_MODULES[] = "FcCfMs";
    static constexpr char DEBUG_LOG_PREFIX[] = "[FtueController] ";

    /// The saved record: module types as numbers, in the order of their completion.
    struct CompletedModules {
        static void Describe(TypeBuilder<CompletedModules>& type);

        void Add(int module);
        bool Contains(int module) const;
        int Count() const { return static_cast<int>(_completedModules.size()); }

        // Holds the values of eModuleType, for example 2 for RESCUE_ALL_SURVIVORS, so renumbering
        // that enum would change what existing saves mean.
        std::vector<int> _completedModules;
        KeptFields _keptFields;
    };

    static void Describe(TypeBuilder<FtueController>& type);

    /// While a module runs, the living take no damage and the mission cannot be quit.
    static bool _pIsFtueActive() { return FtueModuleBase::_pIsRunning(); }
    static bool IsModuleComplete(eModuleType type);
    static bool IsFtueModuleWaitingToStart(eModuleType type);
    // Read off the list of modules still to do, which starts out empty, so this is also true until
    // the list has been filled.
    static bool _pIsAllModulesComplete() { return _modules.empty(); }
    static eModuleType _pActiveModuleType();
    static float _pTimeLastModuleEnd() { return _timeLastModuleEnd; }
    static void _pTimeLastModuleEnd(float value) { _timeLastModuleEnd = value; }
    static bool _pIsPlayerMovementBlocked() { return _isPlayerMovementBlocked; }
    static void _pIsPlayerMovementBlocked(bool value) { _isPlayerMovementBlocked = value; }

    // The module must be owned by a shared_ptr, as FtueModuleBase::Start calls shared_from_this.
    static void StartModule(std::shared_ptr<FtueModuleBase> module);
    static void ForceStartModule(eModuleType type);
    static void CancelActiveModule();
    // FtueModuleBase::Finish calls this once the module has stopped and the session is saved, but
    // before it raises _OnFtueModuleFinish.
    static void OnFinishModule();
    static void CompleteModule(eModuleType type);
    static void CompleteModule(const FtueModuleBase& module) { CompleteModule(module._pModuleType()); }
    static void CompleteModuleByType(eModuleType type) { CompleteModule(type); }
    static void CompleteAll();

    static inline Event<> _OnInitialised;
    static inline Event<> _OnModuleStart;
    static inline Event<eModuleType> _OnModuleComplete;

    void OnStartInitialising() override;

private:
    using ModuleList = std::vector<std::shared_ptr<FtueModuleBase>>;

    void OnCreate() override;
    void OnFrame() override;

    static void RegisterDebugPage();
    static void Load();
    static void Save();
    static void InitialiseModules();
    static void TryStartFtueModule();
    static bool IsRecorded(eModuleType type);
    static ModuleList::iterator FindModule(eModuleType type);

    // Not inline, unlike the other static state here, so it needs its one definition in a source
    // file.
    static CompletedModules _completedModules;
    /// Those still to do, in order.
    static inline ModuleList _modules;
    static inline std::shared_ptr<FtueModuleBase> _activeModule;
    static inline bool _isModuleListDirty = false;
    static inline float _timeLastModuleEnd = 0;
    static inline bool _isPlayerMovementBlocked = false;
};
