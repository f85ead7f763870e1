/*
 * Carries out calls that content describes by target, method name and argument. `Raise` runs the
 * wired calls in list order and then the code listeners; each call finds its method by name, takes
 * a prepared argument and invokes it. `Verify` goes through the same lookup and conversion without
 * invoking, so it throws the same `ContentError` that a call would. Such an error during `Raise`
 * is not caught here, so the later calls and the listeners do not run.
 */
#include "engine/scene/BoundEvent.h"

#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"

namespace {

// The target's own method wins over one of the same name on a component, and among components the
// first in order wins.
ValueView::BoundMethod FindMethod(EngineObject& target, const std::string& name) {
    if (const auto own = ValueView::Of(target).Method(name)) return own;
    if (const auto* object = dynamic_cast<SceneObject*>(&target)) {
        for (Component* component : object->Components()) {
            if (const auto method = ValueView::Of(*component).Method(name)) return method;
        }
    }
    throw ContentError(target.DebugName() + " has no method \"" + name + '"');
}

/// Passes an object's component where the method wants one.
void PassObject(const ValueView& argument, EngineObject& given) {
    if (argument.Kind() == TypeKind::Reference) {
        // The object itself is tried before its components, so a method that takes a scene object
        // gets the object as given.
        if (argument.SetObject(&given)) return;
        const auto* object = dynamic_cast<SceneObject*>(&given);
        Component* component = object ? object->GetComponent(argument.Type().element()) : nullptr;
        if (component && argument.SetObject(component)) return;
    }
    throw ContentError(given.DebugName() + " is no " + argument.Type().name);
}

ValueView ArgumentFor(const MethodInfo& method, const BoundCall& call) {
    // A method without a parameter gets an empty view, and any argument or object in the content
    // goes unread.
    if (!method.argument) return {};
    ValueView argument = ValueView::New(method.argument());
    if (!call.argument.json.empty()) Content::ReadValue(argument, ParseJson(call.argument.json));
    if (call.object) PassObject(argument, *call.object);
    return argument;
}

}  // namespace

void BoundCall::Describe(TypeBuilder<BoundCall>& type) {
    type.Field("target", &BoundCall::target).Field("method", &BoundCall::method);
    type.Field("argument", &BoundCall::argument).Field("object", &BoundCall::object);
}

void BoundCall::Argument::Describe(TypeBuilder<Argument>& type) {
    type.Reads([](Argument& argument, const Json& value) {
        // Even an empty JSON string dumps to two quote characters, so empty text can stand for
        // "content gave no argument".
        argument.json = value.dump();
        return true;
    });
}

void BoundCall::Call(std::optional<float> value) const {
    if (!target) return;
    const ValueView::BoundMethod bound = FindMethod(*target, method);
    // A copy, which keeps the value alive should the call prepare another.
    const ValueView given = PreparedArgument(*bound.info);
    // The kept argument may hold the last call's number, so a call without one puts back the default.
    if (float* number = argument.json.empty() ? given.As<float>() : nullptr) *number = value.value_or(0);
    bound.Call(given);
}

const ValueView& BoundCall::PreparedArgument(const MethodInfo& info) const {
    const ObjectHandle given = object ? object.Handle() : ObjectHandle{};
    // The key is the method and the object, not the argument's text: once prepared, a changed
    // `argument` is not read again until one of those two differs.
    if (_preparedFor == &info && _preparedObject == given) return _prepared;
    _prepared = ArgumentFor(info, *this);
    // Set only after the conversion has succeeded, so if it throws, the old value and its old key
    // stay together.
    _preparedFor = &info;
    _preparedObject = given;
    return _prepared;
}

void BoundCall::Verify() const {
    if (!target) throw ContentError("the call of \"" + method + "\" has no target");
    ArgumentFor(*FindMethod(*target, method).info, *this);
}

void BoundEvent::Describe(TypeBuilder<BoundEvent>& type) { type.Field("calls", &BoundEvent::_calls); }

void BoundEvent::Raise(std::optional<float> value) const {
    for (size_t i = 0; i < _calls.size(); ++i) _calls[i].Call(value);
    _listeners.Raise();
}
