#pragma once

#include <functional>
#include <memory>
#include <string>

class SceneBundle;

/// Reads scene bundles from the device. The download queue lies in a higher layer, so the app's boot provides this to
/// the engine.
class ISceneBundleSource {
public:
    /// Takes null when the read failed.
    using DOnFetched = std::function<void(std::shared_ptr<SceneBundle>)>;

    virtual ~ISceneBundleSource() = default;

    /// False when the read could not be queued; `onFetched` is then never called.
    virtual bool Fetch(const std::string& fileUrl, DOnFetched onFetched) = 0;
};
