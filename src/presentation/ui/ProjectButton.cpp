/*
 * Keeps a static list of buttons for lookup and bulk switching, and carries a pointer click
 * through to its handlers. OnPointerClick stores the event, then either delivers it directly or
 * leaves that to the completion of the tween that Punch starts. A static flag shared by the
 * buttons is set when a punch starts and makes further clicks be ignored until it is cleared. The
 * scale read in OnCreate is the one that punches start from and resets return to.
 */
#include "presentation/ui/ProjectButton.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "presentation/audio/SoundFacade.h"

namespace {

constexpr Vector3 kPunch{0.2f, 0.2f, 0.2f};
constexpr float kPunchSeconds = 0.25f;

}  // namespace

void ProjectButton::Describe(TypeBuilder<ProjectButton>& type) {
    type.Base<Button>()
        .Field("_onPointerDown", &ProjectButton::_onPointerDown)
        .Field("_onPointerUp", &ProjectButton::_onPointerUp)
        .Field("_id", &ProjectButton::_id)
        .Field("_tweenScale", &ProjectButton::_tweenScale)
        .Field("_audioGroup", &ProjectButton::_audioGroup);
}

// Null and a button already in the list are ignored.
void ProjectButton::AddButton(ProjectButton* button) {
    if (button && std::ranges::count(_allButtons, button, &Ref<ProjectButton>::Get) == 0)
        _allButtons.emplace_back(button);
}

void ProjectButton::RemoveButton(ProjectButton* button) { std::erase(_allButtons, button); }

// If several buttons share an id, the one registered first is returned.
ProjectButton* ProjectButton::GetButtonById(std::string_view id) {
    for (ProjectButton* button : _allButtons) {
        if (button && button->_id == id) return button;
    }
    return nullptr;
}

// Sets both ways: a button that is wanted is enabled even if it was disabled before, and the
// others are disabled.
void ProjectButton::EnableOnly(const std::function<bool(const ProjectButton&)>& isWanted) {
    for (ProjectButton* button : _allButtons) {
        if (button) button->SetInteractable(isWanted(*button));
    }
}

void ProjectButton::EnableAllButtons() {
    EnableOnly([](const ProjectButton&) { return true; });
}

void ProjectButton::DisableAllButtons() {
    EnableOnly([](const ProjectButton&) { return false; });
}

void ProjectButton::DisableAllButtonsExcept(std::span<const std::string> ids) {
    EnableOnly([&](const ProjectButton& button) { return std::ranges::count(ids, button._id) > 0; });
}

void ProjectButton::DisableAllButtonsExcept(std::span<const Ref<ProjectButton>> projectButton) {
    EnableOnly([&](const ProjectButton& button) {
        return std::ranges::count(projectButton, &button, &Ref<ProjectButton>::Get) > 0;
    });
}

// Raises the event even when the value stays the same.
void ProjectButton::_pInteractable(bool isInteractable) {
    SetInteractable(isInteractable);
    _OnInteractableChanged.Raise(isInteractable);
}

void ProjectButton::OnCreate() {
    Button::OnCreate();
    AddButton(this);
    _rectTransform = Object().GetComponent<RectTransform>();
    // Read before any punch, so it is the scale at rest and not one caught halfway through a
    // tween.
    _rectLocalScale = Object().LocalScale();
}

void ProjectButton::OnEnable() { ResetScale(); }

void ProjectButton::OnDisable() {
    Button::OnDisable();
    ResetScale();
    // A punch cut short here may end without its click, and the flag left set would make every
    // button refuse clicks.
    _isAnyButtonTweening = false;
}

void ProjectButton::OnDestroy() {
    KillTween();
    RemoveButton(this);
    _isAnyButtonTweening = false;
}

void ProjectButton::KillTween() {
    if (_rectTransform) Tweens::Complete(&Object());
}

void ProjectButton::ResetScale() {
    // The tween has to end first, or it would go on writing over the scale set here.
    KillTween();
    if (_rectTransform) Object().SetLocalScale(_rectLocalScale);
}

void ProjectButton::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    _pointerEventData = event;
    Button::OnPointerDown(event);
    _onPointerDown.Raise();
}

void ProjectButton::OnPointerUp(const PointerEvent& event) {
    if (!IsInteractable()) return;
    _pointerEventData = event;
    Button::OnPointerUp(event);
    _onPointerUp.Raise();
}

void ProjectButton::OnPointerClick(const PointerEvent& event) {
    // Clicks that arrive during a punch are dropped, not queued.
    if (!IsInteractable() || _isAnyButtonTweening) return;
    _pointerEventData = event;
    if (!_audioGroup.empty() && SoundFacade::_pExists()) SoundFacade::_pInstance()->PlayOneShotSFX(_audioGroup);
    if (_tweenScale && _rectTransform) {
        Punch();
    } else {
        DeliverClick();
    }
    _pCurrentButton(this);
}

void ProjectButton::Punch() {
    _isAnyButtonTweening = true;
    Tweens::Kill(&Object());
    // The punch has to start from the scale at rest, or what an earlier tween left behind would
    // become its base.
    Object().SetLocalScale(_rectLocalScale);
    // Unscaled time lets the punch finish, and so the click arrive, while the game's time is
    // stopped.
    Tweens::PunchScale(&Object(), kPunch, kPunchSeconds).SetUnscaledTime().SetOwner(this).OnComplete([this] {
        DeliverClick();
    });
}

void ProjectButton::DeliverClick() {
    // Freed first, so that a click handler that throws does not leave every button dead.
    _isAnyButtonTweening = false;
    // The stored event is passed on because the one given to OnPointerClick may be gone when the
    // punch ends.
    Button::OnPointerClick(_pointerEventData);
    _OnPressed.Raise();
}
