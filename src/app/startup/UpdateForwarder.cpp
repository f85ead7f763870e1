#include "app/startup/UpdateForwarder.h"

#include "engine/scene/SceneObject.h"

void UpdateForwarder::OnCreate() { Object().KeepAcrossLoads(); }

void UpdateForwarder::OnFrame() {
    // A copy, as the step may replace itself.
    if (const auto step = OnUpdateFunction) step();
}
