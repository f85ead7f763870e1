#pragma once

/// Keeps the first-screen jobs of a scene from showing their screens while it loads. The screens lie in a higher
/// layer, so the app's boot provides this to the engine.
class IFirstScreenHold {
public:
    virtual ~IFirstScreenHold() = default;

    /// `requester` is only an address to tell one hold from another.
    virtual void DisableAll(const void* requester) = 0;
    virtual void ReenableAll(const void* requester) = 0;
};
