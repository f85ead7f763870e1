#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandlers.h"

class Label;

namespace KorviEngine {

/// Makes the links of the label beside it clickable. A link goes to the listeners or, without any, is opened as a web
/// address.
class HyperlinkHandler : public Component, public IClickHandler {
public:
    using DOpenUrl = std::function<void(const std::string& link)>;

    static void Describe(TypeBuilder<HyperlinkHandler>& type);

    /// Null has the platform open links again.
    static void SetOpenURLFunction(DOpenUrl openUrlFunc) { _sOpenUrlOverride = std::move(openUrlFunc); }
    static void DefaultHandleLink(const std::string& link);

    Label* _pTextLabel() const;
    Camera* _pCamera() const;

    void OnPointerClick(const PointerEvent& event) override;
    void HandleLink(const std::string& link);

    Event<const std::string&> _OnHandleLink;

protected:
    virtual void OnHandleLink(const std::string& link) { DefaultHandleLink(link); }

private:
    static inline DOpenUrl _sOpenUrlOverride;

    Ref<Camera> _uiCameraOverride;
};

}  // namespace KorviEngine
