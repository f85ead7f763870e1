#pragma once

#include <vector>

#include "app/startup/InitialisationState.h"
#include "app/startup/JobManager.h"
#include "engine/scene/SceneObject.h"

/// The base of a component that is a start-up job. It queues itself with the `InitialisationFacade` when it is
/// created, so a subclass that overrides `OnCreate` or `OnDestroy` calls the one here.
class InitialisationObject : public Component, public JobManager::IJob {
public:
    static void Describe(TypeBuilder<InitialisationObject>& type);

    ~InitialisationObject() override;

    InitialisationState _pInitialisationState() const { return _currentState; }

    /// Sets `_currentState` to `INITIALISING` or `FINISHED`. Leaving it alone asks for another call in the next frame.
    virtual void startInitialising() {}
    /// Called every frame until the job has finished.
    virtual InitialisationState updateInitialisation() { return _currentState; }

    /// Takes effect when the job is next queued.
    void AddInitialisationDependency(InitialisationObject* newDep);
    static bool TryAddInitialisationDependency(SceneObject* objA, SceneObject* dependsOnObjB);

    /// The jobs that must finish before this one starts.
    std::vector<Ref<InitialisationObject>> _initDepends;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    InitialisationState _currentState = InitialisationState::WAITING_TO_START;

private:
    std::string _pName() const final { return Name(); }
    bool Start() final;
    void Update() final { _currentState = updateInitialisation(); }
    bool _pIsFinished() const final { return _currentState == InitialisationState::FINISHED; }

    void LeaveQueue();
};
