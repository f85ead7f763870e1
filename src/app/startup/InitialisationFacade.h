#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/startup/InitialisationObject.h"
#include "app/startup/JobManager.h"
#include "app/startup/KorviMonoSingleton.h"

/// Advances the start-up jobs of every scene, once a frame from its own first frame on.
class InitialisationFacade : public KorviMonoSingleton<InitialisationFacade>, public JobManager::IOwner {
public:
    static constexpr bool DO_DEBUG = false;

    static void Describe(TypeBuilder<InitialisationFacade>& type);
    static void Log(std::string_view message, const EngineObject* context = nullptr);

    /// Each subscriber is called once, when the last unfinished job next finishes. `_pHasFinished` tells whether
    /// there is anything to wait for.
    Event<>& _pOnFinished() { return _onFinished; }
    bool _pHasFinished() const { return !_jobManager || _jobManager->_pHasAllJobsFinished(); }

    /// Queuing a job again takes in the dependencies that it has gained since.
    void addToQueue(InitialisationObject* obj);
    void removeFromQueue(InitialisationObject* obj);

    /// Jobs whose object's name starts with a number ("1", "1.2", "2.10") run one after another, in that order.
    bool _orderByNumberPrefix = false;

private:
    std::string _pName() const override { return "InitialisationFacade"; }
    bool _pCanStartJobs() const override { return _queueStartTime > 0; }

    void OnInitialise() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void DoOrderByNumberPrefix();
    void OnAllJobsFinished();

    float _queueStartTime = 0;
    std::optional<JobManager> _jobManager;
    std::vector<Ref<InitialisationObject>> _objects;
    Event<> _onFinished;
};
