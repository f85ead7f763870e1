#pragma once

#include "debug/menu/pages/BrowsedValue.h"
#include "debug/menu/pages/TrackedButtons.h"
#include "foundation/extensions/ReflectionExtensions.h"

/// Browses a value through the type registry, field by field and element by element.
class KorviDebugMenu_SystemObject : public KorviDebugMenu {
public:
    /// Lets a browsed engine object add buttons of its own.
    class ITarget {
    public:
        virtual ~ITarget() = default;
        virtual void OnRefreshButtons(const std::function<void(ButtonPtr)>& addButton,
                                      KorviDebugMenu& parentMenuForButtonConstructor) = 0;
    };

    static constexpr const char* LOG_TAG = "[KorviDebugMenu_SystemObject] ";
    static constexpr int DEFAULT_BINDING_FLAGS = Extensions::AnyInstanceMember;

    explicit KorviDebugMenu_SystemObject(std::string name);

    /// `type` is the declared one, whose fields are listed.
    void SetTarget(std::string path, const TypeInfo* type, BrowsedValue value);
    void SetTargetPrevious();
    void Reset();
    void OnTargetChanged();
    std::string GetInfoText() const { return _pCurrentTarget().ToString(); }

    std::string _pCurrentPath() const { return _stack.empty() ? "" : _stack.back().path; }
    const TypeInfo* _pCurrentType() const { return _stack.empty() ? nullptr : _stack.back().type; }
    BrowsedValue _pCurrentTarget() const { return _stack.empty() ? BrowsedValue() : _stack.back().value; }

private:
    struct Level {
        std::string path;
        const TypeInfo* type;
        BrowsedValue value;
    };

    void RefreshButtons();
    void AddElementButtons(const ValueView& list);
    void AddFieldButtons(const TypeInfo& type);

    std::vector<Level> _stack;
    TrackedButtons _myButtons{*this};
};
