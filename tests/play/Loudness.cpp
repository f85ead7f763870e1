/*
 * Measures a stereo recording once, in bins of a hundredth of a second, and answers later queries
 * from the lists made then. Two lists are running sums of power, so the mean over a stretch takes
 * one subtraction and one division; the third holds each bin's peak. Queries turn seconds into
 * indices with `Bin` and power into decibels last, because powers can be averaged and decibels
 * cannot. Silence or an empty stretch gives a floor near -200.
 */
#include "play/Loudness.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace {

/// -0.691 LU is where a full-scale 1 kHz sine in both channels reads -3.01 LUFS.
double Lufs(double power) { return -0.691 + 10 * std::log10(std::max(power, 1e-20)); }

// Carries the last two inputs and outputs from call to call, so each channel needs filters of its
// own, fed in order and kept from bin to bin.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = std::exchange(x1, x);
        y2 = std::exchange(y1, y);
        return y;
    }
};

/// The two stages of the K-weighting, a shelf that adds 4 dB above 1.7 kHz and a high-pass at 38 Hz, for this rate.
std::pair<Biquad, Biquad> KWeighting(int rate) {
    double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    double q = 0.7071752369554196;
    const double high = std::pow(10, 3.999843853973347 / 20);
    const double band = std::pow(high, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    // Dividing by `a0` leaves five coefficients. The gain comes to 1 at zero frequency and to
    // `high`, about 1.585 or 4 dB, at half the sample rate.
    const Biquad shelf{(high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / q + k * k) / a0,
                       2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    const Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    return {shelf, highPass};
}

}  // namespace

Loudness::Loudness(std::span<const float> stereo, int rate) {
    std::pair<Biquad, Biquad> filters[2] = {KWeighting(rate), KWeighting(rate)};
    const auto framesPerBin = static_cast<size_t>(std::lround(kBinSeconds * rate));
    const size_t frames = stereo.size() / 2;
    // Frames after the last full bin are dropped: at 48000 Hz, 1000 frames make two bins of 480.
    for (size_t start = 0; start + framesPerBin <= frames; start += framesPerBin) {
        double weighted = 0;
        double plain = 0;
        float peak = 0;
        for (size_t frame = start; frame < start + framesPerBin; ++frame) {
            for (size_t channel = 0; channel < 2; ++channel) {
                const float sample = stereo[2 * frame + channel];
                auto& [shelf, highPass] = filters[channel];
                const double filtered = highPass(shelf(sample));
                weighted += filtered * filtered;
                plain += double{sample} * sample;
                peak = std::max(peak, std::abs(sample));
            }
        }
        // Here the powers of left and right add up, while the plain power below is a mean over the
        // samples of both: a steady 0.5 in both channels gives 0.25, or -6.02 dBFS.
        _weightedPower.push_back(_weightedPower.back() + weighted / static_cast<double>(framesPerBin));
        _plainPower.push_back(_plainPower.back() + plain / static_cast<double>(2 * framesPerBin));
        _peaks.push_back(peak);
    }
}

Loudness Loudness::OfFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(0, std::ios::end);
    constexpr std::streamoff kHeader = 44;
    std::vector<float> samples(static_cast<size_t>(in.tellg() - kHeader) / sizeof(float));
    in.seekg(kHeader);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    int rate = 0;
    in.seekg(24);
    in.read(reinterpret_cast<char*>(&rate), sizeof rate);
    return {samples, rate};
}

// Rounds to the nearest bin and clamps to the recording: 0.126 s is bin 13, a negative time bin 0.
// The greatest result, the number of bins, is still a valid index into the running sums, which
// hold one entry more.
size_t Loudness::Bin(double seconds) const {
    return std::min(_peaks.size(), static_cast<size_t>(std::max(0.0, std::round(seconds / kBinSeconds))));
}

double Loudness::Power(size_t first, size_t last) const {
    if (last <= first) return 0;
    return (_weightedPower[last] - _weightedPower[first]) / static_cast<double>(last - first);
}

double Loudness::Integrated(double from, double to) const {
    constexpr size_t kBlock = 40;
    constexpr size_t kHop = 10;
    std::vector<double> blocks;
    // Blocks overlap by three quarters, so a stretch of 1 s from bin 0 has seven, starting at bins
    // 0 to 60.
    for (size_t first = Bin(from); first + kBlock <= Bin(to); first += kHop) {
        const double power = Power(first, first + kBlock);
        if (Lufs(power) > -70) blocks.push_back(power);
    }
    const auto mean = [&](double floor) {
        double sum = 0;
        size_t count = 0;
        for (const double power : blocks) {
            if (Lufs(power) <= floor) continue;
            sum += power;
            ++count;
        }
        return count ? sum / static_cast<double>(count) : 0;
    };
    // The inner mean sets the second gate. With as many blocks at -20 as at -50 LUFS it comes to
    // about -23, the gate to -33 and the result to -20.
    return Lufs(mean(Lufs(mean(-70)) - 10));
}

double Loudness::Within(double from, double to) const { return Lufs(Power(Bin(from), Bin(to))); }

double Loudness::LoudestWithin(double from, double to, double window) const {
    const size_t width = Bin(window);
    double loudest = 0;
    for (size_t first = Bin(from); first <= Bin(to) && first + width <= _peaks.size(); ++first) {
        loudest = std::max(loudest, Power(first, first + width));
    }
    return Lufs(loudest);
}

double Loudness::PeakDecibels(double from, double to) const {
    const auto first = _peaks.begin() + static_cast<std::ptrdiff_t>(Bin(from));
    const auto last = _peaks.begin() + static_cast<std::ptrdiff_t>(Bin(to));
    return first < last ? 20 * std::log10(std::max(*std::max_element(first, last), 1e-10f)) : -200;
}

double Loudness::RmsDecibels(double from, double to) const {
    const size_t first = Bin(from);
    const size_t last = Bin(to);
    if (last <= first) return -200;
    return 10 *
           std::log10(std::max((_plainPower[last] - _plainPower[first]) / static_cast<double>(last - first), 1e-20));
}
