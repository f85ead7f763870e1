#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// Makes the smaller levels of a texture on the processor. The graphics driver's own way compiles a program of its
/// own the first time, which on software GL costs more than a whole frame.
class MipLevels {
public:
    /// To the bound texture, from its whole first level: premultiplied RGBA.
    void Upload(std::span<const uint8_t> pixels, int width, int height);

private:
    std::vector<uint8_t> _larger;
    std::vector<uint8_t> _smaller;
};
