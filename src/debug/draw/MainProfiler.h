#pragma once

#include "debug/draw/DebugProfilerBase.h"

/// The whole app's profiler, which the debug menu switches on.
class MainProfiler : public KorviEngine::DebugProfilerBase {
public:
    static constexpr const char* LOG_TAG = "[MainProfiler] ";

    static MainProfiler* _pInstance() {
        EnsureInstance(_instance);
        _instance->Object().KeepAcrossLoads();
        return _instance;
    }

private:
    static inline Ref<MainProfiler> _instance;
};
