#pragma once

#include "app/startup/InitialisationProxy.h"

class DialogueData;
class GameEventListener;
class Survivor;

/// Names what the tutorial's modules need of its scene, and plays the intro the first time that it is entered.
class InitialFtueSceneManager : public Component, public InitialisationProxy::ITarget {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[InitialFtueSceneManager] ";
    /// Present once the intro has been shown.
    static constexpr char SAVE_KEY[] = "IfSmHpI";

    static void Describe(TypeBuilder<InitialFtueSceneManager>& type);

    static InitialFtueSceneManager* _pInstance() { return _sInstance; }
    static void _pInstance(InitialFtueSceneManager* value) { _sInstance = value; }

    void GivePlayerAmmo();

    Survivor* _pSurvivor() const { return _survivor; }
    DialogueData* _pPlayerDialogueData() const { return _playerDialogueData; }

    void OnStartInitialising() override { _pInitialisationState(InitialisationState::FINISHED); }

private:
    void OnCreate() override;

    static inline Ref<InitialFtueSceneManager> _sInstance;

    Ref<Survivor> _survivor;
    Ref<DialogueData> _playerDialogueData;
    Ref<GameEventListener> _givePlayerAmmoEventListener;
};
