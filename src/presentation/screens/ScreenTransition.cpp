/*
 * Runs a change of screens as two stages, each counted down by its own `JobCounter`. `Init`
 * resets, finds the layers to keep and begins the first stage; `BeginStage` moves the remaining
 * layers through `MoveInStage` and `Move`, and the end of the counter leads to `EndStage`, which
 * begins the second stage or runs the completion. `_stageId` ties callbacks to their stage, so a
 * late one is ignored. `Modify` redirects the change during OUT, and `Cancel` drops it during IN.
 */
#include "presentation/screens/ScreenTransition.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PoolAllocator.h"
#include "foundation/misc/JobCounter.h"
#include "presentation/screens/ScreenBase.h"

namespace {

constexpr char kLogTag[] = "[ScreenTransition] ";

using EStage = ScreenTransition::EStage;
using EOrder = ScreenTransition::EOrder;

}  // namespace

void Describe(EnumBuilder<EStage>& type) { type.Values({"NULL", "OUT", "IN"}); }
void Describe(EnumBuilder<EOrder>& type) { type.Values({"NULL", "OUT_IN", "IN_OUT"}); }

EStage ScreenTransition::_pFirstStage() const {
    if (_order == EOrder::NULL_) return EStage::NULL_;
    return _order == EOrder::OUT_IN ? EStage::OUT : EStage::IN;
}

EStage ScreenTransition::_pSecondStage() const {
    if (_order == EOrder::NULL_) return EStage::NULL_;
    return _order == EOrder::OUT_IN ? EStage::IN : EStage::OUT;
}

// For IN_OUT this is the in-screen throughout, even after completion, as the order stays. For
// OUT_IN it is the out-screen during OUT, the in-screen during IN and null afterwards.
ScreenBase* ScreenTransition::_pCurrentScreen() const {
    if (_order == EOrder::IN_OUT || _currStage == EStage::IN) return _screenIn;
    return _currStage == EStage::OUT ? _screenOut.Get() : nullptr;
}

void ScreenTransition::Reset() {
    LeaveStage();
    _screenFlow = nullptr;
    _screenOut = _screenIn = nullptr;
    _order = EOrder::NULL_;
    _keepLayers.clear();
    _onComplete = nullptr;
}

void ScreenTransition::Init(ScreenBase* screenOut, ScreenBase* screenIn, EOrder order, Action onComplete) {
    // An earlier change is dropped here without its completion, even if the checks below then
    // refuse the new one.
    Reset();
    if (!screenOut) return Log::Error("{}Init: Null screenOut", kLogTag);
    if (order == EOrder::NULL_) return Log::Error("{}Init: Unexpected order: {}", kLogTag, EnumName(order));
    _screenFlow = screenOut->_pScreenFlow();
    _screenOut = screenOut;
    _screenIn = screenIn;
    _order = order;
    _onComplete = std::move(onComplete);
    FindPersistantLayers();
    BeginStage(_pFirstStage());
}

void ScreenTransition::Init(ScreenFlow* screenFlow, ScreenBase* screenIn, Action onComplete) {
    Reset();
    _screenFlow = screenFlow;
    _screenIn = screenIn;
    _order = EOrder::OUT_IN;
    _onComplete = std::move(onComplete);
    // With no screen to leave, it starts at IN, which is the second stage of OUT_IN, so the end of
    // that stage runs the completion.
    BeginStageIn();
}

void ScreenTransition::FindPersistantLayers() {
    _keepLayers.clear();
    if (!_screenIn || !_screenOut) return;
    for (ScreenBase* layer : _screenOut->_pLayers()) {
        if (_screenIn->HasLayer(layer)) _keepLayers.emplace_back(layer);
    }
}

bool ScreenTransition::IsPersistent(const ScreenBase* layer) const {
    return std::ranges::count(_keepLayers, layer, &Ref<ScreenBase>::Get) > 0;
}

void ScreenTransition::BeginStage(EStage stage) {
    _currStage = stage;
    ScreenBase* screen = stage == EStage::OUT ? _screenOut : _screenIn;
    // With no screen on this side, as when the flow goes to none, the stage ends at once and the
    // transition moves on.
    if (!screen) return EndStage(stage);

    // On a fresh object, `Init` resets to id 1 and begins OUT with 2; the end of OUT makes it 3,
    // and IN begins with 4. A callback that carries 2 therefore does nothing during IN.
    const unsigned id = ++_stageId;
    const auto jobs = _currJobs = std::allocate_shared<JobCounter>(PoolAllocator<JobCounter>(), [this, id, stage] {
        if (id == _stageId) EndStage(stage);
    });
    // This extra job keeps the counter open while layers are still being started; without it, a
    // first layer that completes at once would end the stage early. If there is no layer to move,
    // it alone ends the stage.
    jobs->BeginJob();
    screen->ForEachLayer(
        true, [this, id](ScreenBase* member) { MoveInStage(id, *member); },
        [this](ScreenBase* layer) { return !IsPersistent(layer); });
    jobs->EndJob();
}

