/*
 * Loads the session record from the key-value store at start-up and writes it back as JSON on each
 * save. OnStartInitialising first puts a fresh record in place, and Load replaces it only when the
 * stored text can be read, so there is a record to play with either way. Survivors above the limit
 * sit in a list of their own in memory and are joined to the others again for writing.
 */
#include "game/meta/session/PlayerSession.h"

#include "app/startup/KorviScriptableObjectReference.h"
#include "engine/content/RecordJson.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "game/meta/data/CharacterData.h"
#include "game/meta/data/GameData.h"
#include "savedata/SaveDataFacade.h"

namespace {

// New survivors get ids from 0 upwards, so -1 cannot collide with theirs.
constexpr int kPlayerId = -1;

}  // namespace

std::optional<PlayerSession::SessionData> PlayerSession::_sessionData;

// _heldBackSurvivorInfo has no field here because Write appends it to _homebaseSurvivorInfo.
void PlayerSession::SessionData::Describe(TypeBuilder<SessionData>& type) {
    type.Field("_playerInfo", &SessionData::_playerInfo)
        .Field("_homebaseSurvivorInfo", &SessionData::_homebaseSurvivorInfo)
        .Field("_inventory", &SessionData::_inventory)
        .Field("_rotationSensitivity", &SessionData::_rotationSensitivity)
        .Field("_baseLevel", &SessionData::_baseLevel)
        .Field("_homebaseAreaInfo", &SessionData::_homebaseAreaInfo)
        .State("_keptFields", &SessionData::_keptFields);
}

void PlayerSession::Describe(TypeBuilder<PlayerSession>& type) {
    type.Field("_playerData", &PlayerSession::_playerData);
}

void PlayerSession::OnStartInitialising() {
    _pInitialisationState(InitialisationState::INITIALISING);
    // The instance and the game data must be set before the calls below: NewSessionData takes the
    // maximum health from the one, and HoldBackExcess, called by Load, takes its limits from the
    // other.
    _instance = this;
    _gameData = KorviScriptableObjectReference::GetScriptableObject<GameData>();
    _sessionData = NewSessionData();
    Load();

    // The record outlives this component, so the subscription is the record's.
    SaveDataFacade::_pOnSave().Unsubscribe(&_sessionData);
    SaveDataFacade::_pOnSave().Subscribe(&_sessionData, &Save);

    // A spoilt record may give the player no health to come back with.
    CharacterInfo& player = _sessionData->_playerInfo;
    // The negated comparison also catches NaN, which `<= 0` would let through.
    if (!(player._maxHealth > 0)) player._maxHealth = NewSessionData()._playerInfo._maxHealth;
    if (player.IsDead()) player.Revive();
    _pInitialisationState(InitialisationState::FINISHED);
}

PlayerSession::SessionData PlayerSession::NewSessionData() {
    const CharacterData* playerData = _instance ? _instance->_playerData.Get() : nullptr;
    const float maxHealth = playerData ? playerData->_pMaxHealth() : CharacterInfo::DEFAULT_MAX_HEALTH;
    SessionData data;
    data._playerInfo = CharacterInfo(eCharacterType::UNDEFINED, kPlayerId, maxHealth);
    return data;
}

void PlayerSession::Load() {
    const std::string json = Engine::Current().Store().GetString(SAVE_KEY);
    if (json.empty()) return;

    // Reading into a local record leaves _sessionData as it was when the text breaks off halfway.
    SessionData data = NewSessionData();
    try {
        RecordJson::ReadValue(ValueView::Of(data), json);
    } catch (const FormatError& error) {
        Log::Error("{} Load failed, the stored text is kept under {}: {}", DEBUG_LOG_PREFIX,
                   Engine::Current().Store().KeepAside(SAVE_KEY), error.what());
        return;
    }
    // Null entries must go before HoldBackExcess, which counts the survivors and reads through
    // their pointers without a check.
    std::erase(data._homebaseSurvivorInfo, nullptr);
    HoldBackExcess(data);
    _sessionData = std::move(data);
    Log::Info("{} Load: {}", DEBUG_LOG_PREFIX, json);
}

void PlayerSession::Save() {
    if (!_sessionData) return;
    const std::string json = Write(*_sessionData);
    SaveDataFacade::SetString(SAVE_KEY, json);
    Log::Info("{} Save: {}", DEBUG_LOG_PREFIX, json);
}

std::string PlayerSession::Write(const SessionData& data) {
    if (data._heldBackSurvivorInfo.empty()) return RecordJson::Write(data);
    // Copies the list but shares the survivors. With 10 in play and 2 held back, the two are
    // written as the last of 12, which is where HoldBackExcess cuts them off again.
    SessionData whole = data;
    whole._homebaseSurvivorInfo.insert(whole._homebaseSurvivorInfo.end(), data._heldBackSurvivorInfo.begin(),
                                       data._heldBackSurvivorInfo.end());
    return RecordJson::Write(whole);
}

void PlayerSession::OnMissionEnd() {
    if (!_sessionData) return;
    for (const CharacterInfoPtr& survivor : _sessionData->_homebaseSurvivorInfo) survivor->OnMissionShutdown();
    for (const CharacterInfoPtr& survivor : _sessionData->_heldBackSurvivorInfo) survivor->OnMissionShutdown();
    _sessionData->_playerInfo.OnMissionShutdown();
    Save();
}
