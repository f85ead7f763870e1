#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"

namespace KorviEngine {

/// Moves one focus between UI elements by direction. Screens tell it when they come and go, and must have gone, with
/// their elements, before they are destroyed.
class DpadUI {
public:
    class IElement;

    class IScreen {
    public:
        virtual ~IScreen() = default;

        virtual int _pElementCount() const = 0;
        virtual IElement* GetElement(int i) = 0;
        virtual IElement* _pInitialFocusElement() = 0;
        /// Greater is in front.
        virtual int _pDepth() const = 0;
        /// Nothing behind it may take the focus.
        virtual bool _pIsBlocking() const = 0;
        /// Its elements can be reached beyond the display on that axis.
        virtual bool _pIsScrollingHorizontal() const = 0;
        virtual bool _pIsScrollingVertical() const = 0;
        /// The depth of an element that blocks those behind it, if there is one.
        virtual std::optional<int> GetBlockingElementDepth() const = 0;
        virtual void OnElementGainedFocus(IElement* element) = 0;
        virtual void OnElementLostFocus(IElement* element) = 0;
    };

    class IElement {
    public:
        virtual ~IElement() = default;

        virtual IScreen* _pScreen() const = 0;
        /// In display pixels.
        virtual Rect _pRect() const = 0;
        virtual int _pDepth() const = 0;
        virtual bool _pIsVisible() const = 0;
        virtual void RefreshRect() = 0;
        virtual void OnGainedFocus() = 0;
        virtual void OnLostFocus() = 0;
    };

    /// In degrees: the cone in which an element can be reached, and the one in which it is preferred to nearer ones.
    static constexpr float ALLOW_ANGLE_MAX_DEFAULT = 60;
    static constexpr float CLOSE_ANGLE_MAX_DEFAULT = 10;

    explicit DpadUI(std::string instanceId) : _instanceId(std::move(instanceId)) {}

    std::string _pLogTag() const { return "[DpadUI:" + _instanceId + "] "; }
    int _pActiveScreenCount() const { return static_cast<int>(_activeScreens.size()); }
    IElement* _pFocusElement() const { return _focusElem; }
    void _pFocusElement(IElement* element);
    void ChangeFocus(Vector2 dir);

    void OnShowScreen(IScreen* screen);
    void OnShowScreenComplete(IScreen* screen);
    void OnExitScreen(IScreen* screen);
    void OnExitScreenComplete(IScreen* screen);
    void OnScreenLayoutChanged(IScreen* screen, bool hasContentChanged,
                               std::optional<std::span<IElement* const>> newElements = {});

    /// The old focus and the new.
    Event<IElement*, IElement*> _pOnFocusElementChanged;

private:
    bool IsElementTargetable(const IElement* element) const;
    bool IsBlocked(const IElement& element) const;
    IElement* GetBestLinkedElement(const IElement& fromElem, Vector2 inDir, float closeAngleMax,
                                   float allowAngleMax) const;
    void RefreshBlockingDepth();
    void EnsureValidFocusElement(IElement* initFocus = nullptr);
    void ActivateElement(IElement* element);
    void ActivateElementsOf(IScreen& screen);
    void DeactivateElementsOf(const IScreen* screen);

    std::string _instanceId;
    std::vector<IScreen*> _activeScreens;
    std::vector<IElement*> _activeElements;
    IElement* _focusElem = nullptr;
    std::optional<int> _blockingScreenDepth;
    std::optional<int> _blockingElementDepth;
};

}  // namespace KorviEngine
