#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "services/net/BasicEncryption.h"
#include "services/net/FormDataEntry.h"

class DownloadRequest;

/// Scrambles the fields of a form that are marked for it: each key and value, or with a `singleEncryptedEntryKey` all
/// of them packed into one last field of that name.
class FormDataEncryption {
public:
    static void EncryptImmediate(std::vector<FormDataEntry>& formData, BasicEncryption::Key encryptionKeyOverride = {},
                                 std::string_view singleEncryptedEntryKey = {});
    static void DecryptImmediate(std::vector<FormDataEntry>& formData, BasicEncryption::Key encryptionKeyOverride = {},
                                 std::string_view singleEncryptedEntryKey = {});

    /// Scrambles a request's fields one by one, long texts over frames, whether or not this object is kept. A failure
    /// is logged, and `onComplete` is then never called.
    FormDataEncryption(std::shared_ptr<DownloadRequest> request, std::function<void(DownloadRequest&)> onComplete);
};
