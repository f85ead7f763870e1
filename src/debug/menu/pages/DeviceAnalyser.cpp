/*
 * Scores processors, memory and graphics memory against the benchmark rows, and averages the three
 * with equal weight.
 */
#include "debug/menu/pages/DeviceAnalyser.h"

#include "engine/core/Engine.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/Graphics.h"

float DeviceAnalyser::Score(int value, int Benchmark::*measure) {
    const auto along = [&](const Benchmark& from, const Benchmark& to) {
        const float fraction =
            static_cast<float>(value - from.*measure) / static_cast<float>(to.*measure - from.*measure);
        return static_cast<float>(from._benchmarkScore) +
               fraction * static_cast<float>(to._benchmarkScore - from._benchmarkScore);
    };
    Benchmark below{};
    for (const Benchmark& row : ANDROID_BENCHMARKS) {
        // Three processors lie halfway between the rows for 2 and 4, which gives 375.
        if (value <= row.*measure) return along(below, row);
        below = row;
    }
    // Past the last row the line from zero goes on, so 16 processors score 2000. The zero row also
    // serves values under the first.
    return along({}, below);
}

void DeviceAnalyser::CalculateScores() {
    const DeviceFacts& device = Engine::Get<DeviceInfo>().Facts();
    _processorScore = Score(device.processorCount, &Benchmark::_numProcessors);
    _ramScore = Score(device.memoryMegabytes, &Benchmark::_systemMemory);
    _graphicsRamScore = Score(Graphics::Device().memoryMegabytes, &Benchmark::_graphicsMemory);
    _overallScore = (_processorScore + _ramScore + _graphicsRamScore) / 3;
}