void ScreenTransition::MoveInStage(unsigned stageId, ScreenBase& screen) {
    // A screen's own show or exit may have sent the flow elsewhere.
    if (stageId != _stageId) return;
    // In the first stage the screens hold the counter themselves, until their soft completion.
    if (_pIsInFirstStage()) return Move(_currStage, screen, nullptr);
    // Counted before the move, as `done` may run inside it.
    _currJobs->BeginJob();
    Move(_currStage, screen, [this, stageId] { EndJobOfStage(stageId); });
}

void ScreenTransition::EndJobOfStage(unsigned stageId) {
    // A copy, as the end of the stage lets go of its counter.
    if (stageId == _stageId && _currJobs) std::shared_ptr(_currJobs)->EndJob();
}

/// A screen that another flow holds counts as done, so that the stage still ends.
void ScreenTransition::Move(EStage stage, ScreenBase& screen, Action done) {
    if (stage == EStage::IN) {
        // `done` is copied, since a refusal falls through to the call at the end.
        if (screen.ShowScreen(_screenFlow, true, done)) return;
    } else if (!screen._pScreenFlow() || screen._pScreenFlow() == _screenFlow) {
        return screen.ExitScreen(true, false, std::move(done));
    }
    if (done) done();
}

void ScreenTransition::EndStage(EStage stage) {
    // Leaving first sets the stage to NULL_, so the completion finds no transition running.
    LeaveStage();
    if (stage == _pFirstStage()) return BeginStage(_pSecondStage());
    // A copy, as the completion may start the flow's next change.
    if (const Action onComplete = _onComplete) onComplete();
}

void ScreenTransition::LeaveStage() {
    _currStage = EStage::NULL_;
    _currJobs = nullptr;
    ++_stageId;
}

bool ScreenTransition::CheckCanBlock(std::string_view operation) const {
    if (!_pIsInFirstStage()) {
        Log::Error("{}{}: Unexpected stage: {}", kLogTag, operation, EnumName(_currStage));
        return false;
    }
    // After `Reset` both the current and the first stage are NULL_, so the check above passes; the
    // absent counter catches that case.
    if (!_currJobs) Log::Error("{}{}: Unexpected call", kLogTag, operation);
    return _currJobs != nullptr;
}

void ScreenTransition::BlockSecondStage() {
    if (CheckCanBlock("BlockSecondStage")) _currJobs->BeginJob();
}

void ScreenTransition::UnblockSecondStage() {
    if (CheckCanBlock("UnblockSecondStage")) std::shared_ptr(_currJobs)->EndJob();
}

ScreenTransition::Action ScreenTransition::HoldSecondStage() {
    BlockSecondStage();
    // The callable keeps a plain `this`, so the transition must outlive it.
    return [this, id = _stageId] {
        if (id == _stageId) UnblockSecondStage();
    };
}

/// The out-screen's other layers are exiting already, so none of them can become persistent now.
void ScreenTransition::ModifyScreenIn(ScreenBase* screenIn) {
    _screenIn = screenIn;
    // Loops over a copy, as the body erases from the list. With A and B kept and a new in-screen
    // that has only B, A is erased and exits; a null in-screen lets go of both.
    for (ScreenBase* layer : std::vector(_keepLayers)) {
        if (!layer || (screenIn && screenIn->HasLayer(layer))) continue;
        std::erase(_keepLayers, layer);
        layer->ExitScreen(true);
    }
}

void ScreenTransition::Modify(ScreenBase* screenIn, Action onComplete) {
    if (_currStage != EStage::OUT) return Log::Error("{}Can only modify transition in OUT stage!", kLogTag);
    ModifyOnComplete(std::move(onComplete));
    ModifyScreenIn(screenIn);
}

void ScreenTransition::CancelStageIn(const ScreenBase* nextScreen) {
    _onComplete = nullptr;
    // The stage id changes before anything is hidden, so that callbacks set off by the hiding
    // cannot end the stage.
    LeaveStage();
    const auto hide = [this](ScreenBase* screen) {
        if (screen->_pScreenFlow() == _screenFlow) screen->CancelShowScreen();
    };
    const auto leaves = [&](ScreenBase* layer) {
        return !IsPersistent(layer) || !nextScreen || !nextScreen->HasLayer(layer);
    };
    if (_screenIn) _screenIn->ForEachLayer(true, hide, leaves);
    // When IN comes first, the out-screen has not begun to exit yet, so it has to be hidden too.
    if (_screenOut && _order == EOrder::IN_OUT) _screenOut->ForEachLayer(true, hide, leaves);
}

void ScreenTransition::Cancel(const ScreenBase* nextScreen) {
    if (_currStage == EStage::IN) return CancelStageIn(nextScreen);
    Log::Error("{}Can only cancel transition in IN stage!", kLogTag);
}
