#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/StoreFile.h"

/// What a killed game must leave behind: a sound file in which every record reads as what it is, and nothing that was
/// settled undone.
class StoredRecords {
public:
    testing::AssertionResult AreSound(const std::filesystem::path& file);

private:
    testing::AssertionResult IsSound(const std::string& key, const StoreValue& value);

    bool _hasLook = false;
    size_t _modules = 0;
};
