#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

/// Makes `Base` an adapter of which there is one, `T`. A second component removes itself.
template <class T, class Base>
class SoleAdapter : public Base {
public:
    using Base::Base;

    static T* _pInstance() { return _sInstance; }

private:
    void OnCreate() final {
        if (!_sInstance) {
            _sInstance = static_cast<T*>(this);
            return;
        }
        Log::Info("[{}] Instance already exists", this->Type().name);
        Destroy(this);
    }

    static inline Ref<T> _sInstance;
};
