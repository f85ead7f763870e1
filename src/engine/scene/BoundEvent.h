#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Types.h"
#include "engine/core/ValueView.h"

/// One call that content has wired to an event:
/// {"target": "#door", "method": "SetActive", "argument": false}, or with "object" for a method that takes a reference.
/// On a scene object the method is looked for on the object itself and then on its components.
struct BoundCall {
    static void Describe(TypeBuilder<BoundCall>& type);

    /// The argument's JSON, as text.
    struct Argument {
        static void Describe(TypeBuilder<Argument>& type);
        std::string json;
    };

    /// Does nothing once the target is gone.
    void Call(std::optional<float> value = std::nullopt) const;
    /// Throws `ContentError` when the target has no such method or the argument does not fit it.
    void Verify() const;

    Ref<EngineObject> target;
    std::string method;
    Argument argument;
    Ref<EngineObject> object;

private:
    const ValueView& PreparedArgument(const MethodInfo& method) const;

    /// The argument last made, and for which method and object, so that a repeated call reads no JSON.
    mutable ValueView _prepared;
    mutable const MethodInfo* _preparedFor = nullptr;
    mutable ObjectHandle _preparedObject;
};

/// An event without arguments that content wires to methods, as a list of calls. Code may subscribe too.
class BoundEvent {
public:
    static void Describe(TypeBuilder<BoundEvent>& type);

    /// A `value` goes to each method that takes a float for which content gives no argument.
    void Raise(std::optional<float> value = std::nullopt) const;
    Event<>& Listeners() { return _listeners; }
    const std::vector<BoundCall>& Calls() const { return _calls; }

private:
    std::vector<BoundCall> _calls;
    Event<> _listeners;
};
