#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

/// Turns a text into lower-case letters and back, at once or over frames. It hides a text from a glance, and is no
/// cryptography. A key is 16 letters, one for each hexadecimal digit; without one, that of the online settings serves.
///
/// A short key or one that repeats a letter, a bad index, or a character whose code, position and addend sum to more
/// than four digits raises `ArgumentError`; unscrambling what was never scrambled raises `FormatError`.
class BasicEncryption : public Component {
public:
    using ReturnFunction = std::function<void(const std::string& result)>;
    using Key = std::optional<std::string_view>;

    /// The characters that one pass handles in a frame.
    static constexpr int CHARACTER_THRESHOLD = 200;

    static BasicEncryption& Instance();
    static const std::string& keyDefault();
    static bool IsEncryptionKeyValid(std::string_view key);

    static std::string EncryptImmediateFast(std::string_view input, Key keyOverride = {});
    static std::string DecryptImmediateFast(std::string_view input, Key keyOverride = {});
    static std::string encryptImmediate(std::string_view input) { return EncryptImmediateFast(input); }

    /// While busy, these hand the input back as it is. What cannot be converted is logged, and gives the empty text.
    void encrypt(const std::string& input, ReturnFunction onComplete);
    void decrypt(const std::string& input, ReturnFunction onComplete);
    bool _pIsBusy() const { return _isBusy; }

    /// The routines behind those two. They report to the instance's stored callbacks.
    static Routine Encrypt(std::string input);
    static Routine Decrypt(std::string input);
    void encrpytionComplete(const std::string& returnString) { Deliver(returnOnEncryptionComplete, returnString); }
    void decrpytionComplete(const std::string& returnString) { Deliver(returnOnDecryptionComplete, returnString); }

    /// The four digits of the character that stands `idx` from the end.
    static std::string GetEncryptedHexString(std::string_view input, int idx);
    /// The character of four digits that stood at the digit index `idx`.
    static std::string GetDecryptedHexString(std::string_view input, int idx);
    /// The character of the four digits that end `idx` before `charCount`.
    static char16_t GetDecryptedHexString2(std::span<const char> buffer, int charCount, int idx);

private:
    bool TryBecomeBusy(std::string_view operation, const std::string& input, const ReturnFunction& onComplete);
    void Deliver(ReturnFunction& callback, const std::string& result);

    static inline Ref<BasicEncryption> instance;

    ReturnFunction returnOnEncryptionComplete;
    ReturnFunction returnOnDecryptionComplete;
    bool _isBusy = false;
};
