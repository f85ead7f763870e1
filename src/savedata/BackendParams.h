#pragma once

#include <string>

class ISaveDataBackend;

/// Chooses a save group's backend, and whether its storage keys carry the group's id in front.
class BackendParams {
public:
    static const BackendParams DEFAULT_GLOBAL;
    static const BackendParams DEFAULT_GROUP;
    static const BackendParams NO_BACKEND;
    static const BackendParams NULL_;

    constexpr BackendParams() = default;

    /// Follows the facade's default backend, whichever that is at the moment of use.
    static constexpr BackendParams DefaultBackend(bool isPrefixKeys) { return {nullptr, true, isPrefixKeys}; }
    static constexpr BackendParams NonDefaultBackend(ISaveDataBackend* backend, bool isPrefixKeys) {
        return {backend, false, isPrefixKeys};
    }

    /// True for the same backend object and prefixing, however the backend was chosen.
    static bool Equals(const BackendParams& a, const BackendParams& b);

    ISaveDataBackend* _pBackend() const;
    void _pBackend(ISaveDataBackend* backend);
    bool _pUseDefaultBackend() const { return _useDefaultBackend; }
    void _pUseDefaultBackend(bool useDefaultBackend);
    bool _pIsPrefixKeys() const { return _isPrefixKeys; }
    void _pIsPrefixKeys(bool isPrefixKeys) { _isPrefixKeys = isPrefixKeys; }

    /// These two pin the default backend that was last seen.
    BackendParams ToNonDefaultBackend() const { return NonDefaultBackend(_backend, _isPrefixKeys); }
    void SetToNonDefaultBackend() { _useDefaultBackend = false; }
    void SetDefaultBackend();

    std::string ToString() const;

private:
    constexpr BackendParams(ISaveDataBackend* backend, bool useDefaultBackend, bool isPrefixKeys)
        : _backend(backend), _useDefaultBackend(useDefaultBackend), _isPrefixKeys(isPrefixKeys) {}

    /// While following the default: the default that was last seen, which is where a migration finds the old data.
    mutable ISaveDataBackend* _backend = nullptr;
    bool _useDefaultBackend = false;
    bool _isPrefixKeys = false;
};
