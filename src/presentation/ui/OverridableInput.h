#pragma once

#include <functional>

#include "engine/input/Touch.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputModule.h"

namespace KorviEngine {

/// Gives the event system the platform's touches, or for a while whatever its overrides make up.
class OverridableInput : public TouchReader {
public:
    /// The first one created.
    static OverridableInput* _pInstance() { return _sInstance; }

    int TouchCount() override;
    Touch GetTouch(int index) override;

    /// An override may replace or remove itself while it runs.
    std::function<int()> _pGetTouchCountOverride;
    std::function<Touch(int index)> _pGetTouchOverride;

private:
    void OnCreate() override;

    static inline Ref<OverridableInput> _sInstance;
};

/// Has the event system beside it read its touches through an `OverridableInput`.
class OverridableInputModule : public InputModule {
    void OnCreate() override;
};

}  // namespace KorviEngine
