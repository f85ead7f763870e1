/*
 * Resolves which backend a save group uses. While the default is followed, each read asks the
 * facade again and stores the answer, so the stored pointer is the default last seen; setting a
 * backend explicitly ends the following.
 */
#include "savedata/BackendParams.h"

#include "savedata/SaveDataFacade.h"

// Constant initialisation makes these usable from other static initialisers, in whatever order
// those run.
constinit const BackendParams BackendParams::DEFAULT_GLOBAL = DefaultBackend(false);
constinit const BackendParams BackendParams::DEFAULT_GROUP = DefaultBackend(true);
constinit const BackendParams BackendParams::NO_BACKEND;
constinit const BackendParams BackendParams::NULL_;

bool BackendParams::Equals(const BackendParams& a, const BackendParams& b) {
    return a._pBackend() == b._pBackend() && a._isPrefixKeys == b._isPrefixKeys;
}

ISaveDataBackend* BackendParams::_pBackend() const {
    if (_useDefaultBackend) _backend = SaveDataFacade::_pDefaultBackend();
    return _backend;
}

void BackendParams::_pBackend(ISaveDataBackend* backend) {
    _backend = backend;
    _useDefaultBackend = false;
}

void BackendParams::_pUseDefaultBackend(bool useDefaultBackend) {
    // Switching the following off leaves the stored backend as it is.
    _useDefaultBackend = useDefaultBackend;
    if (useDefaultBackend) SetDefaultBackend();
}

void BackendParams::SetDefaultBackend() { _backend = SaveDataFacade::_pDefaultBackend(); }

std::string BackendParams::ToString() const {
    if (_useDefaultBackend) return "default";
    return _backend ? _backend->_pSaveDataBackendId() : "null";
}
