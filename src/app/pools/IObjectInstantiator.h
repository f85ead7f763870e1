#pragma once

class EngineObject;

/// A source of scene objects.
class IObjectInstantiator {
public:
    virtual ~IObjectInstantiator() = default;

    /// Null when there is none to be had.
    virtual EngineObject* CreateInstance() = 0;
    virtual void DestroyInstance(EngineObject* inst) = 0;
    /// Whether `CreateInstance` may give an instance that is still in use.
    virtual bool _pCanReuseInstances() const = 0;
};

namespace KorviEngine {
using ::IObjectInstantiator;
}
