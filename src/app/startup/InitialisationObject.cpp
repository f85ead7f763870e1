/*
 * Ties a job's place in the queue to the life of its component. The manager drives it through
 * `Start` and `Update` and learns of its progress from `_currentState` alone, which subclasses
 * change.
 */
#include "app/startup/InitialisationObject.h"

#include "app/startup/InitialisationFacade.h"
#include "foundation/extensions/ListExtensions.h"

void InitialisationObject::Describe(TypeBuilder<InitialisationObject>& type) {
    type.Field("_initDepends", &InitialisationObject::_initDepends)
        .State("_currentState", &InitialisationObject::_currentState);
}

// A job on an object that was never active gets no `OnDestroy`, yet may have been queued as a child or a dependency.
InitialisationObject::~InitialisationObject() { LeaveQueue(); }

void InitialisationObject::AddInitialisationDependency(InitialisationObject* newDep) {
    if (_pIsFinished()) {
        Log::Warning(
            "[InitialisationObject] Adding dependency: New dependency will have no effect because initialisaion has "
            "already finished");
    }
    Extensions::AddExclusive(_initDepends, newDep);
}

bool InitialisationObject::TryAddInitialisationDependency(SceneObject* objA, SceneObject* dependsOnObjB) {
    if (!objA || !dependsOnObjB) return false;
    auto* job = objA->GetComponent<InitialisationObject>();
    auto* dependency = dependsOnObjB->GetComponent<InitialisationObject>();
    if (!job || !dependency) return false;
    job->AddInitialisationDependency(dependency);
    return true;
}

void InitialisationObject::OnCreate() {
    InitialisationFacade* facade = InitialisationFacade::_pInstance();
    if (!facade) return;
    facade->addToQueue(this);
    _currentState = InitialisationState::WAITING_TO_START;
}

void InitialisationObject::OnDestroy() {
    _currentState = InitialisationState::FINISHED;
    // This also takes the job out of the dependencies of others, so a destroyed job holds nobody
    // up.
    LeaveQueue();
}

bool InitialisationObject::Start() {
    startInitialising();
    // False makes the manager call again in its next pass. A job that went straight to `FINISHED`
    // counts as started.
    return _currentState != InitialisationState::WAITING_TO_START;
}

// Runs from `OnDestroy` and again from the destructor; the second time there is nothing left to
// remove.
void InitialisationObject::LeaveQueue() {
    if (InitialisationFacade::_pExists()) InitialisationFacade::_pInstance()->removeFromQueue(this);
}
