/*
 * Declares a card that keeps paired objects, colours and sprites for its selected and unselected
 * looks, plus the record it was last filled with.
 */
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "game/meta/session/CharacterInfo.h"

class Image;
class Label;
class Sprite;

/// One survivor's card in the loadout.
class SurvivorMissionSlot : public Component {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[SurvivorMissionSlot] ";

    static void Describe(TypeBuilder<SurvivorMissionSlot>& type);

    void Configure(const CharacterInfoPtr& info);
    void ShowSelected(bool isSelected);
    void OnPressed();

private:
    Ref<Label> _nameText;
    Ref<Label> _descriptionText;
    Ref<SceneObject> _selected;
    Ref<SceneObject> _unSelected;
    Ref<Image> _avatar;
    Ref<Image> _avatarBg;
    // These share one colour, which ShowSelected picks for the whole set.
    std::vector<Ref<Image>> _bgImgs;
    Color _bgSelectedColour;
    Color _bgUnSelectedColour;
    Color _outlineColourSelected;
    Color _outlineColourUnSelected;
    Ref<Sprite> _avatarBgSelected;
    Ref<Sprite> _avatarBgUnSelected;

    // Set by Configure and passed on by OnPressed; it is not among the fields that Describe
    // registers.
    CharacterInfoPtr _characterInfo;
};
