/*
 * Makes the debug component types known to the engine and builds the tools object from a template.
 * From then on, log messages and the UI phase of each frame reach the log popup through
 * subscriptions held in that object's name. Drawing the screen flows is independent of this and
 * needs only the screen facade.
 */
#include "debug/DebugTools.h"

#include "app/startup/Facades.h"
#include "debug/draw/DebugFPSDisplay.h"
#include "debug/draw/DebugFloatingText.h"
#include "debug/draw/IconCreator.h"
#include "debug/draw/MainProfiler.h"
#include "debug/gui/Gui.h"
#include "debug/logs/DebugLogPopup.h"
#include "debug/logs/DebugLogSerializer.h"
#include "debug/menu/KorviDebugMenuManager.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "presentation/screens/ScreenFacade.h"

namespace {

// The owner must carry a KorviDebugMenuManager, as the pointer is used directly.
void StartLogPopup(const SceneObject& owner) {
    namespace Controller = KorviEngine::DebugTools::DebugLogPopupController;
    // The popup is set up before the subscriptions, so no message reaches it unprepared.
    Controller::InitPopup();
    Log::OnMessage().Subscribe(&owner, [](const LogMessage& message) {
        Controller::OnLogMessageReceived(message.text, message.trace, message.kind);
    });
    Engine::Current().On(FramePhase::UiEvents).Subscribe(&owner, Controller::UpdateGetHashCodeJob);
    // After the manager's first frame, so that the page follows the standard ones.
    owner.GetComponent<KorviDebugMenuManager>()->Invoke("CreateDebugMenu", 0, Controller::CreateDebugMenu);
}

}  // namespace

void RegisterDebugTypes() {
    Types::Register<KorviDebugMenuManager, DebugLogSerializer, KorviEngine::DebugTools::DebugLogPopup>();
    Types::Register<KorviEngine::DebugProfilerBase, MainProfiler, DebugFloatingText, DebugFPSDisplay, IconCreator>();
}

void StartDebugTools() {
    SceneObject& tools = Instantiate(Content::Load<SceneObject>("templates/boot/DebugTools"));
    tools.KeepAcrossLoads();
    StartLogPopup(tools);
}

void DrawScreenFlows() {
    const ScreenFacade* screens = Facades<ScreenFacade>::Instance();
    // Nothing is drawn while there is no screen facade. The facade decides on boxes and texts, and
    // the callback only paints them.
    if (screens) screens->DebugRender([](Rect box, std::string_view text) { Gui::Box(box, text); });
}
