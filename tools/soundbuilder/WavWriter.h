#pragma once

#include <filesystem>

#include "Signal.h"

/// Writes 16-bit PCM.
void WriteWav(const std::filesystem::path& path, const Channels& channels);
