/*
 * Moves jobs from waiting through running to finished, in one pass over the list for each
 * `Update`. Dependencies hold back both the start and the finish of a job, and the owner can hold
 * back starts. Jobs and event handlers may add or remove jobs during a pass, which the shared job
 * data and the adjustable pass index allow for.
 */
#include "app/startup/JobManager.h"

#include <algorithm>

using enum JobManager::EJobState;

// A dependency that was registered but never enabled counts as unfinished and keeps its dependents
// waiting.
bool JobManager::JobData::_pHasUnfinishedDependencies() const {
    return std::ranges::any_of(_dependencies, [](const JobData* dependency) { return dependency->_state != FINISHED; });
}

void JobManager::RegisterJob(IJob* job, bool enable) {
    if (!job) return;
    if (!Find(job)) _jobs.push_back(std::make_shared<JobData>(JobData{job}));
    if (enable) EnableJob(job);
}

void JobManager::UnregisterJob(IJob* job) {
    const auto found = std::ranges::find(_jobs, job, &JobData::_job);
    if (found == _jobs.end()) return;
    // The dependencies are plain pointers into the job data, so they must go before the data is
    // released.
    for (const auto& other : _jobs) std::erase(other->_dependencies, found->get());
    (*found)->_state = NULL_;
    // Keeps a running pass from skipping a job. With the index at 3, removing entry 1 moves the
    // next job from 3 to 2, and the index follows.
    if (static_cast<size_t>(found - _jobs.begin()) < _nextInPass) --_nextInPass;
    _jobs.erase(found);
}

void JobManager::EnableJob(IJob* job) {
    JobData* data = Find(job);
    // Only a job that was never enabled passes, so queuing a finished job again does not rerun it.
    if (!data || data->_state != NULL_) return;
    data->_state = WAITING_TO_START;
    ++_numUnfinishedJobs;
}

void JobManager::AddDependency(IJob* job, IJob* dep) {
    JobData* data = Find(job);
    if (!data || !dep) return;
    // This may grow `_jobs`, but `data` stays valid because the list holds pointers to the job
    // data.
    RegisterJob(dep, false);
    const JobData* dependency = Find(dep);
    if (std::ranges::count(data->_dependencies, dependency) == 0) data->_dependencies.push_back(dependency);
}

void JobManager::RemoveDependency(IJob* job, IJob* dep) {
    if (JobData* data = Find(job)) std::erase(data->_dependencies, Find(dep));
}

void JobManager::Update() {
    const bool hadUnfinishedJobs = _numUnfinishedJobs != 0;
    for (_nextInPass = 0; _nextInPass < _jobs.size();) {
        // The copy keeps the data alive if the job is unregistered during its own step. Its state
        // is then `NULL_`, so the rest of the step leaves the job alone.
        const std::shared_ptr<JobData> data = _jobs[_nextInPass++];
        StepJob(*data);
    }
    // Counted afresh because unregistering does not lower the number. Removing the last unfinished
    // job therefore raises the event too.
    _numUnfinishedJobs = static_cast<int>(std::ssize(_jobs) - std::ranges::count(_jobs, FINISHED, &JobData::_state));
    if (hadUnfinishedJobs && _numUnfinishedJobs == 0) _onAllJobsFinished.Raise();
}

std::string JobManager::_pLogTag() const { return "[JobManager:" + (_owner ? _owner->_pName() : "[no owner]") + "] "; }

JobManager::JobData* JobManager::Find(const IJob* job) const {
    const auto found = std::ranges::find(_jobs, job, &JobData::_job);
    return found == _jobs.end() ? nullptr : found->get();
}

void JobManager::StepJob(JobData& data) {
    CheckStartJob(data);
    if (data._state == RUNNING) data._job->Update();
    CheckFinishJob(data);
}

void JobManager::CheckStartJob(JobData& data) {
    if (data._state != WAITING_TO_START || data._pHasUnfinishedDependencies()) return;
    if (_owner && !_owner->_pCanStartJobs()) return;

    _onJobStarting.Raise(*data._job);
    const bool hasStarted = data._state == WAITING_TO_START && data._job->Start();
    // The handler or the job itself may have unregistered it meanwhile, so the state is checked on
    // both sides of `Start`.
    if (!hasStarted || data._state != WAITING_TO_START) return;
    data._state = RUNNING;
    _onJobStarted.Raise(*data._job);
    // A job that finished inside `Start` is closed here without an `Update`, and dependents later
    // in the list can start in the same pass.
    CheckFinishJob(data);
}

void JobManager::CheckFinishJob(JobData& data) {
    if (data._state == RUNNING && data._job->_pIsFinished()) data._state = WAITING_TO_FINISH;
    // A dependency gained while the job was running holds it in `WAITING_TO_FINISH` until that
    // dependency is finished.
    if (data._state != WAITING_TO_FINISH || data._pHasUnfinishedDependencies()) return;
    data._state = FINISHED;
    _onJobFinished.Raise(*data._job);
}
