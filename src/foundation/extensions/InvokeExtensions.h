#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/scene/Component.h"

/// Ways to run code later. Each wait belongs to the component that is named, and ends with it.
namespace Extensions {

using DInvokedFunction = std::function<void()>;

/// `delay` is in real time. The handle is empty when there is no action or the target is inactive.
RoutineHandle DoWithDelay(Component& targ, float delay, std::function<void()> action);
RoutineHandle DoOnNextFrame(Component& targ, std::function<void()> action);
/// Empties the handle, also when there is no component to stop it on.
void StopCoroutine(const Component* targ, RoutineHandle& routine);

/// With nothing to wait for, these call `method` before they return.
void Invoke_TimeScaleIndependent(Component& mb, DInvokedFunction method, float time);
void Invoke_AfterFrames(Component& mb, DInvokedFunction method, int frames);
Routine _Invoke_TimeScaleIndependent(DInvokedFunction method, float time);
Routine _Invoke_AfterFrames(DInvokedFunction method, int frames);

/// The name that a method's timed calls go by. C++ cannot spell a method's name, so its address stands in.
template <class Owner>
std::string InvocationName(void (Owner::*method)()) {
    return {reinterpret_cast<const char*>(&method), sizeof method};
}

/// These count game time.
template <class Owner>
void Invoke(std::type_identity_t<Owner>& mb, void (Owner::*method)(), float time) {
    mb.Component::Invoke(InvocationName(method), time, [&mb, method] { (mb.*method)(); });
}

template <class Owner>
void InvokeRepeating(std::type_identity_t<Owner>& mb, void (Owner::*method)(), float time, float repeatRate) {
    mb.Component::InvokeRepeating(InvocationName(method), time, repeatRate, [&mb, method] { (mb.*method)(); });
}

template <class Owner>
void InvokeRepeating(std::type_identity_t<Owner>& mb, void (Owner::*method)(), float interval) {
    InvokeRepeating(mb, method, interval, interval);
}

template <class Owner>
void CancelInvoke(std::type_identity_t<Owner>& mb, void (Owner::*method)()) {
    mb.Component::CancelInvoke(InvocationName(method));
}

}  // namespace Extensions
