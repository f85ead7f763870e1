#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

class RectTransform;

/// The button of every game screen. A click sounds at once, punches the button's scale, and is delivered when the punch
/// is over; meanwhile no button takes another. All live buttons are registered, so that the tutorial can switch them
/// off.
class ProjectButton : public Button {
public:
    static void Describe(TypeBuilder<ProjectButton>& type);

    static void AddButton(ProjectButton* button);
    static void RemoveButton(ProjectButton* button);
    static ProjectButton* GetButtonById(std::string_view id);

    /// These do not raise `_OnInteractableChanged`.
    static void EnableAllButtons();
    static void DisableAllButtons();
    static void DisableAllButtonsExcept(std::span<const std::string> ids);
    static void DisableAllButtonsExcept(std::span<const Ref<ProjectButton>> projectButton);

    /// The button of the last accepted click.
    static ProjectButton* _pCurrentButton() { return _sCurrentButton; }
    static void _pCurrentButton(ProjectButton* button) { _sCurrentButton = button; }

    bool _pInteractable() const { return IsInteractable(); }
    void _pInteractable(bool isInteractable);
    Vector3 _pPosition() const { return _rectTransform ? Object().Position() : Vector3::Zero(); }
    const PointerEvent& _pPointerEventData() const { return _pointerEventData; }

    /// Completes a running punch, which delivers its click if the button is still active.
    void KillTween();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// After a click has been delivered.
    Event<> _OnPressed;
    Event<bool> _OnInteractableChanged;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void EnableOnly(const std::function<bool(const ProjectButton&)>& isWanted);
    void Punch();
    void DeliverClick();
    void ResetScale();

    static inline bool _isAnyButtonTweening = false;
    static inline std::vector<Ref<ProjectButton>> _allButtons;
    static inline Ref<ProjectButton> _sCurrentButton;

    BoundEvent _onPointerDown;
    BoundEvent _onPointerUp;
    std::string _id;
    bool _tweenScale = true;
    std::string _audioGroup;

    Ref<RectTransform> _rectTransform;
    Vector3 _rectLocalScale = Vector3::One();
    PointerEvent _pointerEventData;
};
