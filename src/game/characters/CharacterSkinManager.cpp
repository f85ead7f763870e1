/*
 * Changes a look by comparing each skin entry with the wanted character. Every head part on record
 * is hidden before the entries are walked, and the walk itself only shows heads, so a part shared
 * by two looks is not hidden again by an entry that does not match.
 */
#include "game/characters/CharacterSkinManager.h"

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ListExtensions.h"
#include "foundation/extensions/SceneExtensions.h"

void CharacterSkinManager::SkinData::Describe(TypeBuilder<SkinData>& type) {
    type.Field("_character", &SkinData::_character)
        .Field("_skin", &SkinData::_skin)
        .Field("_headObjs", &SkinData::_headObjs);
}

void CharacterSkinManager::Describe(TypeBuilder<CharacterSkinManager>& type) {
    type.Field("_skinData", &CharacterSkinManager::_skinData);
}

void CharacterSkinManager::Configure(eCharacterType character) {
    // The record is never emptied; a part shown once is hidden here at each later change.
    for (SceneObject* part : _shownHeadObjs) {
        if (part) Extensions::SetActiveIfChanged(*part, false);
    }
    for (const SkinData& skin : _skinData) {
        const bool isWorn = skin._character == character;
        if (skin._skin) Extensions::SetActiveIfChanged(*skin._skin, isWorn);
        if (isWorn) ShowHead(skin);
    }
}

void CharacterSkinManager::ShowHead(const SkinData& skin) {
    for (SceneObject* part : skin._headObjs) {
        if (!part) continue;
        Extensions::SetActiveIfChanged(*part, true);
        Extensions::AddExclusive(_shownHeadObjs, part);
    }
}
