#include "services/net/BasicEncryption.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "services/net/OnlineSettings.h"

namespace {

constexpr std::u16string_view bases = u"0123456789ABCDEF";
constexpr size_t kGroup = 4;
constexpr int64_t kLargestGroup = 0xFFFF;

std::u16string DigitsOf(std::u16string_view text, size_t fromEnd) {
    if (fromEnd >= text.size()) throw ArgumentError("The index lies outside the text");
    const int64_t sum =
        text[text.size() - 1 - fromEnd] + static_cast<int64_t>(fromEnd) + OnlineSettings::Current().scramblerAddend;
    if (sum < 0 || sum > kLargestGroup)
        throw ArgumentError("The text holds a character that cannot be scrambled at its position");
    return Text::ToUtf16(fmt::format("{:04X}", sum));
}

char16_t CharacterOf(std::u16string_view digits, int64_t group) {
    if (digits.size() != kGroup || digits.find_first_not_of(bases) != digits.npos)
        throw FormatError("The text is not scrambled");
    int64_t code = 0;
    for (const char16_t digit : digits) code = code * std::ssize(bases) + static_cast<int64_t>(bases.find(digit));
    code -= group + OnlineSettings::Current().scramblerAddend;
    if (code < 0) throw FormatError("The text is not scrambled");
    return static_cast<char16_t>(code);
}

/// Four passes over a text, a character at a time, so that the work can be spread over frames.
class Conversion {
public:
    enum class Way { Scramble, Unscramble, UnscrambleIgnoringStrays };

    Conversion(Way way, std::string_view input, BasicEncryption::Key key)
        : _way(way),
          _key(Text::ToUtf16(key.value_or(BasicEncryption::keyDefault()))),
          _input(Text::ToUtf16(input)),
          _filler(static_cast<uint64_t>(Time::UtcDate().ticks)) {
        if (_key.size() < bases.size()) throw ArgumentError("A key has 16 letters");
        _key.resize(bases.size());
        // A letter that stood for two digits could not be read back.
        if (std::ranges::any_of(_key, [this](char16_t letter) { return std::ranges::count(_key, letter) > 1; }))
            throw ArgumentError("A key has 16 different letters");
    }

    /// Works up to the next point at which a routine waits. False once it is done.
    bool Advance() {
        for (; _pass < kPasses; ++_pass) {
            while (_position < _input.size()) {
                const size_t position = _position++;
                _way == Way::Scramble ? Scramble(position) : Unscramble(position);
                if (position % BasicEncryption::CHARACTER_THRESHOLD == 0) return true;
            }
            _input = std::exchange(_output, {});
            _position = 0;
        }
        return false;
    }

    std::string Finish() {
        while (Advance()) {
        }
        if (_way != Way::Scramble) std::ranges::reverse(_input);
        return Text::FromUtf16(_input);
    }

private:
    static constexpr int kPasses = 4;

    void Scramble(size_t at) {
        switch (_pass) {
            case 0: _output += DigitsOf(_input, at); break;
            case 1:
                if (at % 3 == 2) _output += bases[_filler.Range(0, static_cast<int>(bases.size()))];
                _output += _input[at];
                break;
            case 2: _output += _input[_input.size() - 1 - at]; break;
            default: _output += _key[bases.find(_input[at])];
        }
    }

    void Unscramble(size_t at) {
        switch (_pass) {
            case 0:
                if (const size_t digit = _key.find(_input[at]); digit != _key.npos) {
                    _output += bases[digit];
                } else if (_way == Way::Unscramble) {
                    throw FormatError("The text is not scrambled");
                }
                break;
            case 1: _output += _input[_input.size() - 1 - at]; break;
            case 2:
                if (at % kGroup != 2) _output += _input[at];
                break;
            default:
                if (at % kGroup == 0)
                    _output +=
                        CharacterOf(std::u16string_view(_input).substr(at, kGroup), static_cast<int64_t>(at / kGroup));
        }
    }

