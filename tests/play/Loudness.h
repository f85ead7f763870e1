#pragma once

#include <filesystem>
#include <span>
#include <vector>

/// How loud a stereo recording is, from moment to moment: loudness as broadcasters measure it (K-weighted, in LUFS,
/// the whole of a stretch gated as they gate it), the greatest sample and the plain RMS level, both in dBFS. Times are
/// seconds, measured to the hundredth.
class Loudness {
public:
    Loudness(std::span<const float> stereo, int rate);
    /// Of a 32-bit float stereo WAV file.
    static Loudness OfFile(const std::filesystem::path& path);

    double Seconds() const { return static_cast<double>(_peaks.size()) * kBinSeconds; }
    /// Over blocks of 0.4 s, leaving out those quieter than -70 LUFS and then those 10 LU under the rest.
    double Integrated(double from, double to) const;
    /// Ungated, over the whole window.
    double Within(double from, double to) const;
    /// The loudest window of `window` seconds that starts between `from` and `to`.
    double LoudestWithin(double from, double to, double window = 0.1) const;
    double PeakDecibels(double from, double to) const;
    double RmsDecibels(double from, double to) const;

private:
    static constexpr double kBinSeconds = 0.01;

    size_t Bin(double seconds) const;
    /// The mean K-weighted power of the bins from `first` to before `last`.
    double Power(size_t first, size_t last) const;

    /// Running sums over bins of a hundredth of a second, from the start.
    std::vector<double> _weightedPower{0};
    std::vector<double> _plainPower{0};
    std::vector<float> _peaks;
};
