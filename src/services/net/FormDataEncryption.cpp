/*
 * Scrambles and restores the marked fields of a web form, either at once or as a routine spread
 * over frames. The immediate calls work on each marked field in place, or pack them all into one
 * field that decryption unpacks again. The routine scrambles a request's fields in turn through
 * the shared BasicEncryption instance, writes each one back when it is ready, and calls onComplete
 * at the end.
 */
#include "services/net/FormDataEncryption.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "foundation/text/UrlEscape.h"
#include "savedata/SimpleDataSerializer.h"
#include "services/net/DownloadRequest.h"

namespace {

using Convert = std::string (*)(std::string_view, BasicEncryption::Key);

// The flag stays true on the converted entry, so that a later decryption picks out the same
// fields.
void ConvertEach(std::vector<FormDataEntry>& formData, Convert convert, BasicEncryption::Key key) {
    for (FormDataEntry& entry : formData) {
        if (entry.doEncrypt) entry = {convert(entry.key, key), convert(entry.value, key), true};
    }
}

/// Waits its turn, as a busy scrambler would hand the plain text back.
Routine Scramble(std::string& text) {
    // Short texts are done within the same frame. The text is a reference held across waits, so
    // the caller must keep the string alive until the routine ends, as ScrambleFields does with
    // its local entry.
    if (Text::Utf16Length(text) <= BasicEncryption::CHARACTER_THRESHOLD) {
        text = BasicEncryption::encryptImmediate(text);
        co_return;
    }
    while (BasicEncryption::Instance()._pIsBusy()) co_await NextFrame();
    // The callback shares ownership, so a late result still has a place to go if this routine has
    // been dropped. The optional tells "no answer yet" from an empty answer.
    const auto result = std::make_shared<std::optional<std::string>>();
    BasicEncryption::Instance().encrypt(text, [result](const std::string& scrambled) { *result = scrambled; });
    while (!*result) co_await NextFrame();
    text = **result;
}

Routine ScrambleFields(std::shared_ptr<DownloadRequest> request, std::function<void(DownloadRequest&)> onComplete) {
    for (size_t i = 0; i < request->formData.size(); ++i) {
        // Works on a copy, so the form never holds a scrambled key beside a plain value.
        FormDataEntry entry = request->formData[i];
        if (!entry.doEncrypt) continue;
        // Noted beforehand because the value is overwritten. An empty result counts as a failure
        // only if there was something to scramble.
        const bool hasValue = !entry.value.empty();
        auto key = Scramble(entry.key);
        co_await key;
        auto value = Scramble(entry.value);
        co_await value;
        if (entry.key.empty() || (hasValue && entry.value.empty())) {
            Log::Error("Uh oh. Encryption failed!");
            co_return;
        }
        request->formData.at(i) = entry;
    }
    if (onComplete) onComplete(*request);
}

}  // namespace

void FormDataEncryption::EncryptImmediate(std::vector<FormDataEntry>& formData,
                                          BasicEncryption::Key encryptionKeyOverride,
                                          std::string_view singleEncryptedEntryKey) {
    if (singleEncryptedEntryKey.empty())
        return ConvertEach(formData, BasicEncryption::EncryptImmediateFast, encryptionKeyOverride);
    std::string packed;
    for (const FormDataEntry& entry : formData) {
        // Escaping keeps an '&' or '=' inside a value from being read as a separator. Marked
        // fields a=1 and b=2 become "a=1&b=2&".
        if (entry.doEncrypt) packed += entry.key + '=' + UrlEscape(entry.value) + '&';
    }
    if (packed.empty()) return;
    std::string scrambled = BasicEncryption::EncryptImmediateFast(packed, encryptionKeyOverride);
    std::erase_if(formData, [](const FormDataEntry& entry) { return entry.doEncrypt; });
    formData.emplace_back(std::string(singleEncryptedEntryKey), std::move(scrambled), true);
}

// Restored fields go to the end, so order may change: marked a, plain u, marked b is packed as u
// plus one field, and comes back as u, a, b. A form without the packed field is left as it is.
void FormDataEncryption::DecryptImmediate(std::vector<FormDataEntry>& formData,
                                          BasicEncryption::Key encryptionKeyOverride,
                                          std::string_view singleEncryptedEntryKey) {
    if (singleEncryptedEntryKey.empty())
        return ConvertEach(formData, BasicEncryption::DecryptImmediateFast, encryptionKeyOverride);
    const auto found = std::ranges::find(formData, singleEncryptedEntryKey, &FormDataEntry::key);
    if (found == formData.end()) return;
    // Must come before the erase, which invalidates the iterator.
    const std::string packed = BasicEncryption::DecryptImmediateFast(found->value, encryptionKeyOverride);
    formData.erase(found);
    SimpleDataSerializer(u'&', u'=', "")
        .DeserializePairs(packed, nullptr, [&](int, const std::string& key, const auto& value) {
            formData.emplace_back(key, UrlUnescape(value.value_or("")), true);
        });
}

FormDataEncryption::FormDataEncryption(std::shared_ptr<DownloadRequest> request,
                                       std::function<void(DownloadRequest&)> onComplete) {
    // The routine runs on the BasicEncryption instance and owns both arguments, so it needs
    // nothing from this object.
    BasicEncryption::Instance().StartRoutine(ScrambleFields(std::move(request), std::move(onComplete)));
}
