#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

/// Runs jobs that may wait for one another. A job starts when all that it depends on have finished, and counts as
/// finished only when those added since have too. Nothing times out, and a cycle waits for ever.
/// Jobs and subscribers may register and unregister jobs during a pass. Null and unknown jobs are ignored.
class JobManager {
public:
    enum class EJobState { NULL_, WAITING_TO_START, RUNNING, WAITING_TO_FINISH, FINISHED };

    /// Not owned by the manager: a job must be unregistered before it goes away.
    class IJob {
    public:
        virtual ~IJob() = default;
        virtual std::string _pName() const = 0;
        /// False means not yet: the job is asked again in the next pass.
        virtual bool Start() = 0;
        virtual void Update() = 0;
        virtual bool _pIsFinished() const = 0;
    };

    class IOwner {
    public:
        virtual ~IOwner() = default;
        virtual std::string _pName() const = 0;
        virtual bool _pCanStartJobs() const = 0;
    };

    static constexpr const char* LOG_TAG = "[JobManager] ";

    explicit JobManager(const IOwner* owner) : _owner(owner) {}

    void RegisterJob(IJob* job, bool enable);
    /// Releases the jobs that waited for it.
    void UnregisterJob(IJob* job);
    void EnableJob(IJob* job);
    /// An unknown `dep` is registered but not enabled, and holds `job` back until someone enables it.
    void AddDependency(IJob* job, IJob* dep);
    void RemoveDependency(IJob* job, IJob* dep);

    /// One pass over the jobs, in order of registration.
    void Update();

    bool _pHasAllJobsFinished() const { return _numUnfinishedJobs == 0; }
    std::string _pLogTag() const;

    Event<IJob&>& _pOnJobStarting() { return _onJobStarting; }
    Event<IJob&>& _pOnJobStarted() { return _onJobStarted; }
    Event<IJob&>& _pOnJobFinished() { return _onJobFinished; }
    /// Raised by every pass that brings the number of unfinished jobs down to zero.
    Event<>& _pOnAllJobsFinished() { return _onAllJobsFinished; }

private:
    struct JobData {
        bool _pHasUnfinishedDependencies() const;

        IJob* _job = nullptr;
        /// Goes back to `NULL_` when the job is unregistered, which ends a step that is under way.
        EJobState _state = EJobState::NULL_;
        std::vector<const JobData*> _dependencies;
    };

    JobData* Find(const IJob* job) const;
    void StepJob(JobData& data);
    void CheckStartJob(JobData& data);
    void CheckFinishJob(JobData& data);

    const IOwner* _owner;
    std::vector<std::shared_ptr<JobData>> _jobs;
    /// Where the pass under way goes on.
    size_t _nextInPass = 0;
    Event<IJob&> _onJobStarting;
    Event<IJob&> _onJobStarted;
    Event<IJob&> _onJobFinished;
    Event<> _onAllJobsFinished;
    int _numUnfinishedJobs = 0;
};
