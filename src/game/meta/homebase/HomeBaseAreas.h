/*
 * Gives each kind of area a class of its own, so that HomeBaseManager::GetAreaByType can tell them
 * apart. The barracks reacts to a visitor and the mission station holds a dialogue handler; the
 * others add only their type to HomeBaseArea.
 */
#pragma once

#include "game/meta/homebase/HomeBaseArea.h"

class DialogueHandler;

/// Whoever steps in may change their look.
class HomeBaseBarracks : public HomeBaseArea {
public:
    // Describe is static and not overridden, so each class names its base here to take over the
    // fields of HomeBaseArea.
    static void Describe(TypeBuilder<HomeBaseBarracks>& type) { type.Base<HomeBaseArea>(); }

    void OnCharacterInteract(CharacterBase* character) override;
};

/// Where the mission giver stands.
class HomeBaseMissionStation : public HomeBaseArea {
public:
    static void Describe(TypeBuilder<HomeBaseMissionStation>& type);

    // May be null when none is assigned, in which case the mission-complete cutscene goes on
    // without a speech.
    DialogueHandler* _pMissionGiverDialogueHandler() const { return _missionGiverDialogueHandler; }

private:
    Ref<DialogueHandler> _missionGiverDialogueHandler;
};

// Has no state of its own; the class itself is what a lookup by type matches.
class HomeBaseWalls : public HomeBaseArea {
public:
    static void Describe(TypeBuilder<HomeBaseWalls>& type) { type.Base<HomeBaseArea>(); }
};

class HomeBasePower : public HomeBaseArea {
public:
    static void Describe(TypeBuilder<HomeBasePower>& type) { type.Base<HomeBaseArea>(); }
};

class HomeBaseMedical : public HomeBaseArea {
public:
    static void Describe(TypeBuilder<HomeBaseMedical>& type) { type.Base<HomeBaseArea>(); }
};

class HomeBaseSupplies : public HomeBaseArea {
public:
    static void Describe(TypeBuilder<HomeBaseSupplies>& type) { type.Base<HomeBaseArea>(); }
};

class HomeBaseBlackMarket : public HomeBaseArea {
public:
    static void Describe(TypeBuilder<HomeBaseBlackMarket>& type) { type.Base<HomeBaseArea>(); }
};
