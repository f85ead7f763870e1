/*
 * Collects start-up jobs and passes them to a job manager that it owns and steps once a frame.
 * Jobs may be queued before the facade's first frame, but none starts until that frame sets the
 * start time, which doubles as the permission to start. Ordering by number is expressed as
 * dependencies between neighbours in the sorted list, so the manager needs no notion of it. When
 * the last job finishes, the subscribers are called and then dropped.
 */
#include "app/startup/InitialisationFacade.h"

#include <algorithm>
#include <utility>

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "foundation/extensions/ListExtensions.h"

namespace {

using JobRef = Ref<InitialisationObject>;

/// A number of any length, as its count of significant digits and those digits, which order as the number does.
using Level = std::pair<size_t, std::string_view>;

/// The levels of "2.10 Sound", without trailing zeros. None, which sorts first, for a name without a number.
std::optional<std::vector<Level>> NumberPrefix(const JobRef& job) {
    std::string_view name = job->Name();
    if (name.empty() || !Text::IsDigit(name.front())) return std::nullopt;
    std::vector<Level> levels;
    for (;; name.remove_prefix(1)) {
        const std::string_view digits = name.substr(0, name.find_first_not_of("0123456789"));
        const std::string_view significant = Text::TrimStart(digits, "0");
        // Comparing the count of digits first puts 9 before 10 without parsing, so no number is
        // too long. "2.010" gives (1, "2") and (2, "10"), the same as "2.10".
        levels.emplace_back(significant.size(), significant);
        name.remove_prefix(digits.size());
        if (!name.starts_with('.')) break;
    }
    while (!levels.empty() && levels.back().first == 0) levels.pop_back();
    // "0 Boot" ends up with an empty list, which sorts after a name without a number and before
    // "1".
    return levels;
}

}  // namespace

void InitialisationFacade::Describe(TypeBuilder<InitialisationFacade>& type) {
    type.Base<KorviMonoSingleton>().Field("_orderByNumberPrefix", &InitialisationFacade::_orderByNumberPrefix);
}

void InitialisationFacade::Log(std::string_view message, const EngineObject* context) {
    if (DO_DEBUG) Log::Info("[InitialisationFacade] {} {}", message, context ? context->DebugName() : "");
}

void InitialisationFacade::addToQueue(InitialisationObject* obj) {
    if (!obj || !_jobManager) return;
    if (!CollectionExtensions::Contains(_objects, obj)) {
        _objects.emplace_back(obj);
        // Must come before the dependencies are passed on below, because sorting may add the job's
        // predecessor to `_initDepends`.
        if (_orderByNumberPrefix) DoOrderByNumberPrefix();
    }
    Log("Added new init job [" + obj->Name() + "]");
    // Registered without being enabled, so that the job has its dependencies before it can be
    // started.
    _jobManager->RegisterJob(obj, false);
    for (InitialisationObject* dependency : obj->_initDepends) _jobManager->AddDependency(obj, dependency);
    _jobManager->EnableJob(obj);
}

void InitialisationFacade::removeFromQueue(InitialisationObject* obj) {
    if (_jobManager) _jobManager->UnregisterJob(obj);
    std::erase_if(_objects, [obj](const JobRef& job) { return !job || job == obj; });
}

void InitialisationFacade::OnInitialise() {
    using IJob = JobManager::IJob;
    JobManager& jobs = _jobManager.emplace(this);
    jobs._pOnJobStarting().Subscribe([](IJob& job) { Log("Starting job '" + job._pName() + "'"); });
    jobs._pOnJobStarted().Subscribe([](IJob& job) { Log("Job '" + job._pName() + "' started"); });
    jobs._pOnJobFinished().Subscribe([](IJob& job) { Log("Job '" + job._pName() + "' finished"); });
    jobs._pOnAllJobsFinished().Subscribe(this, &InitialisationFacade::OnAllJobsFinished);
}

void InitialisationFacade::OnFirstFrame() {
    _queueStartTime = static_cast<float>(Time::RealNow());
    // A child that queued itself at its creation goes through again, which passes on dependencies
    // that it has gained since. A child without a job gives null, which is ignored.
    for (SceneObject* child : Object().Children()) addToQueue(child->GetComponent<InitialisationObject>());
}

void InitialisationFacade::OnFrame() {
    if (_jobManager) _jobManager->Update();
}

void InitialisationFacade::DoOrderByNumberPrefix() {
    // `NumberPrefix` and the loop below dereference the jobs, so references to destroyed ones go
    // first.
    std::erase_if(_objects, [](const JobRef& job) { return !job; });
    std::ranges::stable_sort(_objects, {}, NumberPrefix);
    for (size_t i = 1; i < _objects.size(); ++i) {
        // Names without a number sort first, so a numbered predecessor implies a numbered job.
        // With "Boot", "1 A" and "1.2 B", only "1.2 B" gains a dependency, on "1 A".
        if (NumberPrefix(_objects[i - 1])) Extensions::AddExclusive(_objects[i]->_initDepends, _objects[i - 1]);
    }
}

void InitialisationFacade::OnAllJobsFinished() {
    const float seconds = static_cast<float>(Time::RealNow()) - _queueStartTime;
    Log("All jobs finished. Time taken: [" + NumberText::Format(seconds) + "] secs.");
    Log::Guard(this, [this] { _onFinished.Raise(); });
    _onFinished.Clear();
}
