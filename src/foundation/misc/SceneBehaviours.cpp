/*
 * Small components that act through one engine hook apiece: turning the object in each frame or,
 * on creation, keeping it across loads or setting the device's sleep timeout.
 */
#include "foundation/misc/SceneBehaviours.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/scene/SceneObject.h"

void RotateY::OnFrame() { Object().SetEulerAngles(Object().EulerAngles() + Vector3::Up() * Time::Delta()); }

void DontDestroyOnLoad::OnCreate() { Object().KeepAcrossLoads(); }

void Describe(EnumBuilder<SetScreenSleepTimeout::ESleepTimeout>& type) {
    using enum SetScreenSleepTimeout::ESleepTimeout;
    type.Value("NEVER_SLEEP", NEVER_SLEEP).Value("SYSTEM_SETTING", SYSTEM_SETTING);
}

void SetScreenSleepTimeout::Describe(TypeBuilder<SetScreenSleepTimeout>& type) {
    type.Field("_sleepTimeout", &SetScreenSleepTimeout::_sleepTimeout);
}

// The enumerator's number is passed on as it is, so a stored 30 reaches the device as 30 although
// no enumerator has that value.
void SetScreenSleepTimeout::OnCreate() { Engine::Get<DeviceInfo>().SetSleepTimeout(static_cast<int>(_sleepTimeout)); }
