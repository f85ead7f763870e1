#pragma once

#include <array>

/// Rates the device against three benchmark devices.
class DeviceAnalyser {
public:
    struct Benchmark {
        int _benchmarkScore;
        int _numProcessors;
        /// In megabytes.
        int _systemMemory;
        int _graphicsMemory;
    };

    /// Ascending in every column. The first table serves every platform.
    static constexpr std::array<Benchmark, 3> ANDROID_BENCHMARKS{
        {{250, 2, 500, 128}, {500, 4, 2000, 512}, {1000, 8, 3000, 1024}}};
    static constexpr std::array<Benchmark, 3> IOS_BENCHMARKS{
        {{250, 1, 500, 128}, {500, 2, 1000, 512}, {1000, 4, 2785, 1024}}};

    /// Along straight lines between the rows, and in proportion to the nearest row outside them.
    static float Score(int value, int Benchmark::*measure);

    void CalculateScores();

    float _pOverallScore() const { return _overallScore; }
    float _pProcessorScore() const { return _processorScore; }
    float _pRAMScore() const { return _ramScore; }
    float _pGraphicsRAMScore() const { return _graphicsRamScore; }

private:
    float _overallScore = 0;
    float _processorScore = 0;
    float _ramScore = 0;
    float _graphicsRamScore = 0;
};
