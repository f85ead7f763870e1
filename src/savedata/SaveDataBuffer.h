/*
 * Holds values in memory together with their types, in a map from key to type and value. The
 * setters record both, and the getters return a value only if it was stored as exactly the type
 * asked for, with no conversion between number types. Load and Save do no transfer themselves but
 * pass this buffer to the handler, which can use Serialize and Deserialize to move the content.
 * Changes stay in memory until then.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/OrderedMap.h"
#include "engine/core/Types.h"
#include "savedata/ISaveDataBackend.h"

namespace KorviEngine::SaveData {

/// A backend that keeps typed values in memory and turns them into one text and back:
/// "SaveDataBuffer:SIMPLE:coins=INT~5&name=STRING~Ann+%26+Bo". Keys are not escaped. A handler moves the text.
class SaveDataBuffer : public ISaveDataBackend {
public:
    // The order matters as well as the names: a saved text may give the type as a number, so a new
    // type belongs at the end.
    enum class EValueTypeID { NULL_, BOOL, INT, LONG, ULONG, FLOAT, DOUBLE, STRING };
    enum class ESerializeType { NULL_, SIMPLE, JSON };

    // The two fields have to agree, since Serialize writes the type from the first and the text
    // from the second, while the getters look at the second alone. A STRING without a value stands
    // for a null string.
    struct TypeAndValue {
        EValueTypeID _type = EValueTypeID::NULL_;
        std::variant<std::monostate, bool, int, int64_t, uint64_t, float, double, std::string> _value;
    };

    // Does the actual transfer for a buffer. It is given the buffer that was asked, and takes over
    // the duty to report to the callback.
    class ILoadSaveHandler {
    public:
        virtual ~ILoadSaveHandler() = default;

        virtual void Load(SaveDataBuffer& buffer, DOnLoadSaveResult onResult) = 0;
        virtual void Save(SaveDataBuffer& buffer, DOnLoadSaveResult onResult) = 0;
    };

    static constexpr char LOG_TAG[] = "[SaveDataBuffer] ";
    static constexpr std::string_view SERIALIZED_DATA_HEADER_PREFIX = "SaveDataBuffer:";
    static constexpr char SERIALIZED_DATA_HEADER_TERMINATOR = ':';
    static constexpr char SERIALIZED_NULL[] = "null";
    static constexpr char TYPE_VALUE_SEPARATOR = '~';

    /// Without a handler, loads and saves fail.
    SaveDataBuffer(std::string bufferId, ILoadSaveHandler* loadSaveHandler)
        : _loadSaveHandler(loadSaveHandler), _bufferId(std::move(bufferId)) {}

    const std::string& _pBufferId() const { return _bufferId; }
    void _pBufferId(std::string bufferId) { _bufferId = std::move(bufferId); }

    // Differs from the plain buffer id: a buffer named "slot1" answers "SaveDataBuffer:slot1"
    // here.
    std::string _pSaveDataBackendId() const override { return "SaveDataBuffer:" + _bufferId; }
    bool _pIsAccessible() const override { return true; }
    Event<>& _pOnAccessibleStateChanged() override;

    bool HasKey(std::string_view key) override { return _keyValuePairs.Contains(key); }
    bool GetBool(std::string_view key, bool defaultValue) override { return GetValue(key, defaultValue); }
    int GetInt(std::string_view key, int defaultValue) override { return GetValue(key, defaultValue); }
    int64_t GetLong(std::string_view key, int64_t defaultValue) override { return GetValue(key, defaultValue); }
    uint64_t GetULong(std::string_view key, uint64_t defaultValue) override { return GetValue(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) override { return GetValue(key, defaultValue); }
    double GetDouble(std::string_view key, double defaultValue) override { return GetValue(key, defaultValue); }
    std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue) override;

    void SetBool(std::string_view key, bool value) override { SetValue(key, {EValueTypeID::BOOL, value}); }
    void SetInt(std::string_view key, int value) override { SetValue(key, {EValueTypeID::INT, value}); }
    void SetLong(std::string_view key, int64_t value) override { SetValue(key, {EValueTypeID::LONG, value}); }
    void SetULong(std::string_view key, uint64_t value) override { SetValue(key, {EValueTypeID::ULONG, value}); }
    void SetFloat(std::string_view key, float value) override { SetValue(key, {EValueTypeID::FLOAT, value}); }
    void SetDouble(std::string_view key, double value) override { SetValue(key, {EValueTypeID::DOUBLE, value}); }
    void SetString(std::string_view key, std::string_view value) override {
        // The text is copied, so the caller's view need not live on after the call.
        SetValue(key, {EValueTypeID::STRING, std::string(value)});
    }
    // Stores a null string, which is not the same as deleting the key: HasKey stays true, while
    // GetString returns its default.
    void SetString(std::string_view key, std::nullopt_t) { SetValue(key, {EValueTypeID::STRING, {}}); }
    void DeleteKey(std::string_view key) override { _keyValuePairs.Remove(key); }
    void Clear() { _keyValuePairs.Clear(); }

    void Load(DOnLoadSaveResult onResult) override;
    void Save(DOnLoadSaveResult onResult) override;

    // Writes the pairs in the order of the map.
    std::string Serialize() const;
    /// False, with the content unchanged, for a text without a usable header. A bad pair is logged and skipped.
    bool Deserialize(std::string_view serialized);

    static std::string GetSerializedDataHeader(ESerializeType serializeType);
    // Returns false and leaves both outputs as they were if the prefix, the terminator or the type
    // cannot be read.
    static bool ReadSerializedDataHeader(std::string_view serialized, ESerializeType& serializeType,
                                         std::string_view& restOfSerialized);

private:
    /// Null unless the value is of exactly this type.
    template <class T>
    const T* Find(std::string_view key) const {
        // The result points into the map, so it is good only until the map changes. The getters
        // copy the value out at once.
        const TypeAndValue* entry = _keyValuePairs.Find(key);
        return entry ? std::get_if<T>(&entry->_value) : nullptr;
    }

    // The type comes from the default value. After SetInt("coins", 5), GetLong("coins", 0)
    // therefore returns 0, because the entry holds an int and not an int64_t.
    template <class T>
    T GetValue(std::string_view key, T defaultValue) const {
        const T* value = Find<T>(key);
        return value ? *value : defaultValue;
    }

    // The type is replaced along with the value, so a later write may give a key another type.
    void SetValue(std::string_view key, TypeAndValue entry) { _keyValuePairs.Set(std::string(key), std::move(entry)); }

    // Not owned, and may be null. A handler has to outlive the buffer's last load or save.
    ILoadSaveHandler* _loadSaveHandler;
    OrderedMap<std::string, TypeAndValue> _keyValuePairs;
    std::string _bufferId;
};

void Describe(EnumBuilder<SaveDataBuffer::EValueTypeID>& type);
void Describe(EnumBuilder<SaveDataBuffer::ESerializeType>& type);

}  // namespace KorviEngine::SaveData
