/*
 * Declares a stateless backend: it has no fields, so each call works on the shared key-value store
 * and two instances see the same values.
 */
#pragma once

#include "savedata/ISaveDataBackend.h"

/// The backend over the engine's key-value store. It answers loads and saves within the call.
class SaveDataBackend_PlayerPrefs : public ISaveDataBackend {
public:
    std::string _pSaveDataBackendId() const override { return "PlayerPrefs"; }
    // This constant goes with _pOnAccessibleStateChanged, which throws because the state cannot
    // change. If this ever becomes variable, that method needs a real event to return.
    bool _pIsAccessible() const override { return true; }
    Event<>& _pOnAccessibleStateChanged() override;

    bool HasKey(std::string_view key) override;

    bool GetBool(std::string_view key, bool defaultValue) override;
    int GetInt(std::string_view key, int defaultValue) override;
    int64_t GetLong(std::string_view key, int64_t defaultValue) override;
    uint64_t GetULong(std::string_view key, uint64_t defaultValue) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    double GetDouble(std::string_view key, double defaultValue) override;
    // An empty optional as the default lets a caller tell an absent key from a stored empty
    // string.
    std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue) override;

    void SetBool(std::string_view key, bool value) override;
    void SetInt(std::string_view key, int value) override;
    void SetLong(std::string_view key, int64_t value) override;
    void SetULong(std::string_view key, uint64_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetDouble(std::string_view key, double value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;

    void Load(DOnLoadSaveResult onResult) override;
    // Reports the result of the flush, so false means that the flush failed.
    void Save(DOnLoadSaveResult onResult) override;
};
