#pragma once

#include <optional>

#include "debug/draw/DebugProfiler.h"
#include "engine/scene/SceneObject.h"

namespace KorviEngine {

/// Owns a profiler and shows each frame's sections over the game. It records nothing while its object is inactive.
class DebugProfilerBase : public Component {
public:
    static constexpr const char* LOG_TAG = "[DebugProfilerBase] ";

    static void Describe(TypeBuilder<DebugProfilerBase>& type);

    bool _pIsEnabled() const { return Object().IsActiveSelf(); }
    void _pIsEnabled(bool isEnabled) { Object().SetActive(isEnabled); }
    bool _pIsShowAccumulated() const { return _profiler && _profiler->IsShowAccumulated(); }
    void _pIsShowAccumulated(bool isShown);

    void BeginSection(std::string_view label, std::string_view firstSplitLabel = {});
    void SplitSection(std::string_view splitLabel);
    void EndSection(bool isDumpToConsole = false);
    void SetInt(const std::string& data, int value);
    void Increment(const std::string& data);
    std::string Dump() { return _profiler ? _profiler->Dump() : ""; }

protected:
    /// A new instance is switched off.
    template <class T>
    static void EnsureInstance(Ref<T>& instance) {
        if (instance) return;
        instance = &SceneObject::Create(TypeOf<T>().fullName).template AddComponent<T>();
        instance->_pIsEnabled(false);
    }

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    bool IsRecording() const { return _profiler && _pIsEnabled(); }
    void Draw();

    int _maxSections = 128;
    /// Fractions of the screen.
    Rect _outputRectNorm{0, 0, 1, 1};
    std::optional<DebugProfiler> _profiler;
    Rect _outputRectScreen;
};

}  // namespace KorviEngine
