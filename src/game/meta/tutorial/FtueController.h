#pragma once

#include "app/startup/InitialisationProxy.h"
#include "app/startup/KorviMonoSingleton.h"
#include "game/meta/tutorial/FtueModuleBase.h"

/// Runs the tutorial's modules one at a time, and remembers those that are done.
class FtueController : public KorviMonoSingleton<FtueController>, public InitialisationProxy::ITarget {
public:
    using eModuleType = FtueModuleBase::eModuleType;

    static constexpr char SK_COMPLETED_FTUE_MODULES[] = "FcCfMs";

    static void Describe(TypeBuilder<FtueController>& type);

    /// While a module runs, the living take no damage and the mission cannot be quit.
    static bool _pIsFtueActive() { return FtueModuleBase::_pIsRunning(); }
    static bool IsModuleComplete(eModuleType type);
    static bool IsFtueModuleWaitingToStart(eModuleType type);
    static bool _pIsAllModulesComplete();
    static eModuleType _pActiveModuleType();
    static float _pTimeLastModuleEnd();
    static void _pTimeLastModuleEnd(float value);
    static bool _pIsPlayerMovementBlocked();
    static void _pIsPlayerMovementBlocked(bool value);

    static void StartModule(FtueModuleBase& module);
    static void ForceStartModule(eModuleType type);
    static void CancelActiveModule();
    static void OnFinishModule();
    static void CompleteModule(eModuleType type);
    static void CompleteModule(const FtueModuleBase& module);
    static void CompleteModuleByType(eModuleType type);
    static void CompleteAll();

    static inline Event<> _OnInitialised;
    static inline Event<> _OnModuleStart;
    static inline Event<eModuleType> _OnModuleComplete;

    void OnStartInitialising() override;
};
