#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

class Image;
class Label;
class Mission;
class ProjectButton;

/// One mission's card in mission select.
class MissionSlot : public Component {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[MissionSlot] ";

    static void Describe(TypeBuilder<MissionSlot>& type);

    /// "Mission" for a category that has no name of its own.
    static std::string_view CategoryName(const Mission& mission);

    void Configure(Mission* mission);
    void OnBtnPressed();

private:
    Ref<Label> _nameText;
    Ref<Label> _descriptionText;
    Ref<Image> _missionImg;
    Ref<Image> _bgImg;
    Ref<ProjectButton> _btn;
    Ref<SceneObject> _comingSoon;
    Color _bgDefaultColour;
    Color _bgLockedColour;
    Color _outlineColourDefault;
    Color _outlineColourLocked;

    Ref<Mission> _mission;
};
