#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

/// Hears the outcome of a load or a save, before that call returns or any time later. May be empty.
using DOnLoadSaveResult = std::function<void(bool success)>;

inline void ReportResult(const DOnLoadSaveResult& onResult, bool success) {
    if (onResult) onResult(success);
}

/// Where a save group keeps its values. A getter gives the default when the key is absent or is not of its type.
/// Groups do not own their backends: a backend must outlive every group that uses it.
class ISaveDataBackend {
public:
    virtual ~ISaveDataBackend() = default;

    virtual std::string _pSaveDataBackendId() const = 0;
    virtual bool _pIsAccessible() const = 0;
    /// A backend that is always accessible throws `NotSupportedError`.
    virtual Event<>& _pOnAccessibleStateChanged() = 0;

    virtual bool HasKey(std::string_view key) = 0;

    virtual bool GetBool(std::string_view key, bool defaultValue) = 0;
    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    virtual int64_t GetLong(std::string_view key, int64_t defaultValue) = 0;
    virtual uint64_t GetULong(std::string_view key, uint64_t defaultValue) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) = 0;
    virtual double GetDouble(std::string_view key, double defaultValue) = 0;
    virtual std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue) = 0;

    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetLong(std::string_view key, int64_t value) = 0;
    virtual void SetULong(std::string_view key, uint64_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetDouble(std::string_view key, double value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual void DeleteKey(std::string_view key) = 0;

    virtual void Load(DOnLoadSaveResult onResult) = 0;
    /// Makes every write so far durable.
    virtual void Save(DOnLoadSaveResult onResult) = 0;
};
