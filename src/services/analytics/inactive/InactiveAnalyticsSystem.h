#pragma once

#include "engine/scene/SceneObject.h"
#include "services/analytics/IAnalyticsSystem.h"

namespace KorviEngine::Analytics {

/// The base of the adapters for services that this game does not use. The facade never starts them, and unless one says
/// otherwise it processes no event.
class InactiveAnalyticsSystem : public Component, public IAnalyticsSystem {
public:
    using TextData = OrderedMap<std::string, std::string>;
    enum class Consent { Ignored, Unsupported };

    InactiveAnalyticsSystem(const char* systemId, EGlobalDataHandling handling, Consent consent = Consent::Ignored)
        : _systemId(systemId), _handling(handling), _consent(consent) {}

    /// Each value as text; null as the empty one.
    static TextData CopyEventDataFrom(const AnalyticsData& data);
    static bool CustomEventStatic(const std::string&, const AnalyticsData&) { return false; }

    std::string _pSystemID() const final { return _systemId; }
    bool _pWantActive() const final { return false; }
    EGlobalDataHandling _pGlobalDataHandling() const final { return _handling; }
    bool Initialise(std::optional<bool>, std::function<void()>) override { return false; }
    void SetUserConsent(std::optional<bool> hasConsent) final;
    void SetGlobalData(const std::string&, const AnalyticsValue&) final {}
    void SetAllGlobalData(const AnalyticsData&) final {}
    bool CustomEvent(const std::string&, const AnalyticsData&) override { return false; }

protected:
    static bool CompleteAtOnce(const std::function<void()>& onComplete);

private:
    const char* _systemId;
    EGlobalDataHandling _handling;
    Consent _consent;
};

}  // namespace KorviEngine::Analytics
