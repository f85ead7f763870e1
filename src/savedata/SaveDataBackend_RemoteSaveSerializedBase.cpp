/*
 * Keeps one user's values in a SaveDataBuffer and moves them as a single text to remote storage
 * and, if enabled, to a local copy. A call to the public Load or Save goes through the buffer,
 * which hands it back to the private overloads here, and these queue a remote operation.
 * StartNextOperation is the one place that starts a transfer, and the end of each transfer leads
 * back to it. The entry points run CheckUser first, so that a change of user empties the buffer
 * before anyone reads or writes it.
 */
#include "savedata/SaveDataBackend_RemoteSaveSerializedBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "foundation/text/Utils.h"
#include "savedata/IReadOnlySignInService.h"
#include "savedata/ITrackedUser.h"
#include "savedata/PlayerPrefsUtils.h"

namespace KorviEngine::SaveData {
namespace {

using Backend = SaveDataBackend_RemoteSaveSerializedBase;

Backend::MaybeText ReadKey(const std::string& key) { return PlayerPrefsUtils::FindString(key); }

// An absent text deletes the key, so that a later HasKey on it is false.
void WriteKey(const std::string& key, const Backend::MaybeText& text) {
    text ? PlayerPrefsUtils::SetString(key, *text) : PlayerPrefsUtils::DeleteKey(key);
}

// A local success counts as success here: if the remote save fails but the local copy was written,
// the plain callback gets true.
Backend::DOnResult AsSuccessFlag(DOnLoadSaveResult onResult) {
    return [onResult = std::move(onResult)](Backend::ELoadSaveResult result) {
        ReportResult(onResult, result != Backend::ELoadSaveResult::FAIL);
    };
}

void Report(const Backend::DOnResult& onResult, bool isRemoteOk, bool isLocalOk) {
    using enum Backend::ELoadSaveResult;
    // The remote result wins over the local one. For example, remote false and local true gives
    // SUCCESS_LOCAL.
    if (onResult) onResult(isRemoteOk ? SUCCESS_REMOTE : isLocalOk ? SUCCESS_LOCAL : FAIL);
}

}  // namespace

// The buffer gets this object as its handler, which is how its loads and saves come back here. The
// user starts as absent, so the first check with a signed-in user already counts as a change of
// user.
Backend::SaveDataBackend_RemoteSaveSerializedBase(const std::string& saveDataBackendId,
                                                  IReadOnlySignInService* signInService, bool doLocalCaching)
    : _signInService(signInService),
      _saveDataBuffer(saveDataBackendId, this),
      _isLocalCacheEnabled(doLocalCaching),
      _localCacheKey("SDBRSSLC_" + Utils::MakeSafeIDStr(saveDataBackendId)),
      _localOwnerKey("SDBRSSLO_" + Utils::MakeSafeIDStr(saveDataBackendId)) {
    // Operations queued while signed out have nothing else to start them, so the sign-in event has
    // to do it.
    if (_signInService)
        _signInService->_pOnSignInStateChanged().Subscribe(this, _lifetime.Bind([this] { StartNextOperation(); }));
}

Backend::~SaveDataBackend_RemoteSaveSerializedBase() {
    if (_signInService) _signInService->_pOnSignInStateChanged().Unsubscribe(this);
}

bool Backend::_pIsAccessible() const { return !_signInService || _signInService->_pIsSignedIn(); }

Event<>& Backend::_pOnAccessibleStateChanged() {
    if (!_signInService) throw NotSupportedError(_pSaveDataBackendId() + " is always accessible");
    return _signInService->_pOnSignInStateChanged();
}

SaveDataBuffer& Backend::Buffer() {
    CheckUser();
    return _saveDataBuffer;
}

const Backend::MaybeText& Backend::_pCurrentUserId() {
    CheckUser();
    return _currUserId;
}

// With a sign-in service, only its user counts, and signed out means no user. The tracked user is
// asked for only when there is no service.
Backend::MaybeText Backend::PresentUser() const {
    if (_signInService) return _signInService->_pIsSignedIn() ? MaybeText(_signInService->_pUserId()) : std::nullopt;
    ITrackedUser* tracked = Engine::Find<ITrackedUser>();
    return tracked ? tracked->TryGetUserID() : std::nullopt;
}

void Backend::CheckUser() {
    MaybeText user = PresentUser();
    if (user == _currUserId) return;
    // The new id must be in place before the steps below: the local copy's owner is compared with
    // it, and a callback that calls back into this class then returns at the test above instead of
    // clearing again.
    _currUserId = std::move(user);
    _saveDataBuffer.Clear();
    if (IsLocalCopyAnotherUsers()) LocalSave(std::nullopt);
    const bool wasSaveQueued = std::exchange(_queuedRemoteSaveData, std::nullopt).has_value();
    OnClearCache();
    // A save that was waiting holds the previous user's data, and must not reach this one's account.
    if (wasSaveQueued) ReportSave(false);
}

bool Backend::IsLocalCopyAnotherUsers() const {
    // With a copy but no owner key, the owner reads as absent, so the copy belongs to the state
    // without a user and counts as another's once someone signs in.
    return PlayerPrefsUtils::HasKey(_localCacheKey) && ReadKey(_localOwnerKey) != _currUserId;
}

Backend::MaybeText Backend::LocalLoad() const {
    return IsLocalCopyAnotherUsers() ? std::nullopt : ReadKey(_localCacheKey);
}

bool Backend::LocalSave(const MaybeText& serializedData) {
    // Without a user, a known user's copy stays untouched. Signing out therefore keeps it for that
    // user's return, although CheckUser asks for its removal.
    if (!_currUserId && IsLocalCopyAnotherUsers()) return false;
    WriteKey(_localCacheKey, serializedData);
    // The owner goes together with the text, so no owner key stays behind for a deleted copy.
    WriteKey(_localOwnerKey, serializedData ? _currUserId : std::nullopt);
    return PlayerPrefsUtils::Flush();
}

void Backend::ClearCache() {
    _saveDataBuffer.Clear();
    LocalSave(std::nullopt);
    OnClearCache();
}

// An absent text means that nothing has been stored yet, which is a valid empty state and not a
// failure. A text that is there must pass Deserialize.
bool Backend::Fill(const MaybeText& serializedData) {
    if (serializedData) return _saveDataBuffer.Deserialize(*serializedData);
    _saveDataBuffer.Clear();
    return true;
}

void Backend::Load(SaveDataBuffer&, DOnLoadSaveResult onResult) { Load(AsSuccessFlag(std::move(onResult))); }

void Backend::Save(SaveDataBuffer&, DOnLoadSaveResult onResult) { Save(AsSuccessFlag(std::move(onResult))); }

void Backend::Save(DOnResult onResult) {
    std::string text = Buffer().Serialize();
    // The local copy is written before the remote save is queued, and its result is kept in the
    // callback, because the remote answer may come much later.
    const bool isLocalOk = _isLocalCacheEnabled && LocalSave(text);
    QueueRemoteSave(std::move(text), [onResult = std::move(onResult), isLocalOk](bool success) {
        Report(onResult, success, isLocalOk);
    });
    StartNextOperation();
}

void Backend::Load(DOnResult onResult) {
    QueueRemoteLoad([this, onResult = std::move(onResult)](bool success, const MaybeText& text) {
        const bool isRemoteOk = success && Fill(text);
        // The local copy is tried only if the remote load failed or its text could not be read.
        // Without the first test it would overwrite the values just loaded.
        Report(onResult, isRemoteOk, !isRemoteOk && _isLocalCacheEnabled && Fill(LocalLoad()));
    });
    // A load that is running answers this one too.
    if (_currOp == ELoadSaveOp::LOAD) _isRemoteLoadQueued = false;
    StartNextOperation();
}

void Backend::QueueRemoteSave(std::string serializedData, DOnRemoteSaveImplResult onResult) {
    // A newer text replaces a waiting one, but the callbacks add up: two waiting saves make one
    // transfer, whose result both callers get.
    _queuedRemoteSaveData = std::move(serializedData);
    if (onResult) _onRemoteSaveResult.push_back(std::move(onResult));
}

void Backend::QueueRemoteLoad(DOnRemoteLoadImplResult onResult) {
    _isRemoteLoadQueued = true;
    if (onResult) _onRemoteLoadResult.push_back(std::move(onResult));
}

void Backend::StartNextOperation() {
    CheckUser();
    if (_currOp != ELoadSaveOp::NONE || !_pIsAccessible()) return;
    // The save goes first because a load ahead of it would fill the buffer with the remote text
    // from before that save.
    if (_queuedRemoteSaveData) return StartSave();
    if (_isRemoteLoadQueued) StartLoad();
}

void Backend::StartSave() {
    // Set before the call, since the implementation may answer within it. Set afterwards, it would
    // overwrite the NONE from the callback, and no further operation would start.
    _currOp = ELoadSaveOp::SAVE;
    // The text is a temporary that ends with this statement, so an implementation that sends it
    // later needs its own copy.
    RemoteSaveImpl(*std::exchange(_queuedRemoteSaveData, std::nullopt), [this](bool success) {
        // The check comes while the operation still counts as running, so a callback it triggers
        // can queue a save but cannot start one in the middle of this step.
        CheckUser();
        _currOp = ELoadSaveOp::NONE;
        OnRemoteSaveResult(success);
    });
}

void Backend::StartLoad() {
    _currOp = ELoadSaveOp::LOAD;
    _isRemoteLoadQueued = false;
    RemoteLoadImpl([this, askedFor = _currUserId](bool success, const MaybeText& text) {
        const bool isSameUser = _pCurrentUserId() == askedFor;
        _currOp = ELoadSaveOp::NONE;
        if (isSameUser) return OnRemoteLoadResult(success, text);
        // The answer belongs to the user who was present at the start, so it is dropped. The
        // waiting callbacks stay in their list and get the result of this new load.
        QueueRemoteLoad(nullptr);
        StartNextOperation();
    });
}

void Backend::ReportSave(bool success) {
    // The list is taken out before the loop, so a callback that saves again adds to a fresh list
    // and not to the one being walked.
    for (const auto& onResult : std::exchange(_onRemoteSaveResult, {})) onResult(success);
}

/// With a newer save waiting, the callbacks wait for its result.
void Backend::OnRemoteSaveResult(bool success) {
    if (!_queuedRemoteSaveData) ReportSave(success);
    StartNextOperation();
}

void Backend::OnRemoteLoadResult(bool success, const MaybeText& serializedData) {
    for (const auto& onResult : std::exchange(_onRemoteLoadResult, {})) onResult(success, serializedData);
    StartNextOperation();
}

}  // namespace KorviEngine::SaveData
