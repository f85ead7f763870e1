#pragma once

#include "app/pools/OnDemandPrefabPool.h"

namespace KorviEngine {

/// A pool that takes all its instances back once the frame has been drawn.
template <class PoolType, class PrefabType>
class DebugRenderPrefabPool : public OnDemandPrefabPool<PoolType, PrefabType> {
public:
    static constexpr const char* LOG_TAG = "[DebugRenderPrefabPool] ";

protected:
    void OnEnable() override { this->StartRoutine(EndOfFrameChecker()); }

private:
    Routine EndOfFrameChecker() {
        while (this->IsActiveAndEnabled()) {
            co_await EndOfFrame();
            this->DestroyAllInstances();
        }
    }
};

}  // namespace KorviEngine
