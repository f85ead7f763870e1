/*
 * Turns a click on a label into the id of the link under the pointer and passes it on. Subscribers
 * take the place of the virtual OnHandleLink, which by default ends in DefaultHandleLink.
 */
#include "presentation/ui/HyperlinkHandler.h"

#include "app/startup/Facades.h"
#include "engine/core/Engine.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "presentation/screens/ScreenFacade.h"

namespace KorviEngine {

void HyperlinkHandler::Describe(TypeBuilder<HyperlinkHandler>& type) {
    type.Field("_uiCameraOverride", &HyperlinkHandler::_uiCameraOverride);
}

Label* HyperlinkHandler::_pTextLabel() const { return Object().GetComponent<Label>(); }

Camera* HyperlinkHandler::_pCamera() const {
    // A camera set on the component wins over the main UI camera, and null is returned when there
    // is neither.
    if (_uiCameraOverride) return _uiCameraOverride;
    const ScreenFacade* screens = Facades<ScreenFacade>::Instance();
    return screens ? screens->_pMainUICamera() : nullptr;
}

void HyperlinkHandler::OnPointerClick(const PointerEvent& event) {
    const Label* label = _pTextLabel();
    const int link = label ? label->LinkAt(event.position, _pCamera()) : -1;
    // A copy, as a listener may change the label's text.
    if (link >= 0) HandleLink(std::string(label->LinkId(link)));
}

void HyperlinkHandler::HandleLink(const std::string& link) {
    _OnHandleLink.HasSubscribers() ? _OnHandleLink.Raise(link) : OnHandleLink(link);
}

void HyperlinkHandler::DefaultHandleLink(const std::string& link) {
    // Called through a copy, so the function may replace the override while it runs.
    const DOpenUrl open = _sOpenUrlOverride;
    open ? open(link) : Engine::Get<DeviceInfo>().OpenUrl(link);
}

}  // namespace KorviEngine
