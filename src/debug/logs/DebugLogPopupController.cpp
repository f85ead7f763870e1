#include "debug/logs/DebugLogPopupController.h"

#include <deque>
#include <future>
#include <set>

#include "app/pools/GenericObjectPool.h"
#include "debug/logs/GetHashCodeJob.h"
#include "debug/menu/KorviDebugMenuButton.h"
#include "debug/menu/KorviDebugMenuManager.h"
#include "engine/content/Content.h"
#include "engine/core/Errors.h"

namespace KorviEngine::DebugTools::DebugLogPopupController {
namespace {

constexpr int kMaxMessages = 16;

struct LogMessageJob {
    std::string _condition;
    std::string _stackTrace;
    LogKind _logType = LogKind::Error;
    int32_t _logHash = 0;
    int _count = 1;
};

using JobQueue = std::deque<LogMessageJob*>;

struct ControllerState {
    ObjectPool<LogMessageJob> _logMessageJobPool{kMaxMessages, [] { return std::make_shared<LogMessageJob>(); }};
    JobQueue _logMessageJobQueueForHashCode;
    JobQueue _logMessageJobQueueForPopup;
    LogMessageJob* _currLogMessageJobForHashCode = nullptr;
    LogMessageJob* _currLogMessageJobForPopup = nullptr;
    std::future<int32_t> _getHashCodeJobHandle;
    std::set<int32_t> _silencedLogs;
    bool _silenceAllLogs = false;
    bool _isEnabled = true;
    IPopup* _popup = nullptr;
};

ControllerState& State() {
    static ControllerState state;
    return state;
}

LogMessageJob* CreateLogMessageJob() { return State()._logMessageJobPool.Allocate().get(); }
void DestroyLogMessageJob(const LogMessageJob& job) { State()._logMessageJobPool.Free(&job); }

LogMessageJob* Dequeue(JobQueue& queue) {
    if (queue.empty()) return nullptr;
    LogMessageJob* first = queue.front();
    queue.pop_front();
    return first;
}

LogMessageJob* _pLastLogMessageForPopup() {
    const JobQueue& queue = State()._logMessageJobQueueForPopup;
    return queue.empty() ? State()._currLogMessageJobForPopup : queue.back();
}

bool IsSilenced(const LogMessageJob& job) {
    return State()._silenceAllLogs || State()._silencedLogs.contains(job._logHash);
}

void BeginGetHashCodeJob(LogMessageJob& job) {
    ControllerState& state = State();
    if (state._currLogMessageJobForHashCode) throw InvalidOperationError("Last get hash code job not ended");
    if (state._getHashCodeJobHandle.valid()) throw InvalidOperationError("Last get hash code job not completed");
    state._getHashCodeJobHandle = std::async(std::launch::async, GetHashCodeJob(job._stackTrace));
    state._currLogMessageJobForHashCode = &job;
}

/// The message whose hash has just come back, if one has.
LogMessageJob* EndGetHashCodeJob() {
    ControllerState& state = State();
    if (!state._currLogMessageJobForHashCode) return nullptr;
    if (state._getHashCodeJobHandle.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    state._currLogMessageJobForHashCode->_logHash = state._getHashCodeJobHandle.get();
    return std::exchange(state._currLogMessageJobForHashCode, nullptr);
}

void ShowPopup(LogMessageJob& job) {
    if (!_pPopup()) return DestroyLogMessageJob(job);
    if (State()._currLogMessageJobForPopup) throw InvalidOperationError("Last popup job not ended");
    if (_pPopup()->_pIsShowing()) throw InvalidOperationError("Last popup is still showing");
    State()._currLogMessageJobForPopup = &job;
    _pPopup()->Show(job._condition, job._stackTrace, job._logType, job._count, OnPopupResult, OnPopupClosed);
}

void OnHashed(LogMessageJob& job) {
    const LogMessageJob* shown = State()._currLogMessageJobForPopup;
    if (IsSilenced(job)) return DestroyLogMessageJob(job);
    if (!shown) return ShowPopup(job);
    LogMessageJob& last = *_pLastLogMessageForPopup();
    if (last._logHash != job._logHash) return State()._logMessageJobQueueForPopup.push_back(&job);
    last._count += job._count;
    if (&last == shown && _pPopup()) _pPopup()->UpdateLogCount(last._count);
    DestroyLogMessageJob(job);
}

}  // namespace

IPopup* _pPopup() { return State()._popup; }
void _pPopup(IPopup* popup) { State()._popup = popup; }

void InitPopup() {
    if (const auto* prefab = Resources::Load<SceneObject>("DebugLogPopup")) Instantiate(*prefab).KeepAcrossLoads();
}

void CreateDebugMenu() {
    const auto page = std::make_shared<KorviDebugMenu>("DEBUG LOG POPUP");
    page->AddNewButton([] { return State()._isEnabled ? "ENABLED" : "DISABLED"; },
                       [] { State()._isEnabled = !State()._isEnabled; });
    page->AddNewButton("TEST", [] { Log::Error("TEST"); });
    KorviDebugMenuManager::RegisterCoreDebugMenu(page);
}

void OnLogMessageReceived(std::string_view condition, std::string_view stackTrace, LogKind type) {
    using enum LogKind;
    const bool isProblem = type == Error || type == Assert || type == Warning || type == Exception;
    if (State()._isEnabled && isProblem) OnSupportedLogMessageReceived(condition, stackTrace, type);
}

void OnSupportedLogMessageReceived(std::string_view condition, std::string_view stackTrace, LogKind type) {
    LogMessageJob* job = State()._silenceAllLogs ? nullptr : CreateLogMessageJob();
    if (!job) return;
    *job = {std::string(condition), std::string(stackTrace), type};
    IsHashing() ? State()._logMessageJobQueueForHashCode.push_back(job) : BeginGetHashCodeJob(*job);
}

void UpdateGetHashCodeJob() {
    if (LogMessageJob* hashed = EndGetHashCodeJob()) OnHashed(*hashed);
    if (State()._currLogMessageJobForHashCode) return;
    if (LogMessageJob* next = Dequeue(State()._logMessageJobQueueForHashCode)) BeginGetHashCodeJob(*next);
}

bool IsHashing() { return State()._currLogMessageJobForHashCode || !State()._logMessageJobQueueForHashCode.empty(); }

void OnPopupResult(EPopupResult result) {
    const LogMessageJob* shown = State()._currLogMessageJobForPopup;
    if (!shown) return;
    if (result == EPopupResult::DONT_SHOWING_ANY) State()._silenceAllLogs = true;
    if (result == EPopupResult::DONT_SHOWING_THIS) State()._silencedLogs.insert(shown->_logHash);
}

void OnPopupClosed() {
    const LogMessageJob* shown = std::exchange(State()._currLogMessageJobForPopup, nullptr);
    if (!shown) return;
    DestroyLogMessageJob(*shown);
    TryShowNextPopup();
}

void TryShowNextPopup() {
    while (!State()._currLogMessageJobForPopup) {
        LogMessageJob* next = Dequeue(State()._logMessageJobQueueForPopup);
        if (!next) return;
        IsSilenced(*next) ? DestroyLogMessageJob(*next) : ShowPopup(*next);
    }
}

}  // namespace KorviEngine::DebugTools::DebugLogPopupController