    Way _way;
    std::u16string _key;
    std::u16string _input;
    std::u16string _output;
    RandomGenerator _filler;
    int _pass = 0;
    size_t _position = 0;
};

Routine ConvertOverFrames(Conversion::Way way, std::string input,
                          void (BasicEncryption::*deliver)(const std::string&)) {
    std::string result;
    try {
        Conversion conversion(way, input, std::nullopt);
        while (conversion.Advance()) co_await NextFrame();
        result = conversion.Finish();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    (BasicEncryption::Instance().*deliver)(result);
}

}  // namespace

BasicEncryption& BasicEncryption::Instance() {
    if (instance) return *instance;
    instance = &SceneObject::Create("BasicEncryption").AddComponent<BasicEncryption>();
    instance->Object().KeepAcrossLoads();
    return *instance;
}

const std::string& BasicEncryption::keyDefault() { return OnlineSettings::Current().scramblerKey; }

bool BasicEncryption::IsEncryptionKeyValid(std::string_view key) {
    const auto isUniqueLetter = [&](char letter) {
        return Text::IsLower(letter) && std::ranges::count(key, letter) == 1;
    };
    return key.size() == bases.size() && std::ranges::all_of(key, isUniqueLetter);
}

std::string BasicEncryption::EncryptImmediateFast(std::string_view input, Key keyOverride) {
    return Conversion(Conversion::Way::Scramble, input, keyOverride).Finish();
}

std::string BasicEncryption::DecryptImmediateFast(std::string_view input, Key keyOverride) {
    return Conversion(Conversion::Way::Unscramble, input, keyOverride).Finish();
}

Routine BasicEncryption::Encrypt(std::string input) {
    return ConvertOverFrames(Conversion::Way::Scramble, std::move(input), &BasicEncryption::encrpytionComplete);
}

Routine BasicEncryption::Decrypt(std::string input) {
    return ConvertOverFrames(Conversion::Way::UnscrambleIgnoringStrays, std::move(input),
                             &BasicEncryption::decrpytionComplete);
}

bool BasicEncryption::TryBecomeBusy(std::string_view operation, const std::string& input,
                                    const ReturnFunction& onComplete) {
    if (!std::exchange(_isBusy, true)) return true;
    Log::Error("[BasicEncryption] Can not {} because busy!", operation);
    if (onComplete) onComplete(input);
    return false;
}

void BasicEncryption::encrypt(const std::string& input, ReturnFunction onComplete) {
    if (!TryBecomeBusy("encrypt", input, onComplete)) return;
    returnOnEncryptionComplete = std::move(onComplete);
    StartRoutine(Encrypt(input));
}

void BasicEncryption::decrypt(const std::string& input, ReturnFunction onComplete) {
    if (!TryBecomeBusy("decrypt", input, onComplete)) return;
    returnOnDecryptionComplete = std::move(onComplete);
    StartRoutine(Decrypt(input));
}

void BasicEncryption::Deliver(ReturnFunction& callback, const std::string& result) {
    _isBusy = false;
    if (const ReturnFunction onComplete = std::exchange(callback, nullptr)) onComplete(result);
}

std::string BasicEncryption::GetEncryptedHexString(std::string_view input, int idx) {
    return Text::FromUtf16(DigitsOf(Text::ToUtf16(input), static_cast<size_t>(idx)));
}

std::string BasicEncryption::GetDecryptedHexString(std::string_view input, int idx) {
    if (idx < 0) throw ArgumentError("The index is negative");
    return Text::FromUtf16(std::u16string(1, CharacterOf(Text::ToUtf16(input), idx / static_cast<int>(kGroup))));
}

char16_t BasicEncryption::GetDecryptedHexString2(std::span<const char> buffer, int charCount, int idx) {
    const int64_t start = int64_t{charCount} - idx - static_cast<int64_t>(kGroup);
    if (start < 0 || static_cast<size_t>(start) + kGroup > buffer.size())
        throw ArgumentError("The index lies outside the buffer");
    return CharacterOf(Text::ToUtf16({buffer.data() + start, kGroup}), start / static_cast<int64_t>(kGroup));
}
