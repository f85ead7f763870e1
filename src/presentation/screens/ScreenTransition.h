#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"

class JobCounter;
class ScreenBase;
class ScreenFlow;

/// Moves a flow from one screen to another in two stages, in either order. The first stage ends when its blocking
/// tweens have; the second waits for all. Layers that both screens have persist: they are neither exited nor shown
/// again.
class ScreenTransition {
public:
    using Action = std::function<void()>;
    enum class EStage { NULL_, OUT, IN };
    enum class EOrder { NULL_, OUT_IN, IN_OUT };

    /// Stays after the transition has completed.
    EOrder _pOrder() const { return _order; }
    EStage _pCurrentStage() const { return _currStage; }
    ScreenBase* _pScreenOut() const { return _screenOut; }
    ScreenBase* _pScreenIn() const { return _screenIn; }
    EStage _pFirstStage() const;
    EStage _pSecondStage() const;
    bool _pIsInFirstStage() const { return _currStage == _pFirstStage(); }
    bool _pIsInSecondStage() const { return _currStage == _pSecondStage(); }
    ScreenBase* _pCurrentScreen() const;

    /// Between screens without tweeners, the whole transition completes inside the call.
    void Init(ScreenBase* screenOut, ScreenBase* screenIn, EOrder order, Action onComplete);
    void Init(ScreenFlow* screenFlow, ScreenBase* screenIn, Action onComplete);
    void Reset();

    void ModifyScreenIn(ScreenBase* screenIn);
    void Modify(ScreenBase* screenIn, Action onComplete);
    void Modify(ScreenBase* screenIn) { Modify(screenIn, _onComplete); }
    void Modify(Action onComplete) { ModifyOnComplete(std::move(onComplete)); }
    void ModifyOnComplete(Action onComplete) { _onComplete = std::move(onComplete); }

    /// Hides at once whatever the transition still shows, but for the persistent layers that `nextScreen` has too.
    void CancelStageIn(const ScreenBase* nextScreen = nullptr);
    void Cancel(const ScreenBase* nextScreen = nullptr);

    void BlockSecondStage();
    void UnblockSecondStage();
    /// Blocks, and gives the call that unblocks. That call does nothing once this stage has been abandoned.
    Action HoldSecondStage();

    void BeginStageOut() { BeginStage(EStage::OUT); }
    void BeginStageIn() { BeginStage(EStage::IN); }
    void EndStageOut() { EndStage(EStage::OUT); }
    void EndStageIn() { EndStage(EStage::IN); }
    void FindPersistantLayers();

private:
    void BeginStage(EStage stage);
    void EndStage(EStage stage);
    void LeaveStage();
    /// Shows or exits one screen of the stage `stageId`, unless that stage has ended or been abandoned meanwhile.
    void MoveInStage(unsigned stageId, ScreenBase& screen);
    /// Shows or exits one screen of a stage.
    void Move(EStage stage, ScreenBase& screen, Action done);
    /// Does nothing once the stage `stageId` has ended or been abandoned.
    void EndJobOfStage(unsigned stageId);
    bool IsPersistent(const ScreenBase* layer) const;
    bool CheckCanBlock(std::string_view operation) const;

    ScreenFlow* _screenFlow = nullptr;
    Ref<ScreenBase> _screenOut;
    Ref<ScreenBase> _screenIn;
    EOrder _order = EOrder::NULL_;
    std::vector<Ref<ScreenBase>> _keepLayers;
    Action _onComplete;
    EStage _currStage = EStage::NULL_;
    std::shared_ptr<JobCounter> _currJobs;
    /// Changes whenever a stage begins or is left. The calls that a stage hands out carry it, rather than the counter,
    /// so that they fit inside their callables without a heap allocation.
    unsigned _stageId = 0;
};

void Describe(EnumBuilder<ScreenTransition::EStage>& type);
void Describe(EnumBuilder<ScreenTransition::EOrder>& type);
