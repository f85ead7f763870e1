#pragma once

#include <any>
#include <map>
#include <utility>
#include <vector>

#include "savedata/ISaveDataBackend.h"

/// A second place to keep save data, which a test can make slow, unreachable or failing.
class MemoryBackend : public ISaveDataBackend {
public:
    std::string _pSaveDataBackendId() const override { return "Memory"; }
    bool _pIsAccessible() const override { return isAccessible; }
    Event<>& _pOnAccessibleStateChanged() override { return _onAccessibleStateChanged; }

    bool HasKey(std::string_view key) override { return values.contains(key); }
    void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }

    bool GetBool(std::string_view key, bool fallback) override { return Get(key, fallback); }
    int GetInt(std::string_view key, int fallback) override { return Get(key, fallback); }
    int64_t GetLong(std::string_view key, int64_t fallback) override { return Get(key, fallback); }
    uint64_t GetULong(std::string_view key, uint64_t fallback) override { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback) override { return Get(key, fallback); }
    double GetDouble(std::string_view key, double fallback) override { return Get(key, fallback); }
    std::optional<std::string> GetString(std::string_view key, std::optional<std::string> fallback) override {
        return Get(key, fallback);
    }

    void SetBool(std::string_view key, bool value) override { Set(key, value); }
    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetLong(std::string_view key, int64_t value) override { Set(key, value); }
    void SetULong(std::string_view key, uint64_t value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    void SetDouble(std::string_view key, double value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        Set(key, std::optional<std::string>(value));
    }

    void Load(DOnLoadSaveResult onResult) override { Answer(std::move(onResult), loadSucceeds); }
    void Save(DOnLoadSaveResult onResult) override { Answer(std::move(onResult), saveSucceeds); }

    /// Gives the answers that are overdue, and later ones at once.
    void CatchUp() {
        isSlow = false;
        for (const auto& [onResult, success] : std::exchange(_overdue, {})) ReportResult(onResult, success);
    }

    std::map<std::string, std::any, std::less<>> values;
    bool isAccessible = true;
    bool isSlow = false;
    bool loadSucceeds = true;
    bool saveSucceeds = true;

private:
    template <class T>
    T Get(std::string_view key, T fallback) {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::any_cast<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(std::string_view key, std::any value) { values[std::string(key)] = std::move(value); }

    void Answer(DOnLoadSaveResult onResult, bool success) {
        _overdue.emplace_back(std::move(onResult), success);
        if (!isSlow) CatchUp();
    }

    Event<> _onAccessibleStateChanged;
    std::vector<std::pair<DOnLoadSaveResult, bool>> _overdue;
};
