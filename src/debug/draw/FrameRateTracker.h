#pragma once

namespace KorviEngine {

/// Counts frames over a period of real time.
class FrameRateTracker {
public:
    static constexpr const char* LOG_TAG = "[FrameRateTracker] ";
    static constexpr float MEASURE_PERIOD_DEFAULT = 0.5f;

    explicit FrameRateTracker(float measurePeriod = MEASURE_PERIOD_DEFAULT)
        : _measurePeriod(measurePeriod > 0 ? measurePeriod : MEASURE_PERIOD_DEFAULT) {}

    void Reset();
    /// For its owner to call once a frame.
    void Update();
    float _pCurrentFps() const { return _currentFps; }

private:
    void BeginPeriod();

    float _measurePeriod;
    int _frameCounter = 0;
    double _nextMeasureTime = 0;
    float _currentFps = 0;
};

}  // namespace KorviEngine
