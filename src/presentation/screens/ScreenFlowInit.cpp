/*
 * Opens the first screen at start-up and holds the switch that turns such jobs off. `DisableAll`
 * and `ReenableAll` go through one shared request object, which writes `_isDisableAll`;
 * `startInitialising` reads that flag once, so a later request changes nothing for a job that has
 * run.
 */
#include "presentation/screens/ScreenFlowInit.h"

#include "app/startup/Facades.h"
#include "engine/core/Log.h"
#include "presentation/screens/ScreenFacade.h"

void ScreenFlowInit::Describe(TypeBuilder<ScreenFlowInit>& type) {
    type.Base<InitialisationObject>()
        .Field("_screenName", &ScreenFlowInit::_screenName)
        .Field("_screenPrefabEditorOnly", &ScreenFlowInit::_screenPrefabEditorOnly)
        .Field("_doClearHistory", &ScreenFlowInit::_doClearHistory);
}

BooleanStateRequests& ScreenFlowInit::DisableRequests() {
    // Built on first use and shared by the class, so that requests from different sources meet in
    // one place.
    static BooleanStateRequests requests([](bool state) { _isDisableAll = state; }, [] { return _isDisableAll; });
    return requests;
}

void ScreenFlowInit::DisableAll(const BooleanStateRequests::Source& requester) {
    DisableRequests().RequestState(true, requester);
}

void ScreenFlowInit::ReenableAll(const BooleanStateRequests::Source& requester) {
    DisableRequests().RequestState(false, requester);
}

void ScreenFlowInit::startInitialising() {
    _currentState = InitialisationState::INITIALISING;
    // A job held back never looks for the facade, so it finishes even where there is none.
    if (!_isDisableAll) {
        ScreenFacade* facade = Facades<ScreenFacade>::Instance();
        if (!facade) return Log::Error("[ScreenFlowInit] Screen Facade not found!");
        facade->ShowScreen(_screenName, _doClearHistory);
    }
    _currentState = InitialisationState::FINISHED;
}
